// pausa: one rest period. With --scheduled, one the timer brings, whose
// windows leave the keyboard where it is. With --breaks, the Breaks window
// instead; with --login, what the desktop's autostart runs at each login,
// with no window; --help and --version as any Qt program's.
#include "announcement.h"
#include "breakschedule.h"
#include "breaksettings.h"
#include "contrastpalette.h"
#include "form.h"
#include "formwindow.h"
#include "frmbreaks.h"
#include "frmcomic.h"
#include "frmdialog.h"
#include "frmpausa.h"
#include "frmshort.h"
#include "history.h"
#include "language.h"
#include "pausaerror.h"
#include "platformchoice.h"
#include "programicon.h"
#include "programinfo.h"
#include "programmode.h"
#include "sessionbus.h"
#include "usermanager.h"
#include "versionrecord.h"

#include <QApplication>
#include <QDateTime>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace {

// A question to the user manager at a break's end or a login waits no longer.
constexpr int ManagerMs = 1000;
// How long a short break's end cue plays.
constexpr unsigned long EndCueMs = 1500;

int startBreaksAtLogin(int argc, char *argv[])
{
    neverLaunchASessionBus();
    QCoreApplication application(argc, argv);
    if (std::optional<UserManager> manager = UserManager::connect(ManagerMs))
        BreakSchedule::startAtLogin(*manager);
    return 0;
}

// The help, the version, or a mistaken line: on the terminal, in the
// user's language, with no window.
int answerWithoutAWindow(int argc, char *argv[], const ProgramMode &mode,
                         const QStringList &arguments)
{
    neverLaunchASessionBus();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(ProductName());
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VersionRecord::FileVersion));
    Language::loadTranslations(ProgramFolder() + QStringLiteral("/translations"));
    return answerOnTheTerminal(mode, arguments);
}

// After the window has closed: the next break comes a whole interval from
// now, however this one was started, and the break is kept in the history,
// in that order, so that a slow history never holds the timer up.
void keepBreak(const QDateTime &started)
{
    const QDateTime ended = QDateTime::currentDateTime();
    if (std::optional<UserManager> manager = UserManager::connect(ManagerMs)) {
        BreakSchedule::countFromNow(*manager);
        // A rest period starts the short breaks' count again.
        BreakSchedule::countShortFromNow(*manager);
    }
    History::record({ frmPausa->periodOver ? BreakOutcome::Whole : BreakOutcome::CutShort,
                      started,
                      ended,
                      {} });
}

// After a short break: the next counts from now, and this one is kept.
void keepShortBreak(const QDateTime &started)
{
    const QDateTime ended = QDateTime::currentDateTime();
    if (std::optional<UserManager> manager = UserManager::connect(ManagerMs))
        BreakSchedule::countShortFromNow(*manager);
    History::record({ frmShort->periodOver ? BreakOutcome::Short : BreakOutcome::ShortCutShort,
                      started,
                      ended,
                      {} });
}

// The condition's answers, as the user service reads them.
constexpr int BreakMayCome = 0;
constexpr int RestingAlready = 1;
constexpr int UserBusy = 255;

// As a notice ends, the condition once more: in its minute the user may
// have started a call or a film, or locked the screen. Its answer is the
// service's; a skip it keeps itself, as it does before a break.
int askTheConditionAgain()
{
    QProcess condition;
    condition.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    condition.start(ProgramFolder() + QStringLiteral("/pausa-condition"),
                    { QStringLiteral("--scheduled") });
    // It answers within its second, whatever hangs.
    if (!condition.waitForFinished(2000) || condition.exitStatus() != QProcess::NormalExit) {
        condition.kill();
        condition.waitForFinished(500);
        return BreakMayCome;
    }
    return condition.exitCode();
}

// A break of the timer's, announced: what the user chose there done, and
// whether the break is to come now (BreakMayCome) or what the service is
// to hear instead.
int announce()
{
    const int seconds = BreakSettings::noticeSeconds();
    if (seconds <= 0)
        return BreakMayCome;
    const int minutes = BreakSettings::postponeMinutes();
    const int inARow = BreakSchedule::postponedInARow();
    const Announcement::Choice choice
        = Announcement::run({ seconds, minutes, inARow < BreakSettings::postponesInARow() });
    Form::destroyRetiredWindows();
    const QDateTime now = QDateTime::currentDateTime();
    switch (choice) {
    case Announcement::Choice::BreakComes: {
        const int answer = askTheConditionAgain();
        if (answer == UserBusy)
            return UserBusy;
        if (answer != RestingAlready)
            return BreakMayCome; // a condition that failed objects to nothing
        // Resting already, or no display now: the next break a whole
        // interval from now (the condition counts anew itself for a rest,
        // not for a missing display).
        if (std::optional<UserManager> manager = UserManager::connect(ManagerMs))
            BreakSchedule::countFromNow(*manager);
        return -1;
    }
    case Announcement::Choice::Postpone:
        // The timers first, the history after.
        if (std::optional<UserManager> manager = UserManager::connect(ManagerMs)) {
            try {
                BreakSchedule::postpone(*manager, minutes, inARow + 1);
            } catch (const PausaError &error) {
                std::fprintf(stderr, "pausa: the break was not put off: %s\n",
                             error.description.toUtf8().constData());
                // The next comes a whole interval from now rather than never.
                BreakSchedule::countFromNow(*manager);
            }
        } else {
            std::fprintf(stderr, "pausa: the break was not put off: no user manager answered\n");
        }
        History::record({ BreakOutcome::Postponed, now, now, {} });
        return -1;
    case Announcement::Choice::Skip:
        if (std::optional<UserManager> manager = UserManager::connect(ManagerMs))
            BreakSchedule::countFromNow(*manager);
        History::record({ BreakOutcome::SkippedByYou, now, now, {} });
        return -1;
    }
    return BreakMayCome;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ProgramMode mode = programMode(arguments);
    if (mode.kind == ProgramMode::Login)
        return startBreaksAtLogin(argc, argv);
    if (mode.kind == ProgramMode::Help || mode.kind == ProgramMode::Version
        || mode.kind == ProgramMode::Mistaken)
        return answerWithoutAWindow(argc, argv, mode, arguments);
    const bool breaksWindow = mode.kind == ProgramMode::BreaksWindow;
    const bool scheduled = mode.kind == ProgramMode::Scheduled;
    const bool shortBreak = mode.kind == ProgramMode::ShortBreak;
    neverLaunchASessionBus();
    preferX11ForWindowPlacement(argc, argv);
    sendPaintsOverTheConnection();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductName());
    QApplication::setApplicationVersion(QString::fromLatin1(VersionRecord::FileVersion));
    QApplication::setWindowIcon(programIcon());
    // The user's language, where there is a translation for it.
    Language::loadTranslations(ProgramFolder() + QStringLiteral("/translations"));
    // Dark, light or higher contrast, as the user asked the desktop.
    followDesktopAppearance();

    // The program ends when none of its windows is loaded, not when the
    // last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    Form::setLeavingTheKeyboard(scheduled || shortBreak);
    if (scheduled) {
        if (const int answer = announce(); answer != BreakMayCome)
            return answer < 0 ? 0 : answer;
    }

    Form::setLastUnloadedHandler([] { QCoreApplication::quit(); });
    // The break begins now, after any announcement.
    const QDateTime started = QDateTime::currentDateTime();

    if (breaksWindow) {
        frmBreaks->Show();
    } else if (shortBreak) {
        frmShort->lngSecondsLeft = BreakSettings::shortSeconds();
        frmShort->Load();
    } else {
        // The rest window is the startup window: loading it runs the period.
        frmPausa->Load();
        if (frmPausa->isLoaded() && !frmPausa->window()->isVisible())
            frmPausa->Show();
    }

    int result = 0;
    if (Form::loadedCount() > 0)
        result = QApplication::exec();

    // The short break's end cue plays to its end before the process ends.
    if (shortBreak && frmShort->periodOver)
        QThread::msleep(EndCueMs);
    // No window may outlive the application object.
    frmShort->Unload();
    frmBreaks->Unload();
    frmDialog->Unload();
    frmComic->Unload();
    frmPausa->Unload();
    Form::destroyRetiredWindows();
    if (shortBreak) {
        keepShortBreak(started);
    } else if (!breaksWindow) {
        keepBreak(started);
    }
    return result;
}

// pausa-condition: whether a break may come now. The user service runs it
// before Pausa (ExecCondition=): exit 0 lets Pausa start. Any other answer
// skips this break, with one line on stderr that the journal keeps: exit 1
// where the user is resting already (a Pausa open, the screen locked,
// nobody at the computer for as long as a break), where there is no display
// or where it is outside the hours the user chose, so that the next break
// waits a whole interval; exit 255 where the user is busy (a program keeps
// the screen on, a microphone is in use, the active window fills the
// screen, do-not-disturb is on), which the user manager counts as the
// service failing, and answers by trying again within minutes. A source
// that is missing or silent objects to nothing, and the answer comes within
// a second of the process's start whatever hangs.
//
//   pausa-condition [--explain] [--scheduled | --short]
//
// --explain: every source, its answer and the time it took, on stdout.
// --scheduled: run by the user service before a break of the timer's: a
// skipped break is kept in the history, and one skipped for a resting user
// makes the next break count a whole interval from now.
// --short: run by the short breaks' service: a busy moment skips the short
// break without a retry (exit 1), a pause or a rest period due within 5
// minutes leaves it out, the next short break counts from now whatever the answer, and
// nothing is kept.

#include "breakhours.h"
#include "breakschedule.h"
#include "desktopservices.h"
#include "display.h"
#include "explanation.h"
#include "history.h"
#include "inhibitors.h"
#include "language.h"
#include "openpausa.h"
#include "periodvalues.h"
#include "processstart.h"
#include "restsoon.h"
#include "sessionbus.h"
#include "sessiontype.h"
#include "soundserver.h"
#include "swaywindow.h"
#include "verdict.h"
#include "x11session.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace std::chrono_literals;

// From the start of the process: the loader, Qt and the translation load
// within it, and the user manager's second leaves room for ending.
constexpr auto Bound = 700ms;
// What a skip leaves behind (its record, the timer counting anew) is done
// within this, from the start too, or not at all: the answer never waits on it.
constexpr auto BookkeepingBound = 950ms;
// Each question on a bus or a socket; one that does not answer is given up
// on sooner by the bound.
constexpr int CallTimeoutMs = 500;

// The exit codes the user service reads.
constexpr int MayCome = 0;
constexpr int RestingAlready = 1;
constexpr int BusyNow = 255;

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

// A short break this close before a rest period is left out.
constexpr int RestSoonMinutes = 5;

std::vector<Source> sources(const QString &program, bool shortBreak)
{
    constexpr qint64 breakMs = qint64(RestPeriodMinutes) * 60 * 1000;
    // Each desktop's own settings and services only in its own session:
    // elsewhere they are what the user once chose there.
    const bool gnome = SessionType::desktopIs(QLatin1String("GNOME"));
    const bool kde = SessionType::desktopIs(QLatin1String("KDE"));
    const auto onlyWhere = [](bool session, auto question) {
        return [session, question] { return session ? question() : Objection(); };
    };
    // Resting first: a user away from a film that holds the screen on has
    // had the break.
    std::vector<Source> asked{
        plainSource(QStringLiteral("your hours"),
                    [] { return BreakHours::outside(QDateTime::currentDateTime()); }),
        plainSource(QStringLiteral("display"), [] { return Display::missing(); }),
        plainSource(QStringLiteral("Pausa open"),
                    [program] { return OpenPausa::alreadyOpen(program); }),
        plainSource(QStringLiteral("logind session lock"),
                    [] { return DesktopServices::screenLocked(CallTimeoutMs); }),
        plainSource(
            QStringLiteral("GNOME idle monitor"),
            onlyWhere(gnome, [] { return DesktopServices::gnomeIdle(breakMs, CallTimeoutMs); })),
        plainSource(QStringLiteral("ScreenSaver idle time"),
                    [] { return DesktopServices::screenSaverIdle(breakMs, CallTimeoutMs); }),
        plainSource(QStringLiteral("X11 idle time"),
                    [] { return X11Session::idle(breakMs, CallTimeoutMs); }),
        { QStringLiteral("logind inhibitors"),
          [](Voice &voice) { return Inhibitors::logind(CallTimeoutMs, voice); } },
        { QStringLiteral("GNOME session inhibitors"),
          [](Voice &voice) { return Inhibitors::gnome(CallTimeoutMs, voice); } },
        { QStringLiteral("KDE power management"),
          [kde](Voice &voice) {
              return kde ? Inhibitors::kde(CallTimeoutMs, voice) : Objection();
          } },
        plainSource(QStringLiteral("sound server recording"),
                    [] { return SoundServer::microphoneInUse(); }),
        plainSource(QStringLiteral("X11 active window"),
                    [] { return X11Session::activeWindowFullScreen(CallTimeoutMs); }),
        plainSource(QStringLiteral("sway focused window"),
                    [] { return SwayWindow::focusedFullScreen(CallTimeoutMs); }),
        plainSource(QStringLiteral("GNOME notification banners"),
                    onlyWhere(gnome, [] { return DesktopServices::gnomeBannersOff(); })),
        plainSource(QStringLiteral("notification server"),
                    [] { return DesktopServices::notificationsInhibited(CallTimeoutMs); }),
    };
    if (shortBreak) {
        asked.insert(asked.begin() + 1, plainSource(QStringLiteral("rest period soon"), [] {
                         return RestSoon::within(RestSoonMinutes, CallTimeoutMs);
                     }));
        asked.insert(asked.begin() + 1, plainSource(QStringLiteral("breaks paused"), [] {
                         return RestSoon::paused();
                     }));
    }
    return asked;
}

// A short break left out, whatever the reason: the next counts from now,
// and nothing is kept.
void keepShortSkip(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return;
    if (std::optional<UserManager> manager
        = UserManager::connect(int(left.count()), int(left.count()))) {
        manager->setDeadline(QDeadlineTimer(left.count()));
        BreakSchedule::countShortFromNow(*manager);
    }
}

// A skipped break of the timer's: the timer counts anew first, then the
// skip is kept in the history, and never the other way round, so that a
// slow history costs a record at most, never the breaks to come. For a
// user resting already, or no display, the next break comes a whole
// interval from now; for a busy user the retry timer asks again within
// minutes, and the timer counts anew as well. A missing display, or a
// moment outside the user's hours, is not a break the user had, and is not
// kept.
void keepSkip(const Reason &reason, std::chrono::steady_clock::time_point deadline)
{
    using Clock = std::chrono::steady_clock;
    const auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    };
    if (left().count() <= 0)
        return;
    if (std::optional<UserManager> manager
        = UserManager::connect(int(left().count()), int(left().count()))) {
        manager->setDeadline(QDeadlineTimer(left().count()));
        if (reason.kind == Reason::Busy)
            BreakSchedule::askAgainAfterBusy(*manager);
        else
            BreakSchedule::countFromNow(*manager);
    }
    if (reason.kind == Reason::NoDisplay || reason.kind == Reason::LeftOut || left().count() <= 0)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // No wait for another writer is longer than the time left to the bound.
    History::record(
        { reason.kind == Reason::Busy ? BreakOutcome::SkippedBusy : BreakOutcome::SkippedResting,
          now, now, reason.line, reason.program },
        History::databasePath(), std::min(left(), History::LongestWait));
}

} // namespace

int main(int argc, char *argv[])
{
    const auto started = processStart();
    const auto deadline = started + Bound;
    // The answer is the one line; Qt's own words about a bus it cannot reach
    // stay out of the journal.
    qInstallMessageHandler(dropMessage);
    // --explain goes with either of the others: the sources a short break
    // is asked, or a rest period's.
    bool explain = false;
    bool scheduled = false;
    bool shortBreak = false;
    bool mistaken = argc > 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--explain") == 0)
            explain = true;
        else if (std::strcmp(argv[i], "--scheduled") == 0)
            scheduled = true;
        else if (std::strcmp(argv[i], "--short") == 0)
            shortBreak = true;
        else
            mistaken = true;
    }
    if (mistaken || (scheduled && shortBreak) || (argc == 3 && !explain)) {
        std::fprintf(stderr, "usage: pausa-condition [--explain] [--scheduled | --short]\n");
        return 2;
    }
    neverLaunchASessionBus();
    QCoreApplication application(argc, argv);
    Language::loadTranslations(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/translations"));

    const std::vector<Source> asked
        = sources(QCoreApplication::applicationDirPath() + QStringLiteral("/pausa"), shortBreak);
    const Verdict verdict = askAll(asked, deadline);

    if (explain) {
        const QString table = explanation(asked, verdict, started);
        std::fputs(table.toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
    if (verdict.first)
        std::fprintf(stderr, "%s\n", verdict.first->line.toUtf8().constData());
    std::fflush(stderr);
    // What a skip leaves behind is the service's; an explanation changes
    // nothing.
    if (scheduled && verdict.first && !explain)
        keepSkip(*verdict.first, started + BookkeepingBound);
    if (shortBreak && verdict.first) {
        if (!explain)
            keepShortSkip(started + BookkeepingBound);
        std::_Exit(RestingAlready);
    }
    // A thread may still wait on a bus or an X server that never answers:
    // the process ends without waiting for it or tearing anything down.
    std::_Exit(!verdict.first                            ? MayCome
                   : verdict.first->kind == Reason::Busy ? BusyNow
                                                         : RestingAlready);
}

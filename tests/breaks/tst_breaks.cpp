// The Breaks window: without a user manager it says so and offers only a
// break now; with one (PAUSA_TEST_USER_MANAGER set, as the schedule table
// runs it under a real manager) it turns breaks on and off, sets the
// interval, shows a user's own drop-in, pauses and resumes, all driven by
// the keyboard; the week's table shows the history, reasons included.

#include "breakschedule.h"
#include "breaksettings.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmbreaks.h"
#include "history.h"
#include "programinfo.h"
#include "settingsstore.h"
#include "usermanager.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <csignal>

namespace {

// A variable that is set but empty counts as no manager. The tests that change the schedule skip
// themselves without one, and the test of the window without a manager skips itself with one.
bool underUserManager()
{
    return !qEnvironmentVariableIsEmpty("PAUSA_TEST_USER_MANAGER");
}

// Returns what systemctl prints and leaves its exit code aside: is-enabled and is-active answer
// "disabled" or "inactive" with a code other than 0, and here these are answers, not errors. If
// the tool cannot start, the result is empty.
QString systemctl(const QStringList &arguments)
{
    QProcess run;
    run.start(QStringLiteral("systemctl"), QStringList{ QStringLiteral("--user") } + arguments);
    run.waitForFinished(10'000);
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

// Asks the manager what it has in force, so a test can check the window against it and not against
// the files. With --value the name of the property is left out of the answer.
QString timerSetting(const QString &property)
{
    return systemctl({ QStringLiteral("show"), QStringLiteral("-p"), property,
                       QStringLiteral("--value"), BreakSchedule::Timer });
}

// The minutes from now to a time the window shows as "HH:MM" in its line.
QDateTime shownTime(const QString &line)
{
    static const QRegularExpression clock(QStringLiteral("(\\d{1,2}):(\\d{2})"));
    const QRegularExpressionMatch found = clock.match(line);
    // A line without a time, such as "Breaks are off", gives an invalid time, which near()
    // refuses.
    if (!found.hasMatch())
        return {};
    QDateTime at = QDateTime::currentDateTime();
    at.setTime(QTime(found.captured(1).toInt(), found.captured(2).toInt()));
    // The line shows no date, so today's is tried first. At 23:50 a shown "00:15" would lie far in
    // the past and is moved to tomorrow. The two minutes of grace are for the seconds the line
    // leaves out: at 10:00:40 a shown "10:00" is 40 seconds old and must stay today.
    if (at < QDateTime::currentDateTime().addSecs(-120))
        at = at.addDays(1);
    return at;
}

bool near(const QDateTime &shown, const QDateTime &expected)
{
    // The shown time has lost up to 59 seconds, and the test itself takes a moment, so 90 seconds
    // either way are allowed.
    return shown.isValid() && qAbs(shown.secsTo(expected)) <= 90;
}

// Works only while the window is active, so show() comes first. The letters follow the "&" in the
// English captions and change with them.
void pressAccessKey(QWidget *window, char key)
{
    QTest::keyClick(window, key, Qt::AltModifier);
}

} // namespace

class TestBreaks : public QObject
{
    Q_OBJECT

    QWidget *window() { return frmBreaks->window(); }
    // Shown and active, so that its access keys reach it.
    bool show()
    {
        frmBreaks->Show();
        return QTest::qWaitForWindowActive(window())
            && QTest::qWaitFor([] { return frmBreaks->hasReadOnce(); }, 5000);
    }
    // Every change asked of the manager done, and read back.
    static bool settled()
    {
        return QTest::qWaitFor([] { return !frmBreaks->isAsking(); }, 15'000);
    }

private slots:
    void cleanup() { resetProgram(); }

    void withoutAManagerOnlyABreakNow()
    {
        // Under a manager the controls expected to be hidden here would show.
        if (underUserManager())
            QSKIP("a user manager runs here");
        QVERIFY(show());
        QVERIFY(frmBreaks->lblNoManager->isVisible());
        QVERIFY(frmBreaks->lblNoManager->text().contains(QLatin1String("systemd user manager")));
        for (QWidget *control : QList<QWidget *>{ frmBreaks->chkBreaks, frmBreaks->spnMinutes,
                                                  frmBreaks->cmdPause, frmBreaks->lblNext })
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
        QVERIFY(frmBreaks->cmdTakeBreak->isVisible());
        QVERIFY(frmBreaks->tblWeek->isVisible());
        // Escape closes it, as the Close button does.
        QTest::keyClick(window(), Qt::Key_Escape);
        // Closing unloads the form and does not merely hide it.
        QTRY_VERIFY(!frmBreaks->isLoaded());
    }

    void theWeekShowsTheHistory()
    {
        const QDate today = QDate::currentDate();
        const QString path = History::databasePath();
        QFile::remove(path);
        const auto at = [&](int daysBack, int hour, int minute = 0) {
            return QDateTime(today.addDays(-daysBack), QTime(hour, minute));
        };
        QVERIFY(History::record({ BreakOutcome::Whole, at(1, 9), at(1, 9, 10), {} }));
        QVERIFY(History::record({ BreakOutcome::CutShort, at(0, 9), at(0, 9, 4), {} }));
        QVERIFY(History::record({ BreakOutcome::CutShort, at(0, 10), at(0, 10, 3), {} }));
        QVERIFY(History::record({ BreakOutcome::SkippedResting, at(0, 11), at(0, 11), {} }));
        const QString why = QStringLiteral("Not now: a microphone is in use (Firefox).");
        QVERIFY(History::record({ BreakOutcome::SkippedBusy, at(0, 12), at(0, 12), why }));
        QVERIFY(History::record({ BreakOutcome::Postponed, at(0, 13), at(0, 13), {} }));
        QVERIFY(History::record({ BreakOutcome::Postponed, at(0, 13, 5), at(0, 13, 5), {} }));
        QVERIFY(History::record({ BreakOutcome::SkippedByYou, at(2, 14), at(2, 14), {} }));
        QVERIFY(History::record({ BreakOutcome::Short, at(0, 14), at(0, 14), {} }));
        QVERIFY(History::record({ BreakOutcome::ShortCutShort, at(0, 15), at(0, 15), {} }));

        QVERIFY(show());
        QTableWidget *table = frmBreaks->tblWeek;
        QCOMPARE(table->rowCount(), 7);
        QCOMPARE(table->columnCount(), 8);
        const QLocale locale;
        QCOMPARE(table->item(6, 0)->text(), locale.toString(today, QLocale::LongFormat));
        QCOMPARE(table->item(5, 1)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(6, 1)->text(), QStringLiteral("0"));
        QCOMPARE(table->item(6, 2)->text(), QStringLiteral("2 (7 min rested)"));
        QCOMPARE(table->item(6, 3)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(6, 4)->text(), QStringLiteral("1"));
        // The reason is read with the cell, and shown on hovering.
        QCOMPARE(table->item(6, 4)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("1: ") + why);
        QCOMPARE(table->item(6, 4)->toolTip(), why);
        // Put off and skipped from the announcement, each in a column of its own.
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Postponed"));
        QCOMPARE(table->item(6, 5)->text(), QStringLiteral("2"));
        QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("Skipped by you"));
        QCOMPARE(table->item(4, 6)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(6, 6)->text(), QStringLiteral("0"));
        // Short breaks, to their end or ended early, in one column.
        QCOMPARE(table->horizontalHeaderItem(7)->text(), QStringLiteral("Short breaks"));
        QCOMPARE(table->item(6, 7)->text(), QStringLiteral("2"));
        // The whole table shows, without scrolling.
        QVERIFY(table->viewport()->width() >= table->horizontalHeader()->length());
        QVERIFY(table->viewport()->height() >= table->verticalHeader()->length());
        QFile::remove(path);
    }

    // The announcement's numbers, set in the window, are what the next
    // break of the timer's reads; however the box is worked.
    void theAnnouncementIsSetHere()
    {
        QFile::remove(settingsFilePath(ProductName()));
        QVERIFY(show());
        QCOMPARE(frmBreaks->spnNotice->value(), BreakSettings::Notice.byDefault);
        QCOMPARE(frmBreaks->spnPostpones->specialValueText(), QStringLiteral("never"));
        frmBreaks->spnNotice->setValue(30);
        QCOMPARE(BreakSettings::noticeSeconds(), 30);
        frmBreaks->spnPostpone->stepBy(2);
        QCOMPARE(BreakSettings::postponeMinutes(), BreakSettings::Postpone.byDefault + 2);
        frmBreaks->spnPostpones->setValue(0);
        QCOMPARE(BreakSettings::postponesInARow(), 0);
        QCOMPARE(frmBreaks->lblNotice->buddy(), frmBreaks->spnNotice.data());
        QFile::remove(settingsFilePath(ProductName()));
    }

    // The hours breaks may come in: none until the box is ticked, then the
    // office's on weekdays, each change kept at once.
    void theHoursAreSetHere()
    {
        QFile::remove(settingsFilePath(ProductName()));
        QVERIFY(show());
        QVERIFY(!frmBreaks->chkHours->isChecked());
        QVERIFY(!frmBreaks->tmeFrom->isEnabled());
        QCOMPARE(frmBreaks->chkDays.size(), 7);
        frmBreaks->chkHours->setFocus();
        QTest::keyClick(frmBreaks->chkHours, Qt::Key_Space);
        QVERIFY(frmBreaks->tmeFrom->isEnabled());
        QCOMPARE(BreakSettings::hoursText(BreakSettings::hours()), QStringLiteral("09:00-18:00"));
        QCOMPARE(BreakSettings::daysText(BreakSettings::hours()),
                 QStringLiteral("Mon,Tue,Wed,Thu,Fri"));
        frmBreaks->tmeTo->setTime(QTime(17, 30));
        for (QCheckBox *day : std::as_const(frmBreaks->chkDays))
            if (day->property("day").toInt() == Qt::Wednesday)
                day->setChecked(false);
        QCOMPARE(BreakSettings::hoursText(BreakSettings::hours()), QStringLiteral("09:00-17:30"));
        QCOMPARE(BreakSettings::daysText(BreakSettings::hours()),
                 QStringLiteral("Mon,Tue,Thu,Fri"));
        // Read back as the user left them.
        frmBreaks->Unload();
        QVERIFY(show());
        QVERIFY(frmBreaks->chkHours->isChecked());
        QCOMPARE(frmBreaks->tmeTo->time(), QTime(17, 30));
        QTest::keyClick(frmBreaks->chkHours, Qt::Key_Space);
        QVERIFY(BreakSettings::hours().anyTime());
        QFile::remove(settingsFilePath(ProductName()));
    }

    // One program has kept every break away for over an hour: the window
    // says so, and a press tells the condition it is no reason.
    void aProgramThatKeepsBreaksAwayCanBeIgnored()
    {
        const QString path = History::databasePath();
        QFile::remove(path);
        // A program ignored in an earlier run would still be in the settings and would keep the
        // line and the button away.
        QFile::remove(settingsFilePath(ProductName()));
        const QDateTime now = QDateTime::currentDateTime();
        // Oldest first. The run begins 75 minutes ago, which is more than the hour it takes, and
        // no other outcome stands between the records to break it.
        for (const int minutesAgo : { 75, 50, 25, 1 }) {
            const QDateTime at = now.addSecs(-60 * minutesAgo);
            QVERIFY(
                History::record({ BreakOutcome::SkippedBusy, at, at,
                                  QStringLiteral("Not now: a microphone is in use (EasyEffects)."),
                                  QStringLiteral("EasyEffects") }));
        }
        QVERIFY(show());
        QVERIFY(frmBreaks->lblSkipping->isVisible());
        QVERIFY2(
            frmBreaks->lblSkipping->text().contains(QLatin1String("because EasyEffects is busy")),
            qPrintable(frmBreaks->lblSkipping->text()));
        QVERIFY(frmBreaks->cmdIgnore->isVisible());
        // The "n" is the access key of the Ignore button.
        pressAccessKey(window(), 'n');
        QTRY_VERIFY(!frmBreaks->cmdIgnore->isVisible());
        QCOMPARE(
            GetSetting(ProductName(), QStringLiteral("Condition"), QStringLiteral("Ignore"), {}),
            QStringLiteral("EasyEffects"));
        QCOMPARE(frmBreaks->lblSkipping->text(),
                 QStringLiteral("Breaks will come while EasyEffects runs."));
        // Read again, the run is one the user has answered.
        frmBreaks->Refresh();
        // The four records are still in the history, so it is the stored setting that now hides
        // the line.
        QVERIFY(!frmBreaks->lblSkipping->isVisible());
        QFile::remove(path);
        QFile::remove(settingsFilePath(ProductName()));
    }

    // Looks only at names, buddies and focus policies, not at visibility, so it holds with and
    // without a manager.
    void everyControlIsNamedAndReachable()
    {
        QVERIFY(show());
        const QList<QWidget *> controls{ frmBreaks->chkBreaks, frmBreaks->spnMinutes,
                                         frmBreaks->cmdPause,  frmBreaks->cmdTakeBreak,
                                         frmBreaks->tblWeek,   frmBreaks->cmdClose };
        for (QWidget *control : controls) {
            const QString name = control->accessibleName();
            const auto *button = qobject_cast<QAbstractButton *>(control);
            // A button is read out by its caption, so only controls without one need an accessible
            // name.
            QVERIFY2(!name.isEmpty() || (button && !button->text().isEmpty()),
                     qPrintable(control->objectName()));
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
        }
        // The spin box has its label, which gives it its access key.
        QCOMPARE(frmBreaks->lblMinutes->buddy(), frmBreaks->spnMinutes);
        QCOMPARE(frmBreaks->lblWeek->buddy(), frmBreaks->tblWeek);
    }

    void turnedOnAndOffByTheKeyboard()
    {
        if (!underUserManager())
            QSKIP("no user manager here: the schedule table runs this");
        systemctl({ QStringLiteral("disable"), QStringLiteral("--now"), BreakSchedule::Timer });
        QVERIFY(show());
        QVERIFY(!frmBreaks->chkBreaks->isChecked());
        QCOMPARE(frmBreaks->lblNext->text(), QStringLiteral("Breaks are off"));
        QVERIFY(!frmBreaks->cmdPause->isEnabled());

        pressAccessKey(window(), 'E'); // Take a break &every
        QTRY_VERIFY(frmBreaks->chkBreaks->isChecked());
        QVERIFY(settled());
        QCOMPARE(systemctl({ QStringLiteral("is-enabled"), BreakSchedule::Timer }),
                 QStringLiteral("enabled"));
        QCOMPARE(systemctl({ QStringLiteral("is-active"), BreakSchedule::Timer }),
                 QStringLiteral("active"));
        QVERIFY2(frmBreaks->lblNext->text().startsWith(QLatin1String("Next break at ")),
                 qPrintable(frmBreaks->lblNext->text()));
        QVERIFY(frmBreaks->cmdPause->isEnabled());

        frmBreaks->chkBreaks->setFocus();
        QTest::keyClick(frmBreaks->chkBreaks, Qt::Key_Space);
        QTRY_VERIFY(!frmBreaks->chkBreaks->isChecked());
        QVERIFY(settled());
        QCOMPARE(systemctl({ QStringLiteral("is-enabled"), BreakSchedule::Timer }),
                 QStringLiteral("disabled"));
        QCOMPARE(systemctl({ QStringLiteral("is-active"), BreakSchedule::Timer }),
                 QStringLiteral("inactive"));
        QCOMPARE(frmBreaks->lblNext->text(), QStringLiteral("Breaks are off"));
    }

    // Switch access and voice control work the box through its
    // accessibility action, Toggle, which clicks nothing: breaks come on
    // all the same, and the box shows what the manager then does.
    void anAssistiveTechnologysToggleTurnsBreaksOn()
    {
        if (!underUserManager())
            QSKIP("no user manager here: the schedule table runs this");
        systemctl({ QStringLiteral("disable"), QStringLiteral("--now"), BreakSchedule::Timer });
        QVERIFY(show());
        QVERIFY(!frmBreaks->chkBreaks->isChecked());
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(frmBreaks->chkBreaks);
        QVERIFY(box && box->actionInterface());
        QVERIFY(box->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(systemctl({ QStringLiteral("is-active"), BreakSchedule::Timer }),
                     QStringLiteral("active"));
        QVERIFY(frmBreaks->chkBreaks->isChecked());
        QVERIFY(settled());
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(systemctl({ QStringLiteral("is-active"), BreakSchedule::Timer }),
                     QStringLiteral("inactive"));
        QVERIFY(settled());
        QCOMPARE(frmBreaks->lblNext->text(), QStringLiteral("Breaks are off"));
    }

    // A new interval counts from the last break's end, as the timer's own
    // count does, not from the change; the box is taken once the user has
    // finished with it.
    void theIntervalInForceWhoeverSetIt()
    {
        if (!underUserManager())
            QSKIP("no user manager here: the schedule table runs this");
        systemctl({ QStringLiteral("enable"), QStringLiteral("--now"), BreakSchedule::Timer });
        // A break ends: the timer counts from here.
        systemctl({ QStringLiteral("restart"), BreakSchedule::Timer });
        const QDateTime lastBreak = QDateTime::currentDateTime();
        QVERIFY(show());
        QVERIFY(frmBreaks->chkBreaks->isChecked());
        QTest::qWait(6000);

        // Typed in, and taken on Enter: the manager's timer has it, and the
        // next break is that far from the last.
        pressAccessKey(window(), 'M'); // "min", the spin box's label
        QVERIFY(frmBreaks->spnMinutes->hasFocus());
        frmBreaks->spnMinutes->selectAll();
        QTest::keyClicks(frmBreaks->spnMinutes, QStringLiteral("25"));
        QTest::keyClick(frmBreaks->spnMinutes, Qt::Key_Return);
        const QDateTime changed = QDateTime::currentDateTime();
        QVERIFY(settled());
        QVERIFY2(timerSetting(QStringLiteral("TimersMonotonic"))
                     .contains(QLatin1String("OnActiveUSec=25min")),
                 qPrintable(timerSetting(QStringLiteral("TimersMonotonic"))));
        std::optional<UserManager> manager = UserManager::connect(1000);
        QVERIFY(manager);
        const std::optional<QDateTime> next = BreakSchedule::read(*manager).nextBreak;
        QVERIFY(next);
        const qint64 fromBreak = lastBreak.addSecs(25 * 60).secsTo(*next);
        QVERIFY2(qAbs(fromBreak) <= 2,
                 qPrintable(QStringLiteral("%1 s from the last break's count, %2 s from the "
                                           "change's")
                                .arg(fromBreak)
                                .arg(changed.addSecs(25 * 60).secsTo(*next))));
        QVERIFY2(near(shownTime(frmBreaks->lblNext->text()), lastBreak.addSecs(25 * 60)),
                 qPrintable(frmBreaks->lblNext->text()));
        QVERIFY(QFile::exists(BreakSchedule::intervalDropIn(*manager)));

        // The arrows: each step waits, the last taken a moment later.
        frmBreaks->spnMinutes->setFocus();
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(frmBreaks->spnMinutes, Qt::Key_Up);
        QVERIFY(frmBreaks->tmrInterval->isActive());
        QVERIFY(timerSetting(QStringLiteral("TimersMonotonic"))
                    .contains(QLatin1String("OnActiveUSec=25min")));
        QTRY_VERIFY(!frmBreaks->tmrInterval->isActive());
        QVERIFY(settled());
        QVERIFY2(timerSetting(QStringLiteral("TimersMonotonic"))
                     .contains(QLatin1String("OnActiveUSec=28min")),
                 qPrintable(timerSetting(QStringLiteral("TimersMonotonic"))));

        // The user's own `systemctl --user edit` comes after and wins: shown.
        const QString own
            = QDir::homePath() + QStringLiteral("/.config/systemd/user/pausa.timer.d");
        QDir().mkpath(own);
        QFile override(own + QStringLiteral("/override.conf"));
        QVERIFY(override.open(QIODevice::WriteOnly));
        override.write("[Timer]\nOnActiveSec=\nOnActiveSec=33min\n");
        override.close();
        systemctl({ QStringLiteral("daemon-reload") });
        frmBreaks->tmrRefresh_Timer();
        QTRY_COMPARE(frmBreaks->spnMinutes->value(), 33);
        QFile::remove(override.fileName());
        systemctl({ QStringLiteral("daemon-reload") });
        frmBreaks->tmrRefresh_Timer();
        QTRY_COMPARE(frmBreaks->spnMinutes->value(), 28);
    }

    void pauseAndResume()
    {
        if (!underUserManager())
            QSKIP("no user manager here: the schedule table runs this");
        systemctl({ QStringLiteral("enable"), QStringLiteral("--now"), BreakSchedule::Timer });
        QVERIFY(show());
        const int interval = frmBreaks->spnMinutes->value();

        pressAccessKey(window(), 'P'); // &Pause for an Hour
        const QDateTime paused = QDateTime::currentDateTime();
        QVERIFY(settled());
        QTRY_VERIFY(frmBreaks->lblNext->text().startsWith(QLatin1String("Paused until ")));
        QVERIFY2(near(shownTime(frmBreaks->lblNext->text()), paused.addSecs(3600)),
                 qPrintable(frmBreaks->lblNext->text()));
        QCOMPARE(frmBreaks->cmdPause->text(), QStringLiteral("&Resume"));
        // The manager's own next break: a whole interval after the pause.
        const std::optional<UserManager> manager = UserManager::connect(1000);
        QVERIFY(manager);
        const BreakSchedule::State state = BreakSchedule::read(*manager);
        QVERIFY(state.nextBreak);
        QVERIFY2(near(*state.nextBreak, paused.addSecs(3600 + interval * 60)),
                 qPrintable(state.nextBreak->toString()));
        // On the wall clock, so that a suspend or a manager that outlives the
        // session ends it in time.
        QVERIFY2(timerSetting(QStringLiteral("TimersCalendar")).contains(QLatin1String("UTC")),
                 qPrintable(timerSetting(QStringLiteral("TimersCalendar"))));
        // The pause keeps the interval shown.
        QCOMPARE(frmBreaks->spnMinutes->value(), interval);

        pressAccessKey(window(), 'R'); // &Resume
        const QDateTime resumed = QDateTime::currentDateTime();
        QVERIFY(settled());
        QTRY_VERIFY(frmBreaks->lblNext->text().startsWith(QLatin1String("Next break at ")));
        QVERIFY2(near(shownTime(frmBreaks->lblNext->text()), resumed.addSecs(interval * 60)),
                 qPrintable(frmBreaks->lblNext->text()));
        QVERIFY(!QFile::exists(BreakSchedule::pauseDropIn()));
        QCOMPARE(frmBreaks->cmdPause->text(), QStringLiteral("&Pause for an Hour"));
    }

    // The manager stopped while the window is open: every input is answered
    // at once, the window says the manager does not answer, and catches up
    // once it does.
    void aStoppedManagerHoldsNothingUp()
    {
        if (!underUserManager())
            QSKIP("no user manager here: the schedule table runs this");
        systemctl({ QStringLiteral("enable"), QStringLiteral("--now"), BreakSchedule::Timer });
        QVERIFY(show());
        QVERIFY(settled());
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QDBusReply<uint> pid
            = bus.interface()->servicePid(QStringLiteral("org.freedesktop.systemd1"));
        QVERIFY(pid.isValid());
        QCOMPARE(::kill(pid_t(pid.value()), SIGSTOP), 0);
        const auto resume = qScopeGuard([&] { ::kill(pid_t(pid.value()), SIGCONT); });

        // The longest the event loop goes unanswered while the window asks,
        // is turned off and on, and a number is typed.
        QElapsedTimer clock;
        qint64 longest = 0;
        qint64 last = 0;
        QTimer beat;
        beat.setInterval(10);
        connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        beat.start();
        frmBreaks->tmrRefresh_Timer();
        pressAccessKey(window(), 'E'); // Take a break &every: off
        QTRY_VERIFY_WITH_TIMEOUT(frmBreaks->lblNotAnswering->isVisible(), 5000);
        QVERIFY(!frmBreaks->chkBreaks->isChecked());
        frmBreaks->spnNotice->setFocus();
        QTest::keyClick(frmBreaks->spnNotice, Qt::Key_Up);
        QCOMPARE(BreakSettings::noticeSeconds(), frmBreaks->spnNotice->value());
        QTest::qWait(2500);
        beat.stop();
        QVERIFY2(longest < 100, qPrintable(QString::number(longest)));
        qInfo("the manager stopped: the longest the window went unanswered was %lld ms", longest);

        // Going on: the change asked for is made, and shown.
        ::kill(pid_t(pid.value()), SIGCONT);
        QTRY_VERIFY_WITH_TIMEOUT(!frmBreaks->lblNotAnswering->isVisible(), 15'000);
        QVERIFY(settled());
        QTRY_COMPARE(systemctl({ QStringLiteral("is-active"), BreakSchedule::Timer }),
                     QStringLiteral("inactive"));
        QCOMPARE(frmBreaks->lblNext->text(), QStringLiteral("Breaks are off"));
        QFile::remove(settingsFilePath(ProductName()));
    }

    // Short breaks, turned on and off by the keyboard: their own timer, at
    // the interval shown, and when the next comes.
    void shortBreaksTurnedOnHere()
    {
        if (!underUserManager())
            QSKIP("no user manager here: the schedule table runs this");
        systemctl(
            { QStringLiteral("disable"), QStringLiteral("--now"), BreakSchedule::ShortTimer });
        QVERIFY(show());
        QVERIFY(!frmBreaks->chkShort->isChecked());
        QVERIFY(!frmBreaks->lblNextShort->isVisible());
        pressAccessKey(window(), 'H'); // S&hort breaks every
        QTRY_VERIFY(frmBreaks->chkShort->isChecked());
        QVERIFY(settled());
        QCOMPARE(systemctl({ QStringLiteral("is-enabled"), BreakSchedule::ShortTimer }),
                 QStringLiteral("enabled"));
        QCOMPARE(systemctl({ QStringLiteral("show"), QStringLiteral("-p"),
                             QStringLiteral("TimersMonotonic"), QStringLiteral("--value"),
                             BreakSchedule::ShortTimer })
                     .section(u';', 0, 0)
                     .trimmed(),
                 QStringLiteral("{ OnActiveUSec=20min"));
        QTRY_VERIFY(frmBreaks->lblNextShort->isVisible());
        QVERIFY2(near(shownTime(frmBreaks->lblNextShort->text()),
                      QDateTime::currentDateTime().addSecs(20 * 60)),
                 qPrintable(frmBreaks->lblNextShort->text()));
        frmBreaks->chkShort->setFocus();
        QTest::keyClick(frmBreaks->chkShort, Qt::Key_Space);
        QVERIFY(settled());
        QCOMPARE(systemctl({ QStringLiteral("is-active"), BreakSchedule::ShortTimer }),
                 QStringLiteral("inactive"));
        QVERIFY(!frmBreaks->lblNextShort->isVisible());
    }

    // A break put off from its announcement waits on its own timer; a
    // pause, or breaks turned off, ends the postponement and its count.
    void aPauseOrBreaksOffEndAPostponement_data()
    {
        QTest::addColumn<char>("accessKey");
        QTest::newRow("a pause") << 'P'; // &Pause for an Hour
        QTest::newRow("breaks off") << 'E'; // Take a break &every
    }
    void aPauseOrBreaksOffEndAPostponement()
    {
        if (!underUserManager())
            QSKIP("no user manager here: the schedule table runs this");
        QFETCH(char, accessKey);
        systemctl({ QStringLiteral("enable"), QStringLiteral("--now"), BreakSchedule::Timer });
        std::optional<UserManager> manager = UserManager::connect(1000);
        QVERIFY(manager);
        BreakSchedule::postpone(*manager, 5, 1);
        QCOMPARE(systemctl({ QStringLiteral("is-active"), BreakSchedule::PostponeTimer }),
                 QStringLiteral("active"));
        QCOMPARE(BreakSchedule::postponedInARow(), 1);

        QVERIFY(show());
        pressAccessKey(window(), accessKey);
        QTRY_COMPARE(systemctl({ QStringLiteral("is-active"), BreakSchedule::PostponeTimer }),
                     QStringLiteral("inactive"));
        QCOMPARE(BreakSchedule::postponedInARow(), 0);
        QVERIFY(!QFile::exists(BreakSchedule::postponeDropIn()));
        if (accessKey == 'P')
            BreakSchedule::resume(*manager);
    }
};

// Makes the application object that the widgets need before the tests run.
QTEST_MAIN(TestBreaks)
#include "tst_breaks.moc"

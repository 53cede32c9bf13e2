// A break's announcement through the session's notification server: a fake
// one on a private bus, made from the published interface, that says each
// call it gets and chooses as a user would.
#include "announcement.h"
#include "formwindow.h"
#include "frmheadsup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A session bus that starts no service of its own: the notification server
// is the one the test starts, or none, and never one the machine has
// installed for activation.
const char BusConfiguration[] = "<busconfig>\n"
                                "  <type>session</type>\n"
                                "  <listen>unix:tmpdir=/tmp</listen>\n"
                                "  <policy context=\"default\">\n"
                                "    <allow send_destination=\"*\"/>\n"
                                "    <allow receive_sender=\"*\"/>\n"
                                "    <allow own=\"*\"/>\n"
                                "  </policy>\n"
                                "</busconfig>\n";

} // namespace

// Runs Announcement::run against a fake notification server in a child process, on a bus of the
// test's own. The bus starts once and its address goes into the environment, where this process
// and the server both find it; the server starts anew for each row that wants one. A row is judged
// by three things: the choice returned, the time taken and the lines the server printed.
class TestNotification : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    // One bus for all tests; server_ is killed after each row and started again with other
    // arguments.
    QProcess bus_;
    QProcess server_;

    // The server's lines so far.
    QStringList said()
    {
        // Waits 50 ms at most, and no news is no failure: callers ask again until the line they
        // want is there.
        server_.waitForReadyRead(50);
        heard_
            += QString::fromUtf8(server_.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        return heard_;
    }
    // The lines in the order they came, since the last server start: "ready" first, then one for
    // each call.
    QStringList heard_;

    void startServer(const QStringList &arguments)
    {
        // Without this, the "ready" of the row before would end the wait below at once.
        heard_.clear();
        server_.start(QStringLiteral(FAKE_NOTIFICATIONS), arguments);
        QTRY_VERIFY_WITH_TIMEOUT(said().contains(QStringLiteral("ready")), 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile configuration(dir_.filePath(QStringLiteral("bus.conf")));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(BusConfiguration);
        configuration.close();
        // With --nofork the daemon stays this QProcess's own child, so that killing it at the end
        // really ends the bus. The configuration is closed by now, so the daemon reads it whole.
        bus_.start(QStringLiteral("dbus-daemon"),
                   { QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                     QStringLiteral("--config-file=") + configuration.fileName() });
        // The daemon prints its address on stdout, as descriptor 1 asks; the line read below is
        // that address.
        QVERIFY2(bus_.waitForReadyRead(10000), "dbus-daemon did not start");
        // Before the program's first use of the bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
    }
    void cleanup()
    {
        // Waiting matters: a QProcess cannot be started again while its last program still runs.
        // Where a row started no server, both calls do nothing.
        server_.kill();
        server_.waitForFinished();
        frmHeadsUp->Unload();
        Form::destroyRetiredWindows();
    }
    void cleanupTestCase()
    {
        bus_.kill();
        bus_.waitForFinished();
    }

    void theNotificationAndTheChoice_data()
    {
        QTest::addColumn<QStringList>("server");
        QTest::addColumn<bool>("mayPostpone");
        QTest::addColumn<Announcement::Choice>("choice");
        QTest::addColumn<bool>("wholeNotice");
        QTest::addColumn<bool>("closedByPausa");
        // The word after --invoke is the action's key, the part before the bar in
        // "postpone|Postpone 5 Minutes".
        const QStringList postpone{ QStringLiteral("--invoke"), QStringLiteral("postpone"),
                                    QStringLiteral("--after"), QStringLiteral("200") };
        const QStringList skip{ QStringLiteral("--invoke"), QStringLiteral("skip"),
                                QStringLiteral("--after"), QStringLiteral("200") };
        QTest::newRow("nothing chosen")
            << QStringList() << true << Announcement::Choice::BreakComes << true << true;
        // The last two columns say that the notice is cut short and that its notification is taken
        // back.
        QTest::newRow("postpone") << postpone << true << Announcement::Choice::Postpone << false
                                  << true;
        QTest::newRow("skip") << skip << true << Announcement::Choice::Skip << false << true;
        // Gone from the server's list already: the break comes as announced.
        QTest::newRow("dismissed")
            << QStringList{ QStringLiteral("--dismiss-after"), QStringLiteral("200") } << true
            << Announcement::Choice::BreakComes << true << false;
        // No postponement offered, none taken.
        QTest::newRow("postponed to the limit")
            << postpone << false << Announcement::Choice::BreakComes << true << true;
    }
    void theNotificationAndTheChoice()
    {
        QFETCH(QStringList, server);
        QFETCH(bool, mayPostpone);
        QFETCH(Announcement::Choice, choice);
        QFETCH(bool, wholeNotice);
        QFETCH(bool, closedByPausa);
        startServer(server);
        QElapsedTimer took;
        took.start();
        QCOMPARE(Announcement::run({ 2, 5, mayPostpone }), choice);
        // Checked both ways: a choice must not wait for the end, and a break that comes must not
        // come early. The notice is 2000 ms long; 1900 allows for a timer that fires slightly
        // early.
        QCOMPARE(took.elapsed() >= 1900, wholeNotice);
        QVERIFY(!frmHeadsUp->isLoaded());

        // Three lines come in each row: ready, GetCapabilities and Notify. A notification taken
        // back adds a fourth. They come from another process, perhaps after run has returned, so
        // they are waited for.
        QTRY_VERIFY(said().size() >= 3 + int(closedByPausa));
        const QStringList lines = said();
        QCOMPARE(lines.at(1), QStringLiteral("GetCapabilities"));
        const QString notify = lines.at(2);
        QVERIFY2(notify.startsWith(QStringLiteral("Notify id=1 app=Pausa replaces=0 "
                                                  "icon=org.pausa.Pausa summary=A break soon "
                                                  "body=Your break begins in 2 seconds.")),
                 qPrintable(notify));
        // The two seconds given to run, in milliseconds.
        QVERIFY2(notify.endsWith(QStringLiteral(" urgency=1 expire=2000")), qPrintable(notify));
        if (mayPostpone)
            QVERIFY(notify.contains(
                QStringLiteral("actions=postpone|Postpone 5 Minutes|skip|Skip This Break ")));
        else
            QVERIFY(notify.contains(QStringLiteral("This break can be put off no more. "
                                                   "actions=skip|Skip This Break ")));
        // Taken back as the notice ends, not left as a stale action.
        QCOMPARE(lines.contains(QStringLiteral("CloseNotification id=1")), closedByPausa);
    }

    void withoutActionsTheHeadsUpWindowStandsIn_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("a server without actions") << true;
        QTest::newRow("no server") << false;
    }
    void withoutActionsTheHeadsUpWindowStandsIn()
    {
        QFETCH(bool, server);
        if (server)
            startServer({ QStringLiteral("--no-actions") });
        bool shown = false;
        QTimer poll;
        // Looks every 50 ms, as the window comes only once run has found no server with actions,
        // and that moment is not known beforehand. After the click the window is unloaded, and
        // later ticks do nothing.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (frmHeadsUp->isLoaded() && frmHeadsUp->window()->isVisible()) {
                shown = true;
                frmHeadsUp->cmdSkip->click();
            }
        });
        poll.start(50);
        // Skip can come only from the click above, so the result also shows that the window's
        // answer reaches run's caller.
        QCOMPARE(Announcement::run({ 3, 5, true }), Announcement::Choice::Skip);
        QVERIFY(shown);
        if (server)
            QVERIFY(!said().join(u'\n').contains(QStringLiteral("Notify")));
    }
};

QTEST_MAIN(TestNotification)
#include "tst_notification.moc"

// Whether a break may come now: the condition program run against a fake
// desktop on a private bus, and against windows and input on an X server
// of its own with a window manager. Each row gives the exit code and the
// line; missing or silent sources object to nothing, within the bound.

#include "explanation.h"
#include "history.h"
#include "historydatabase.h"
#include "verdict.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The expected lines carry no line end, though the condition ends its line with one. Tests that
// compare its whole stderr append the newline themselves, while the history's reason and the
// verdict line of the explanation are compared with these texts as they stand.
const QString Locked = QStringLiteral("Not now: the screen is locked.");
// The number of minutes belongs to the text. For rows that are away on the sped-up X server,
// answers() replaces "10 minutes" with a pattern, so a change of this wording must keep that
// phrase or change the replacement too.
const QString Away
    = QStringLiteral("Not now: nobody has used the computer for 10 minutes, as long as a break.");
const QString BannersOff
    = QStringLiteral("Not now: do not disturb is on (notification banners are off).");
const QString HeldBack
    = QStringLiteral("Not now: do not disturb is on (notifications are held back).");
// The name in brackets is the fake desktop's own, since its window is the one made to fill the
// screen. The same name under Ignore= must silence this line, which a row of answers() checks.
const QString FullScreen
    = QStringLiteral("Not now: the active window fills the screen (fakedesktop).");
// Holder and reason are the second and third fields of the fake's logind option "idle|LibreOffice
// Impress|A slide show is running|block". The KDE row gives the same two texts and expects the
// same line, so the wording does not depend on which service reported the hold.
const QString SlideShow
    = QStringLiteral("Not now: LibreOffice Impress keeps the screen on (A slide show is running).");

// The exit codes the user service tells apart: the user resting already
// (the next break waits a whole interval), or busy (it comes back soon).
constexpr int Resting = 1;
constexpr int Busy = 255;

// The answer must come within a second, whatever hangs.
constexpr qint64 BoundMs = 1000;

// A bus of our own: anyone may own any name and send anything; nothing is
// started on demand.
const char BusConfiguration[] = "<busconfig>\n"
                                "  <type>session</type>\n"
                                "  <listen>unix:tmpdir=/tmp</listen>\n"
                                "  <policy context=\"default\">\n"
                                "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                "    <allow eavesdrop=\"true\"/>\n"
                                "    <allow own=\"*\"/>\n"
                                "  </policy>\n"
                                "</busconfig>\n";

// Ends a process at once, without asking it to close. It may be called on a process that never
// started or has already ended, so scope guards can call it whatever happened before, even after
// an explicit stop.
void stop(QProcess &process)
{
    // A process that is not running has the id 0, and neither the path below nor a kill may be
    // built from that.
    if (process.state() == QProcess::NotRunning)
        return;
    // A wrapper's children first (faketime runs the X server as a child of
    // its own): killing the wrapper alone would leave them running.
    const qint64 pid = process.processId();
    // The list must be read before the wrapper is killed: once the parent is gone its children get
    // another parent and can no longer be found here. The path names the process's main thread, so
    // children started by its other threads are not in it.
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    // The ids are separated by blanks with one after the last, so the split yields an empty piece,
    // which converts to 0. The test for more than 0 is essential: kill() with 0 signals the
    // caller's whole process group, the test included. If the list cannot be opened, only the
    // process itself is killed.
    if (children.open(QIODevice::ReadOnly))
        for (const QByteArray &child : children.readAll().split(' '))
            if (const int id = child.trimmed().toInt(); id > 0)
                ::kill(id, SIGKILL);
    process.kill();
    // Waits until the process is reaped, so that its names on the bus or its window are gone
    // before the next row starts, and so that no running QProcess is destroyed.
    process.waitForFinished(5000);
}

} // namespace

// One bus, one X server and one Wayland socket serve the whole run, started by initTestCase(); the
// sound server starts with the first row that needs it. Each row brings its own fake desktop and
// must stop it before it ends, or it would go on answering the next row on the shared bus. The
// temporary folder is the first member and so is destroyed last, after the processes and sockets
// that use it.
class TestCondition : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    // Plays both the session bus and the system bus: tests put its one address in both variables,
    // so a single fake desktop can stand for logind and for the desktop's own services.
    QProcess bus_;
    QString busAddress_;
    QProcess xServer_;
    QProcess windowManager_;
    // A colon and the number the X server chose. It stays empty where Xvfb or faketime is not
    // installed, and the rows that need an X server skip themselves on that.
    QString display_;
    QProcess soundServer_;
    QString soundServerSocket_;
    // A Wayland display that answers, for the rows that are about anything
    // but the display.
    QLocalServer wayland_;
    // Static because ask() is static and fills it in for environments that name no display. It
    // holds the full path of the socket, so a program finds it without XDG_RUNTIME_DIR.
    static inline QString waylandSocket_;

    // A sound server of the test's own with an output and a microphone of
    // nothing (a null sink and a null source), started once.
    bool startSoundServer()
    {
        // Every row of microphone() calls this, and they share the one server. A recorder left
        // over from one row would therefore be seen by the next.
        if (soundServer_.state() == QProcess::Running)
            return true;
        const QString runtime = dir_.filePath(QStringLiteral("pulse"));
        QDir().mkpath(runtime);
        // Its own runtime folder and home keep this server apart from the sound server and the
        // settings of whoever runs the tests.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime);
        environment.insert(QStringLiteral("HOME"), dir_.path());
        soundServer_.setProcessEnvironment(environment);
        soundServerSocket_ = runtime + QStringLiteral("/native");
        // With -n no default script is read, so just the three modules named here are loaded and
        // no real sound device appears. Without daemonizing, the QProcess is the server itself,
        // which stop() can then kill; the idle time of -1 keeps it running between rows, when no
        // client is connected.
        soundServer_.start(
            QStringLiteral("pulseaudio"),
            { QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
              QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm"),
              QStringLiteral("--load=module-null-sink sink_name=speakers"),
              QStringLiteral("--load=module-null-source source_name=microphone"),
              QStringLiteral("--load=module-native-protocol-unix socket=") + soundServerSocket_ });
        if (!soundServer_.waitForStarted(10000))
            return false;
        // A started process does not yet have its socket. The loop looks for it up to 100 times,
        // 50 ms apart, so it waits about 5 seconds at most before the start is reported as failed.
        for (int i = 0; i < 100 && !QFileInfo::exists(soundServerSocket_); ++i)
            QTest::qWait(50);
        return QFileInfo::exists(soundServerSocket_);
    }

    // The fake desktop with the given options, ready.
    bool startFake(QProcess &fake, const QStringList &options, bool onX)
    {
        // The fake inherits the tester's environment, unlike the condition, and only its bus and
        // its display are replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        // A fake with a window needs the real X platform, since the condition must find that
        // window on the X server. All the others run offscreen, and so also where there is no
        // Xvfb.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           onX ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DISPLAY"), display_);
        fake.setProcessEnvironment(environment);
        // The fake's errors go straight to the test's own stderr, while its stdout stays with the
        // QProcess, where the loop below looks for "ready".
        fake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        fake.start(QStringLiteral(FAKE_DESKTOP), options);
        // Waits for the word and not merely for the start, since the condition would otherwise ask
        // services that are not on the bus yet. The wait fails when the fake exits early or says
        // nothing for 10 seconds, and then the function returns false.
        while (fake.waitForReadyRead(10000)) {
            if (fake.readAll().contains("ready"))
                return true;
        }
        return false;
    }

    // The defaults describe a run that did not finish: no normal exit, and the code -1, which no
    // row expects. Its time stays 0 and would pass the check against the bound, so a test must
    // also compare the exit code or the normal exit.
    struct Answer
    {
        bool normalExit = false;
        int exitCode = -1;
        QString said; // on stderr
        // Counted from before the program is launched, so the start of the process is part of the
        // second it may take.
        qint64 tookMs = 0;
    };

    // The condition run once in the environment given, timed; its row of
    // the table printed: the row (the data tag unless given), the exit
    // code, the line, the time.
    // Only the path, and buses that do not answer: what the condition is
    // given comes from the test alone.
    QProcessEnvironment withoutABus() const
    {
        // Starts empty instead of from the system's environment, so the tester's display,
        // language, desktop and settings cannot change an answer. A test adds what its row is
        // about.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        // Nothing is ever created at this path, so connecting to it fails at once. The silent
        // sockets of other rows are the opposite case: there the connection succeeds and the
        // answer never comes.
        const QString noBus
            = QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("no-bus"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBus);
        // The system bus needs an address too: with the variable unset, D-Bus libraries fall back
        // to the machine's real system bus, where the real logind would answer.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), noBus);
        return environment;
    }

    // The environment is taken by value, so the display added below does not reach the caller's
    // copy, which boundOnABusyMachine() uses for five runs.
    static Answer ask(QProcessEnvironment environment, const QString &row = {},
                      const QStringList &arguments = {})
    {
        // Without any display the condition would object to that and hide what the row is about.
        // The test is whether a name is present, not whether it has a value: noDisplay() sets
        // DISPLAY even when it is empty, and so gets no Wayland display added. Rows on the X
        // server name DISPLAY and stay plain X11 sessions.
        if (!environment.contains(QStringLiteral("DISPLAY"))
            && !environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        QProcess condition;
        condition.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        condition.start(QStringLiteral(PAUSA_CONDITION), arguments);
        Answer answer;
        // After 10 seconds the default answer is returned and no row is printed; leaving the
        // function destroys the QProcess, which kills the program.
        if (!condition.waitForFinished(10000))
            return answer;
        answer.tookMs = clock.elapsed();
        // Kept apart from the exit code, because the code of a crashed process means nothing.
        answer.normalExit = condition.exitStatus() == QProcess::NormalExit;
        answer.exitCode = condition.exitCode();
        answer.said = QString::fromUtf8(condition.readAllStandardError());
        // Printed before the caller checks anything, so the row is in the log when a check fails
        // as well. A table with several runs under one data tag passes its own row name.
        qInfo().noquote() << QStringLiteral("| %1 | exit %2 | %3 | %4 ms |")
                                 .arg(row.isEmpty() ? QString::fromUtf8(QTest::currentDataTag())
                                                    : row)
                                 .arg(answer.exitCode)
                                 .arg(answer.said.trimmed().isEmpty() ? QStringLiteral("(nothing)")
                                                                      : answer.said.trimmed())
                                 .arg(answer.tookMs);
        return answer;
    }

    // How many programs record from the sound server, as pactl lists them.
    static int recordingStreams(const QProcessEnvironment &environment)
    {
        QProcess pactl;
        pactl.setProcessEnvironment(environment);
        pactl.start(
            QStringLiteral("pactl"),
            { QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs") });
        // If pactl cannot be run or does not end in time, the count is of whatever it printed,
        // usually nothing. The caller polls until the count is above 0, so that only means another
        // round.
        pactl.waitForFinished(5000);
        // The short list has one line for each stream, so counting line ends counts streams. A
        // corked stream is listed as well, which lets the caller wait for it in the same way.
        return int(pactl.readAllStandardOutput().count('\n'));
    }

    // Moves the X pointer: the user is at the desk.
    void touchX()
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        xdotool.setProcessEnvironment(environment);
        // Moving by one pixel each way is input to the X server and sets its idle time back to
        // zero. The two dashes end the options, so the numbers after them are read as distances.
        xdotool.start(QStringLiteral("xdotool"),
                      { QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                        QStringLiteral("1"), QStringLiteral("1") });
        QVERIFY(xdotool.waitForFinished(5000));
    }

private slots:
    // The bus and the Wayland socket come before the check for Xvfb and faketime, because that
    // check leaves the function early. Without an X server the rows that do not need one still
    // have all they use.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile configuration(dir_.filePath(QStringLiteral("bus.conf")));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(BusConfiguration);
        // Closing writes the buffered text out; the daemon started next reads the file at once.
        configuration.close();
        // Without a fork the daemon stays the child that stop() can kill. It prints its address,
        // which it picks itself under /tmp, on stdout, and that line also tells that it is ready.
        bus_.start(QStringLiteral("dbus-daemon"),
                   { QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                     QStringLiteral("--config-file=") + configuration.fileName() });
        QVERIFY2(bus_.waitForReadyRead(10000), "dbus-daemon did not start");
        busAddress_ = QString::fromUtf8(bus_.readLine()).trimmed();
        QVERIFY(!busAddress_.isEmpty());
        // Listening is all this socket does: nothing here reads from or writes to its connections.
        // The rows nevertheless count it as a display that answers, so it is the accepted
        // connection that matters to them.
        QVERIFY(wayland_.listen(dir_.filePath(QStringLiteral("wayland-test"))));
        waylandSocket_ = wayland_.fullServerName();

        // An X server whose clock runs 600 times fast, so that ten minutes
        // without input pass in one second; a window manager on it.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("faketime")).isEmpty())
            return;
        // At 600 times the speed, ten minutes are 600 / 600 = 1 second. Only the X server runs
        // under faketime; the condition and the test keep the real clock, so the bound is measured
        // in real milliseconds. The server picks a free display number and writes it to stdout.
        xServer_.start(QStringLiteral("faketime"),
                       { QStringLiteral("-f"), QStringLiteral("+0 x600"), QStringLiteral("Xvfb"),
                         QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp") });
        QVERIFY2(xServer_.waitForReadyRead(10000), "Xvfb did not start");
        // The server writes the bare number, for example 5, which becomes the display ":5".
        display_ = QStringLiteral(":") + QString::fromUtf8(xServer_.readLine()).trimmed();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        windowManager_.setProcessEnvironment(environment);
        // The active window and the full-screen state are kept by a window manager, so a bare X
        // server would not be enough for the rows with a window.
        windowManager_.start(QStringLiteral("openbox"), QStringList());
        // A fixed pause, since openbox prints nothing here to wait for.
        QTest::qWait(500);
    }
    // The window manager goes before the X server it is connected to. A server that was never
    // started, such as the sound server where pulseaudio is missing, is passed over by stop().
    void cleanupTestCase()
    {
        stop(soundServer_);
        stop(windowManager_);
        stop(xServer_);
        stop(bus_);
    }

    // A Pausa of the same program folder already open: the timer's would be
    // a second one.
    void notWhilePausaIsOpen()
    {
        QProcess pausa;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A settings folder of its own, so that the Pausa started here neither reads nor changes
        // the settings of whoever runs the tests.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir_.filePath(QStringLiteral("open")));
        pausa.setProcessEnvironment(environment);
        pausa.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        // Started from the folder the condition lies in, because an open Pausa counts only if it
        // belongs to the same program folder.
        pausa.start(QFileInfo(QStringLiteral(PAUSA_CONDITION)).path() + QStringLiteral("/pausa"),
                    QStringList());
        QVERIFY(pausa.waitForStarted(10000));
        // Stops Pausa when a check below fails and leaves the function. On the normal way it finds
        // the process already stopped and does nothing.
        const auto stopPausa = qScopeGuard([&] { stop(pausa); });

        // The buses cannot be reached and the display answers, so an open Pausa is the one thing
        // left that can object.
        QProcessEnvironment bare;
        bare.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                    QStringLiteral("unix:path=/nonexistent"));
        bare.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                    QStringLiteral("unix:path=/nonexistent"));
        bare.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        QProcess condition;
        condition.setProcessEnvironment(bare);
        condition.start(QStringLiteral(PAUSA_CONDITION), QStringList());
        QVERIFY(condition.waitForFinished(10000));
        QCOMPARE(condition.exitCode(), 1);
        QCOMPARE(condition.readAllStandardError(), QByteArray("Not now: Pausa is already open.\n"));

        // Pausa is killed and gets no chance to tidy up. The second run must nevertheless answer
        // 0, so whatever a killed Pausa leaves behind may not count as an open one.
        stop(pausa);
        // The same QProcess keeps its environment for the second start, so the only difference
        // between the two runs is whether Pausa is open.
        condition.start(QStringLiteral(PAUSA_CONDITION), QStringList());
        QVERIFY(condition.waitForFinished(10000));
        QCOMPARE(condition.exitCode(), 0);
        QCOMPARE(condition.readAllStandardError(), QByteArray());
    }

    // For a user who wonders why no break came: every source, its answer
    // and its time on stdout; the line on stderr as ever. Without the
    // option, nothing on stdout.
    void explains_data()
    {
        // An empty list has a meaning of its own: no fake is started, and both buses become a
        // socket that never speaks.
        QTest::addColumn<QStringList>("fake");
        QTest::addColumn<QStringList>("limits"); // prlimit's options; none: not run under it
        const QString logind = QStringLiteral("logind inhibitors");
        QTest::addColumn<QString>("source"); // a source whose line is checked
        QTest::addColumn<QString>("said"); // what that source said, a pattern
        // The lines hold full stops and brackets, which mean something else in a pattern. Rows
        // whose answer may come out in two ways add their alternatives outside the escaped part.
        const auto exactly = [](const QString &line) { return QRegularExpression::escape(line); };
        QTest::addColumn<QString>("verdict"); // the last line, after "N ms after the start: "
        QTest::newRow("a slide show")
            << QStringList{ "--logind-inhibit",
                            "idle|LibreOffice Impress|A slide show is running|block" }
            << QStringList() << logind << exactly(SlideShow) << SlideShow;
        // Passed over, and counted.
        QTest::newRow("another user's slide show")
            << QStringList{ "--logind-inhibit",
                            "idle|LibreOffice Impress|A slide show is running|block|other" }
            << QStringList() << logind
            << exactly(
                   QStringLiteral("no objection; idle inhibitors of other users passed over: 1"))
            << QStringLiteral("a break may come now.");
        // A hold known at once, its holder named too late. The naming call
        // is given the time left, so it may give up just before the answer
        // is taken (the source then answers unnamed by itself) or just
        // after: the line without a name either way.
        QTest::newRow("a slow name")
            << QStringList{ "--gnome-inhibit", "org.gnome.Totem|Playing a film|8", "--slow-names",
                            "3000" }
            << QStringList() << QStringLiteral("GNOME session inhibitors")
            << exactly(QStringLiteral("Not now: a program keeps the screen on."))
                + QStringLiteral("( \\(named not in time\\))?")
            << QStringLiteral("Not now: a program keeps the screen on.");
        // Each question gives up after half a second by itself, which on a
        // loaded machine may come after the answer is taken: either way,
        // nothing objects.
        QTest::newRow("no service ever answers")
            << QStringList{ "--inhibitor-services", "--hang" } << QStringList() << logind
            << QStringLiteral("(no objection|no answer in time)")
            << QStringLiteral("a break may come now.");
        // No fake: the buses' address is a socket that takes the connection
        // and never says a word, and connecting waits past the bound.
        QTest::newRow("a bus that never speaks") << QStringList() << QStringList() << logind
                                                 << exactly(QStringLiteral("no answer in time"))
                                                 << QStringLiteral("a break may come now.");
        // glibc gives each thread a stack as large as the stack limit, which
        // the address-space limit leaves no room for.
        QTest::newRow("no thread can be started")
            << QStringList{ "--logind-inhibit",
                            "idle|LibreOffice Impress|A slide show is running|block" }
            << QStringList{ "--stack=8000000000", "--as=3000000000" } << logind
            << exactly(QStringLiteral("could not be asked"))
            << QStringLiteral("a break may come now.");
    }
    void explains()
    {
        QFETCH(QStringList, fake);
        QFETCH(QStringList, limits);
        QFETCH(QString, source);
        QFETCH(QString, said);
        QFETCH(QString, verdict);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer's runtime cannot start in a limited address space.
        if (!limits.isEmpty())
            QSKIP("the address-space limit leaves AddressSanitizer no room");
#endif
        QProcess fakeDesktop;
        QLocalServer silent;
        QString address = busAddress_;
        // Nobody accepts on this socket while the condition runs, yet the system completes the
        // connection, so the condition's side connects and then waits in vain. The socket has a
        // name other than the one answers() uses in the same folder.
        if (fake.isEmpty()) {
            QVERIFY(silent.listen(dir_.filePath(QStringLiteral("silent-explained"))));
            address = QStringLiteral("unix:path=") + silent.fullServerName();
        } else {
            QVERIFY2(startFake(fakeDesktop, fake, false), "the fake desktop did not start");
        }
        const auto stopFake = qScopeGuard([&] { stop(fakeDesktop); });
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        QProcess condition;
        condition.setProcessEnvironment(environment);
        // The whole command is one list, so that a limiting program can be put in front of it; its
        // first entry is what is started and the rest are the arguments.
        QStringList command = { QStringLiteral(PAUSA_CONDITION) };
        // In the row with limits, a stack of 8,000,000,000 bytes is asked for each thread inside
        // an address space of 3,000,000,000, so no thread can be created. prlimit replaces itself
        // with the condition, so the exit status and the output are still the condition's.
        if (!limits.isEmpty())
            command = QStringList{ QStringLiteral("prlimit") } + limits + command;
        QElapsedTimer clock;
        clock.start();
        condition.start(command.constFirst(), command.mid(1) << QStringLiteral("--explain"));
        QVERIFY(condition.waitForFinished(10000));
        const qint64 took = clock.elapsed();
        const QStringList lines
            = QString::fromUtf8(condition.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        qInfo().noquote() << lines.join(u'\n');
        QCOMPARE(condition.exitStatus(), QProcess::NormalExit);
        // Checked for every row, the silent bus and the failing threads included: explaining may
        // not take longer than answering.
        QVERIFY2(took < BoundMs, qPrintable(QString::number(took)));
        // One line a source, in the order asked, each with its time.
        QCOMPARE(lines.size(), 16);
        // For example "logind inhibitors: no objection (12 ms)". The name allows letters, digits
        // and blanks only, so a source with a hyphen in its name would fail here.
        const QRegularExpression sourceLine(QStringLiteral("^[A-Za-z0-9 ]+: .+ \\(\\d+ ms\\)$"));
        for (const QString &line : lines.mid(0, 15))
            QVERIFY2(sourceLine.match(line).hasMatch(), qPrintable(line));
        QVERIFY2(lines.at(0).startsWith(QLatin1String("your hours: ")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith(QLatin1String("display: ")), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).startsWith(QLatin1String("Pausa open: ")), qPrintable(lines.at(2)));
        // Searched among all lines, because a row knows its source's name but not its place. What
        // was said must fill the line between the name and the time, so an unexpected addition
        // such as "(named not in time)" fails a row that does not allow it.
        QVERIFY(lines.contains(QRegularExpression(u'^' + QRegularExpression::escape(source)
                                                  + QStringLiteral(": ") + said
                                                  + QStringLiteral(" \\(\\d+ ms\\)$"))));
        // The last line has a time that varies and a verdict that does not, as in "35 ms after the
        // start: a break may come now.". The exit code is not compared in this test.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ ms after the start: ")
                                    + QRegularExpression::escape(verdict) + u'$')
                     .match(lines.constLast())
                     .hasMatch(),
                 qPrintable(lines.constLast()));

        // Without the option, the line alone.
        condition.start(command.constFirst(), command.mid(1));
        QVERIFY(condition.waitForFinished(10000));
        // Only stdout is checked in this second run; the line on stderr and the exit code are the
        // business of answers().
        QCOMPARE(condition.readAllStandardOutput(), QByteArray());
    }

    // The answer is gathered from what each source could say: one that
    // throws could not be asked, and the others are still heard; one that
    // knew of a hold but had not named it when the time ran out objects
    // with what it knew.
    void eachSourceHeardAsFarAsItGot()
    {
        using namespace std::chrono_literals;
        // The slow source waits on this promise, so it cannot finish before the test lets it. That
        // makes "not in time" certain, where a sleep would depend on the machine's speed.
        std::promise<void> release;
        // The source holds its own copy of the shared future, so it can still wait on it when
        // askAll() has long returned.
        std::shared_future<void> released = release.get_future().share();
        // Releases the slow source on every way out, a failed check included, so that its wait
        // ends with the test.
        const auto releaseOnExit = qScopeGuard([&] { release.set_value(); });
        // The order is part of the test: the source that throws comes first, the one with only a
        // provisional objection second, and a finished objection last. The verdict has to choose
        // between the second and the fourth.
        const std::vector<Source> sources = {
            plainSource(QStringLiteral("throws"),
                        []() -> Objection { throw std::runtime_error("out of order"); }),
            { QStringLiteral("knows, then names slowly"),
              [released](Voice &voice) {
                  // Leaves an objection that stands if the time runs out before the function
                  // returns. The better text returned after the wait, with Totem's name, comes too
                  // late and must not show in the verdict.
                  voice.provisionally(busy(QStringLiteral("held by a program")));
                  released.wait();
                  return busy(QStringLiteral("held by Totem"));
              } },
            plainSource(QStringLiteral("answers"), [] { return Objection(); }),
            plainSource(QStringLiteral("objects"), [] { return resting(QStringLiteral("away")); }),
        };
        const auto started = std::chrono::steady_clock::now();
        // Only the second source uses up the 300 ms; the others return or throw at once. The same
        // start time goes to the explanation, so its times count from there.
        const Verdict verdict = askAll(sources, started + 300ms);
        const QString table = explanation(sources, verdict, started);
        qInfo().noquote() << table;
        // The entries of heard stand in the order of the sources, so index 0 is the one that
        // throws. The exception has to end as an outcome and may not leave askAll().
        QCOMPARE(verdict.heard.at(0).outcome, Heard::NotAsked);
        QCOMPARE(verdict.heard.at(1).outcome, Heard::NotInTime);
        QCOMPARE(verdict.heard.at(2).outcome, Heard::Answered);
        QCOMPARE(verdict.heard.at(3).outcome, Heard::Answered);
        // The first in the order given, though it never finished.
        QVERIFY(verdict.first);
        // The fourth source had a complete answer, "away", but the second stands before it. The
        // provisional text wins by its place in the list, not by when it was given.
        QCOMPARE(verdict.first->line, QStringLiteral("held by a program"));
        QVERIFY2(table.contains(QLatin1String("throws: could not be asked")), qPrintable(table));
        QVERIFY2(table.contains(QLatin1String(
                     "knows, then names slowly: held by a program (named not in time)")),
                 qPrintable(table));
    }

    // The bound holds on a machine whose cores are all busy: three loops
    // that never sleep, on this machine's two cores, while no service ever
    // answers.
    void boundOnABusyMachine()
    {
        QProcess fakeDesktop;
        // The screen is set to locked, which would object if it were heard. With every service
        // hanging, the expected answer is 0, so a lock that cannot be confirmed in time holds no
        // break back.
        QVERIFY2(startFake(fakeDesktop,
                           { QStringLiteral("--inhibitor-services"), QStringLiteral("--locked"),
                             QStringLiteral("yes"), QStringLiteral("--hang") },
                           false),
                 "the fake desktop did not start");
        const auto stopFake = qScopeGuard([&] { stop(fakeDesktop); });
        std::vector<std::unique_ptr<QProcess>> loops;
        // Set up before the first loop starts, so that loops already running are stopped even if a
        // later one fails to start. Left alone they would keep the cores busy for the rest of the
        // tests.
        const auto stopLoops = qScopeGuard([&] {
            for (const auto &loop : loops)
                stop(*loop);
        });
        for (int i = 0; i < 3; ++i) {
            loops.push_back(std::make_unique<QProcess>());
            // The loop uses only what the shell has built in, so each shell is one process that
            // keeps a core busy and has no children to stop.
            loops.back()->start(QStringLiteral("sh"),
                                { QStringLiteral("-c"), QStringLiteral("while :; do :; done") });
            QVERIFY(loops.back()->waitForStarted(5000));
        }
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress_);
        // Five runs, because on a busy machine the time of a single one depends on how the system
        // happens to share out the cores.
        for (int run = 0; run < 5; ++run) {
            const Answer answer
                = ask(environment,
                      QStringLiteral("three busy loops, no service answers | run %1").arg(run + 1));
            QCOMPARE(answer.exitCode, 0);
            QVERIFY2(answer.tookMs < BoundMs, qPrintable(QString::number(answer.tookMs)));
        }
    }

    // A call: a program recording from a source that is not an output's
    // monitor. parecord names itself to the server as "parecord".
    void microphone_data()
    {
        QTest::addColumn<QString>("recordFrom"); // a source, or none
        QTest::addColumn<bool>("corked");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        // The first and the last row are the same but for their names. The last one runs after the
        // recorders and shows that a recording that has ended no longer counts.
        QTest::newRow("sound server | nothing recorded") << QString() << false << 0 << QString();
        QTest::newRow("sound server | a microphone recorded")
            << QStringLiteral("microphone") << false << Busy
            << QStringLiteral("Not now: a microphone is in use (parecord).");
        // The stream is on the server's list but records nothing, so a source that merely counted
        // streams would object wrongly here.
        QTest::newRow("sound server | a microphone held, corked")
            << QStringLiteral("microphone") << true << 0 << QString();
        // A sink's monitor carries what is being played. Recording it is no call, and the
        // condition must tell it from a microphone by the source, as the recording program is the
        // same parecord.
        QTest::newRow("sound server | an output's monitor recorded")
            << QStringLiteral("speakers.monitor") << false << 0 << QString();
        QTest::newRow("sound server | the recording over") << QString() << false << 0 << QString();
    }
    void microphone()
    {
        QFETCH(QString, recordFrom);
        QFETCH(bool, corked);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            QSKIP("no pulseaudio here");
        QVERIFY2(startSoundServer(), "the sound server did not start");
        // The recorder, pactl and the condition all get this environment, so all three talk to the
        // test's own server. Its home is the one the server was given, so PulseAudio's files are
        // looked for in the same place.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), dir_.path());
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + soundServerSocket_);
        const QString noBus
            = QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("no-bus"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBus);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), noBus);

        QProcess recorder;
        // In place before the recorder starts. A row that records nothing leaves the process
        // unstarted, and stop() passes over it.
        const auto stopRecorder = qScopeGuard([&] { stop(recorder); });
        if (!recordFrom.isEmpty()) {
            recorder.setProcessEnvironment(environment);
            if (corked)
                recorder.start(QStringLiteral(CORKED_RECORDER), { recordFrom });
            else
                recorder.start(
                    QStringLiteral("parecord"),
                    { QStringLiteral("--device=") + recordFrom, QStringLiteral("/dev/null") });
            QVERIFY(recorder.waitForStarted(5000));
            // Until the server lists the stream.
            QTRY_VERIFY_WITH_TIMEOUT(recordingStreams(environment) > 0, 10000);
        }

        const Answer answer = ask(environment);
        QCOMPARE(answer.exitCode, exitCode);
        // A row without a line expects nothing at all on stderr, not even a line end.
        QCOMPARE(answer.said, line.isEmpty() ? QString() : line + u'\n');
        QVERIFY2(answer.tookMs < BoundMs, qPrintable(QString::number(answer.tookMs)));
    }

    // Run by the service, a skip is kept in the history; a history another
    // writer holds is left within the answer's second, with one line, and
    // the answer is the same.
    void aSkipIsKeptAndNeverWaitedFor()
    {
        QProcess fakeDesktop;
        QVERIFY2(
            startFake(fakeDesktop,
                      { QStringLiteral("--logind-inhibit"),
                        QStringLiteral("idle|LibreOffice Impress|A slide show is running|block") },
                      false),
            "the fake desktop did not start");
        const auto stopFake = qScopeGuard([&] { stop(fakeDesktop); });
        const QString state = dir_.filePath(QStringLiteral("state"));
        // Worked out here from the state folder and not asked of the condition, so the test also
        // holds the condition to this place below XDG_STATE_HOME.
        const QString history = state + QStringLiteral("/pausa/history.sqlite");
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress_);
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
        // Runs a new condition process each time, asked as the service asks, since a skip is kept
        // only with this option. It is used twice, with the history free and with it held, and all
        // else is the same in both runs.
        const auto scheduled = [&] {
            QProcess condition;
            condition.setProcessEnvironment(environment);
            QElapsedTimer clock;
            clock.start();
            condition.start(QStringLiteral(PAUSA_CONDITION), { QStringLiteral("--scheduled") });
            condition.waitForFinished(10000);
            return std::tuple{ condition.exitCode(),
                               QString::fromUtf8(condition.readAllStandardError()),
                               clock.elapsed() };
        };
        // The slide show makes the user busy, so the code is 255 and not 1, and the outcome kept
        // below is the matching one.
        auto [code, said, took] = scheduled();
        QCOMPARE(code, 255);
        QCOMPARE(said, SlideShow + u'\n');
        QVERIFY2(took < BoundMs, qPrintable(QString::number(took)));
        QCOMPARE(History::latest(history)->outcome, BreakOutcome::SkippedBusy);
        // The history keeps the same sentence the user sees, without its line end.
        QCOMPARE(History::latest(history)->reason, SlideShow);
        {
            // And who: the Breaks window tells of one program's long run.
            HistoryDatabase reader(history, HistoryDatabase::Reading);
            // The reader lives only in this block, so its connection is closed before the
            // exclusive hold is taken below.
            QSqlQuery program(reader.connection());
            QVERIFY(
                program.exec(QStringLiteral("SELECT program FROM breaks ORDER BY id DESC LIMIT 1"))
                && program.next());
            // The holder's name is stored by itself as well, so that runs of one program can be
            // found without taking the sentence apart.
            QCOMPARE(program.value(0).toString(), QStringLiteral("LibreOffice Impress"));
        }

        HistoryDatabase holder(history, HistoryDatabase::Writing);
        QSqlQuery hold(holder.connection());
        // From here until COMMIT no other connection can write to the history, so the second run
        // meets a lock that will not go away however long it waits.
        QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // Uses the three variables of the first run again, so the checks below must stand after
        // this line.
        std::tie(code, said, took) = scheduled();
        qInfo().noquote() << QStringLiteral("| a held history | exit %1 | %2 | %3 ms |")
                                 .arg(code)
                                 .arg(said.trimmed().replace(u'\n', QStringLiteral(" / ")))
                                 .arg(took);
        QCOMPARE(code, 255);
        // The complaint about the history comes after the reason and does not replace it, so the
        // first line stays what it was in the free case.
        QVERIFY2(said.startsWith(SlideShow + u'\n'), qPrintable(said));
        QVERIFY2(said.contains(QLatin1String("was not kept")), qPrintable(said));
        QVERIFY2(took < BoundMs, qPrintable(QString::number(took)));
        // SQLite refuses COMMIT when no transaction is open, so this also confirms that the
        // history was held during the whole second run.
        QVERIFY(hold.exec(QStringLiteral("COMMIT")));
    }

    // No display to show a break on: skipped as for a user who is away
    // (exit 1), so that nothing retries, and never a Pausa that cannot open
    // a window. In a Wayland session no X server is asked.
    void noDisplay_data()
    {
        // In both columns "test" stands for the test's own display and an empty text for none. Any
        // other word in the Wayland column is a socket that does not exist, while the X column is
        // otherwise used as it is.
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("none named (a text login)") << QString() << QString() << 1;
        QTest::newRow("a Wayland display gone") << QStringLiteral("gone") << QString() << 1;
        // A name an earlier session left: this session's X display shows breaks.
        QTest::newRow("a Wayland display gone, an X display that answers")
            << QStringLiteral("gone") << QStringLiteral("test") << 0;
        QTest::newRow("a Wayland display gone, an X display gone")
            << QStringLiteral("gone") << QStringLiteral(":97") << 1;
        QTest::newRow("an X display gone") << QString() << QStringLiteral(":97") << 1;
        QTest::newRow("a Wayland display that answers") << QStringLiteral("test") << QString() << 0;
        QTest::newRow("an X display that answers") << QString() << QStringLiteral("test") << 0;
    }
    void noDisplay()
    {
        QFETCH(QString, wayland);
        QFETCH(QString, x);
        QFETCH(int, exitCode);
        // Only the rows that need a working X display are left out; those with a display that is
        // gone run everywhere.
        if (x == QLatin1String("test") && display_.isEmpty())
            QSKIP("no Xvfb here");
        QProcessEnvironment environment = withoutABus();
        if (!wayland.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"),
                               wayland == QLatin1String("test")
                                   ? waylandSocket_
                                   : dir_.filePath(QStringLiteral("wayland-gone")));
        // Named empty where none: as unset, to the condition.
        environment.insert(QStringLiteral("DISPLAY"), x == QLatin1String("test") ? display_ : x);
        // On the fast clock each real second without input counts as ten minutes. Without this
        // touch the user could pass for away, and the exit code would be 1 for another reason.
        if (x == QLatin1String("test"))
            touchX();
        const Answer answer = ask(environment);
        QVERIFY(answer.normalExit);
        QCOMPARE(answer.exitCode, exitCode);
        // The line is compared as well, because the code 1 alone could also mean that the user is
        // away or that Pausa is open.
        QCOMPARE(answer.said,
                 exitCode == 0
                     ? QString()
                     : QStringLiteral("Not now: there is no display to show a break on.\n"));
        QVERIFY2(answer.tookMs < BoundMs, qPrintable(QString::number(answer.tookMs)));
    }

    // Outside the hours the user chose, the break is left out quietly:
    // exit 1 with its line, and nothing kept.
    void outsideYourHours_data()
    {
        // Both numbers are counted from now, and a negative one points the other way. At 14:30 the
        // rows give 13:30-15:30, which now lies in; 16:30-17:30, which is still to come;
        // 13:30-12:30, which runs over midnight and holds 14:30; and 15:30-12:30, whose gap holds
        // 14:30.
        QTest::addColumn<int>("fromHoursAgo"); // the hours' start, from now
        QTest::addColumn<int>("toHoursAhead"); // their end, from now
        QTest::addColumn<int>("exitCode");
        QTest::newRow("within them") << 1 << 1 << 0;
        QTest::newRow("before them") << -2 << 3 << 1;
        QTest::newRow("across midnight, within") << 1 << -2 << 0;
        QTest::newRow("across midnight, between") << -1 << -2 << 1;
    }
    void outsideYourHours()
    {
        QFETCH(int, fromHoursAgo);
        QFETCH(int, toHoursAhead);
        QFETCH(int, exitCode);
        // Read once, so that both ends are worked out from the same moment. Adding seconds to a
        // QTime wraps at midnight: at 00:30 one hour earlier is 23:30, so each row keeps its
        // meaning at any time of day.
        const QTime now = QTime::currentTime();
        const QTime from = now.addSecs(-3600 * fromHoursAgo);
        const QTime to = now.addSecs(3600 * toHoursAhead);
        const QString config = dir_.filePath(QStringLiteral("hours-config"));
        // The rows share this folder, so the hours of the row before are cleared away first.
        QDir(config).removeRecursively();
        QDir().mkpath(config + QStringLiteral("/Pausa"));
        QFile settings(config + QStringLiteral("/Pausa/Pausa.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(
            QStringLiteral("[Breaks]\nHours=%1-%2\n")
                .arg(from.toString(QStringLiteral("HH:mm")), to.toString(QStringLiteral("HH:mm")))
                .toUtf8());
        settings.close();
        QProcessEnvironment environment = withoutABus();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        // One state folder for all rows, not cleared between them: a history written by one would
        // still be found by the later ones.
        const QString state = dir_.filePath(QStringLiteral("hours-state"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
        // As the service asks: a skip it would keep is kept there.
        const Answer answer = ask(environment, {}, { QStringLiteral("--scheduled") });
        QVERIFY(answer.normalExit);
        QCOMPARE(answer.exitCode, exitCode);
        QCOMPARE(answer.said,
                 exitCode == 0 ? QString() : QStringLiteral("Not now: outside your hours.\n"));
        // Holds for every row: within the hours there is no skip to keep, and outside them the
        // skip is left out although the service's option is given.
        QVERIFY(!QFile::exists(state + QStringLiteral("/pausa/history.sqlite")));
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("fake");
        QTest::addColumn<QString>("window"); // none, normal, fullscreen
        QTest::addColumn<QString>("bus"); // ours, none, silent
        QTest::addColumn<QString>("gnomeBanners"); // unset, on, off, no-schema
        QTest::addColumn<bool>("xAway");
        QTest::addColumn<bool>("wayland"); // WAYLAND_DISPLAY set
        QTest::addColumn<QString>("sessionType"); // XDG_SESSION_TYPE, empty: unset
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP, empty: unset
        QTest::addColumn<QString>("ignore"); // Ignore= under [Condition], empty: none
        QTest::addColumn<bool>("xwayland"); // an XWayland of this user's serves the X display
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        // The defaults describe a session in which nothing objects, so a row names only what
        // differs. Designated initializers must follow the order of the fields.
        struct Row
        {
            QStringList fake;
            QString window = QStringLiteral("none");
            QString bus = QStringLiteral("ours");
            QString gnomeBanners = QStringLiteral("unset");
            bool xAway = false;
            bool wayland = false;
            QString sessionType;
            QString language;
            QString desktop;
            QString ignore;
            bool xwayland = false;
        };
        // The values go in by position, so their order must be that of the columns above; a new
        // column needs its place in both and in the struct.
        const auto row = [](const char *tag, const Row &r, int exitCode, const QString &line) {
            QTest::newRow(tag) << r.fake << r.window << r.bus << r.gnomeBanners << r.xAway
                               << r.wayland << r.sessionType << r.language << r.desktop << r.ignore
                               << r.xwayland << exitCode << line;
        };
        const QString gnome = QStringLiteral("ubuntu:GNOME");
        const QString kde = QStringLiteral("KDE");
        const QString unnamed = QStringLiteral("Not now: a program keeps the screen on.");
        // The fields are what is held, who holds it, why, and the mode. A fifth field, "other",
        // makes the hold belong to another user.
        const QString idle
            = QStringLiteral("idle|LibreOffice Impress|A slide show is running|block");
        // source | state
        row("nothing to ask | no bus, no X server", { .bus = QStringLiteral("none") }, 0, {});
        row("every service | an empty bus", {}, 0, {});
        row("every service | all at ease",
            { .fake = { "--locked", "no", "--gnome-idle", "2000", "--screensaver-idle", "2000",
                        "--inhibited", "no", "--inhibitor-services" },
              .gnomeBanners = QStringLiteral("on"),
              .desktop = gnome },
            0, {});
        row("logind | the screen locked", { .fake = { "--locked", "yes" } }, Resting, Locked);
        // 600000 ms are exactly ten minutes and object; the next row, one millisecond less, does
        // not. The limit itself therefore counts as away.
        row("GNOME idle monitor | 10 minutes idle",
            { .fake = { "--gnome-idle", "600000" }, .desktop = gnome }, Resting, Away);
        row("GNOME idle monitor | 9 min 59 s idle",
            { .fake = { "--gnome-idle", "599999" }, .desktop = gnome }, 0, {});
        // The monitor gives the same answer as in the GNOME row, and only the desktop's name
        // differs, so the condition must leave this source out of other desktops.
        row("GNOME idle monitor | 10 minutes idle, in a KDE session",
            { .fake = { "--gnome-idle", "600000" }, .desktop = kde }, 0, {});
        row("ScreenSaver service | 10 minutes idle", { .fake = { "--screensaver-idle", "600000" } },
            Resting, Away);
        row("notification server | Inhibited", { .fake = { "--inhibited", "yes" } }, Busy,
            HeldBack);
        row("GNOME settings | banners off",
            { .gnomeBanners = QStringLiteral("off"), .desktop = gnome }, Busy, BannersOff);
        row("GNOME settings | banners on",
            { .gnomeBanners = QStringLiteral("on"), .desktop = gnome }, 0, {});
        row("GNOME settings | banners off, no GNOME schemas",
            { .gnomeBanners = QStringLiteral("no-schema"), .desktop = gnome }, 0, {});
        // Set once in GNOME, read in no other desktop.
        row("GNOME settings | banners off, in a KDE session",
            { .gnomeBanners = QStringLiteral("off"), .desktop = kde }, 0, {});
        row("GNOME settings | banners off, in a sway session",
            { .gnomeBanners = QStringLiteral("off"), .desktop = QStringLiteral("sway") }, 0, {});
        row("GNOME settings | banners off, no desktop named",
            { .gnomeBanners = QStringLiteral("off") }, 0, {});
        // Both sources object, and one line has to be chosen: the lock, which stands earlier in
        // the order of the sources.
        row("the screen locked and the user away | both",
            { .fake = { "--locked", "yes", "--gnome-idle", "900000" }, .desktop = gnome }, Resting,
            Locked);
        row("logind, in German | the screen locked",
            { .fake = { "--locked", "yes" }, .language = QStringLiteral("de_DE.UTF-8") }, Resting,
            QStringLiteral("Nicht jetzt: der Bildschirm ist gesperrt."));

        // Programs that keep the screen on.
        row("inhibitors | none held", { .fake = { "--inhibitor-services" } }, 0, {});
        row("logind inhibitors | an idle inhibitor", { .fake = { "--logind-inhibit", idle } }, Busy,
            SlideShow);
        row("logind inhibitors | idle among sleep", // "what" lists several kinds
            { .fake = { "--logind-inhibit", "sleep:idle|Firefox|Playing video|block" } }, Busy,
            QStringLiteral("Not now: Firefox keeps the screen on (Playing video)."));
        // logind lists every user's; another's film is no reason.
        row("logind inhibitors | another user's idle inhibitor",
            { .fake = { "--logind-inhibit", idle + QStringLiteral("|other") } }, 0, {});
        row("logind inhibitors | another user's, then this user's",
            { .fake = { "--logind-inhibit", "idle|Firefox|Playing video|block|other",
                        "--logind-inhibit", idle } },
            Busy, SlideShow);
        // The names are separated by commas, blanks around them do not matter, and neither does
        // case: "libreoffice impress" silences LibreOffice Impress.
        row("logind inhibitors | the holder named in Ignore=",
            { .fake = { "--logind-inhibit", idle },
              .ignore = QStringLiteral("Firefox, libreoffice impress") },
            0, {});
        // Ignoring a holder passes over that holder alone. The search must go on to the next one,
        // which here still objects.
        row("logind inhibitors | an ignored holder, then another",
            { .fake = { "--logind-inhibit", "idle|Firefox|Playing video|block", "--logind-inhibit",
                        idle },
              .ignore = QStringLiteral("Firefox") },
            Busy, SlideShow);
        row("logind inhibitors | idle, delay mode only",
            { .fake = { "--logind-inhibit", "idle|Firefox|Playing video|delay" } }, 0, {});
        row("logind inhibitors | sleep, shutdown and lid only",
            { .fake = { "--logind-inhibit", "sleep|NetworkManager|Checking connectivity|delay",
                        "--logind-inhibit", "shutdown|Unattended Upgrades|Upgrading|block",
                        "--logind-inhibit", "handle-lid-switch|GNOME Shell|Docked|block" } },
            0, {});
        row("logind inhibitors | an idle inhibitor with no name or reason",
            { .fake = { "--logind-inhibit", "idle|||block" } }, Busy,
            QStringLiteral("Not now: a program keeps the screen on."));
        // The direction marks, the line end and the bell are dropped, which leaves "Evilgpj.exe"
        // and 80 times x. The name is cut at 64 characters: "Evilgpj.exe" has 11, so 64 - 11 = 53
        // of the x remain. The mark in front of the reason goes too.
        row("logind inhibitors | a name with controls and overrides, too long",
            { .fake = { "--logind-inhibit",
                        QStringLiteral("idle|Evil\u202Egpj.exe\u2066\n\u0007%1|\u200Fwhy|block")
                            .arg(QString(80, u'x')) } },
            Busy,
            QStringLiteral("Not now: Evilgpj.exe%1 keeps the screen on (why).")
                .arg(QString(64 - 11, u'x')));
        row("GNOME session manager | an idle inhibitor",
            { .fake = { "--gnome-inhibit", "org.gnome.Totem|Playing a film|8" } }, Busy,
            QStringLiteral("Not now: org.gnome.Totem keeps the screen on (Playing a film)."));
        // The hold is known at once; its holder's name comes too late.
        row("GNOME session manager | a slow name",
            { .fake
              = { "--gnome-inhibit", "org.gnome.Totem|Playing a film|8", "--slow-names", "3000" } },
            Busy, unnamed);
        row("GNOME session manager | the holder named in Ignore=",
            { .fake = { "--gnome-inhibit", "org.gnome.Totem|Playing a film|8" },
              .ignore = QStringLiteral("org.gnome.Totem") },
            0, {});
        // The last field is a sum of flags. 8 keeps the session from going idle, as in the rows
        // above; 5 is 4 for suspend and 1 for log-out and has no 8 in it, so it does not object.
        row("GNOME session manager | suspend and log-out only",
            { .fake = { "--gnome-inhibit", "org.gnome.Software|Updating|5" } }, 0, {});
        // The first holder has only the flag 1 and must not end the search. The second has 12,
        // which is 8 + 4, so a comparison with exactly 8 would miss it.
        row("GNOME session manager | log-out first, then idle",
            { .fake = { "--gnome-inhibit", "org.gnome.Software|Updating|1", "--gnome-inhibit",
                        "org.gnome.Totem|Playing a film|12" } },
            Busy, QStringLiteral("Not now: org.gnome.Totem keeps the screen on (Playing a film)."));
        row("KDE power management | the screen kept on",
            { .fake = { "--kde-inhibit", "LibreOffice Impress|A slide show is running|4" },
              .desktop = kde },
            Busy, SlideShow);
        row("KDE power management | the screen kept on, in a GNOME session",
            { .fake = { "--kde-inhibit", "LibreOffice Impress|A slide show is running|4" },
              .desktop = gnome },
            0, {});
        row("KDE power management | the session kept up only",
            { .fake = { "--kde-inhibit", "Discover|Updating|1" }, .desktop = kde }, 0, {});
        // One of the two keeps the screen on, but the line expected names neither of them, so no
        // wrong program can be blamed.
        row("KDE power management | two holders, one for the screen",
            { .fake = { "--kde-inhibit", "Discover|Updating|1", "--kde-inhibit",
                        "Firefox|Playing video|4" },
              .desktop = kde },
            Busy, unnamed);
        row("KDE power management | a slow name",
            { .fake = { "--kde-inhibit", "Firefox|Playing video|4", "--slow-names", "3000" },
              .desktop = kde },
            Busy, unnamed);
        row("inhibitors, in German | an idle inhibitor",
            { .fake = { "--logind-inhibit", idle }, .language = QStringLiteral("de_DE.UTF-8") },
            Busy,
            QStringLiteral("Nicht jetzt: LibreOffice Impress hält den Bildschirm eingeschaltet (A "
                           "slide show is running)."));
        // The lock gives Resting and the slide show gives Busy. The lock has to win with its code
        // as well as its line, since the code decides when the service tries again.
        row("the screen locked during a slide show | both",
            { .fake = { "--locked", "yes", "--logind-inhibit", idle } }, Resting, Locked);

        // Every service here would object if it answered, so the code 0 can only come from none of
        // them being heard in time.
        row("every service | none ever answers",
            { .fake = { "--locked", "yes", "--gnome-idle", "900000", "--screensaver-idle", "900000",
                        "--inhibited", "yes", "--logind-inhibit", idle, "--gnome-inhibit",
                        "org.gnome.Totem|Playing a film|8", "--kde-inhibit",
                        "Firefox|Playing video|4", "--hang" } },
            0, {});
        row("the buses | a socket that never speaks", { .bus = QStringLiteral("silent") }, 0, {});

        // The X server.
        row("X11 | a normal window active", { .window = QStringLiteral("normal") }, 0, {});
        // From here on a tag that starts with X has a second use: answers() gives such rows the X
        // display even when they open no window.
        row("X11 | a full-screen window active", { .window = QStringLiteral("fullscreen") }, Busy,
            FullScreen);
        row("X11 | a full-screen window of a program in Ignore=",
            { .window = QStringLiteral("fullscreen"), .ignore = QStringLiteral("fakedesktop") }, 0,
            {});
        // Differs from the next row only in the running XWayland process. With it the full-screen
        // window is found, and without it the X server is left alone.
        row("XWayland | a full-screen window active",
            { .window = QStringLiteral("fullscreen"), .wayland = true, .xwayland = true }, Busy,
            FullScreen);
        // GNOME and sway start XWayland when a program first connects.
        row("XWayland | not running: the X server is not asked",
            { .window = QStringLiteral("fullscreen"), .wayland = true }, 0, {});
        row("X11 screen saver | input just now", {}, 0, {});
        row("X11 screen saver | 10 minutes without input", { .xAway = true }, Resting, Away);
        // In a Wayland session the X server sees only the input that goes to X windows, so ten
        // minutes without any there do not show that the user is away.
        row("XWayland screen saver | 10 minutes without X input",
            { .xAway = true, .wayland = true }, 0, {});
        row("XWayland screen saver | a Wayland session by its type",
            { .xAway = true, .sessionType = QStringLiteral("wayland") }, 0, {});
        row("XWayland screen saver | a Wayland session by logind",
            { .fake = { "--session-type", "wayland" }, .xAway = true }, 0, {});
        // The session's type outweighs the Wayland display that is named as well, so the X
        // server's idle time is believed again.
        row("X11 screen saver | an X11 session by its type, a Wayland display named",
            { .xAway = true, .wayland = true, .sessionType = QStringLiteral("x11") }, Resting,
            Away);
    }
    void answers()
    {
        QFETCH(QStringList, fake);
        QFETCH(QString, window);
        QFETCH(QString, bus);
        QFETCH(QString, gnomeBanners);
        QFETCH(bool, xAway);
        QFETCH(bool, wayland);
        QFETCH(QString, sessionType);
        QFETCH(QString, language);
        QFETCH(QString, desktop);
        QFETCH(QString, ignore);
        QFETCH(bool, xwayland);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        // Rows about the screen saver open no window and are known only by their tag, so renaming
        // such a row takes the X display away from it.
        const bool usesX = window != QLatin1String("none")
            || QByteArray(QTest::currentDataTag()).startsWith("X");
        if (usesX && display_.isEmpty())
            QSKIP("no Xvfb or faketime here");

        QProcess fakeDesktop;
        // The window is one more option for the fake desktop, so a row with a window starts a fake
        // even when it asks for no service.
        if (window != QLatin1String("none"))
            fake << QStringLiteral("--window") << window;
        if (!fake.isEmpty())
            QVERIFY2(startFake(fakeDesktop, fake, window != QLatin1String("none")),
                     "the fake desktop did not start");
        const auto stopFake = qScopeGuard([&] { stop(fakeDesktop); });

        // A socket that takes connections and never says a word.
        QLocalServer silent;
        if (bus == QLatin1String("silent"))
            QVERIFY(silent.listen(dir_.filePath(QStringLiteral("silent"))));

        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), dir_.path());
        const QString address = bus == QLatin1String("ours") ? busAddress_
            : bus == QLatin1String("silent")
            ? QStringLiteral("unix:path=") + silent.fullServerName()
            : QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("no-bus"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        // Rows that do not use the X server get no DISPLAY, and ask() then gives them the Wayland
        // display that answers.
        if (usesX)
            environment.insert(QStringLiteral("DISPLAY"), display_);
        // Without it no language is set at all, and the condition speaks English.
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANG"), language);
        if (wayland)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        if (!sessionType.isEmpty())
            environment.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
        if (!desktop.isEmpty())
            environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        // GNOME's settings from a key file of this row's own, and Pausa's.
        const QString config = dir_.filePath(QStringLiteral("config-") + QTest::currentDataTag());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        if (!ignore.isEmpty()) {
            QDir().mkpath(config + QStringLiteral("/Pausa"));
            QFile settings(config + QStringLiteral("/Pausa/Pausa.ini"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            // The file is closed, and with that written out, at the end of this block, well before
            // the condition reads it.
            settings.write("[Condition]\nIgnore=" + ignore.toUtf8() + '\n');
        }
        // What an XWayland looks like among the processes: its name, and
        // the display among its arguments; the test's X server serves it.
        QProcess xwaylandProcess;
        const auto stopXwayland = qScopeGuard([&] { stop(xwaylandProcess); });
        if (xwayland) {
            // The file's name matters: a script started directly is listed under its own name, so
            // this process appears as Xwayland. The script ignores its arguments, which are there
            // to be read from the list of processes.
            const QString stand = dir_.filePath(QStringLiteral("Xwayland"));
            QFile script(stand);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Sleeping 60 seconds outlasts the condition by far. The sleep is a child of the
            // shell, and stop() kills it along with the shell.
            script.write("#!/bin/sh\nsleep 60\n");
            // The script must be closed before it is run: its text may still be in the buffer, and
            // Linux refuses to execute a file that is open for writing.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            xwaylandProcess.start(stand, { display_, QStringLiteral("-rootless") });
            QVERIFY(xwaylandProcess.waitForStarted(5000));
        }
        // With this backend GSettings reads a plain file below XDG_CONFIG_HOME, so the row's own
        // file decides and the tester's desktop settings are neither read nor changed.
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        if (gnomeBanners == QLatin1String("no-schema"))
            environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                               dir_.filePath(QStringLiteral("none")));
        // The row without schemas also gets here and writes "false", so the banners are off in its
        // file. That it still does not object shows that the missing schemas are what counts.
        if (gnomeBanners != QLatin1String("unset")) {
            QDir().mkpath(config + QStringLiteral("/glib-2.0/settings"));
            QFile keyFile(config + QStringLiteral("/glib-2.0/settings/keyfile"));
            QVERIFY(keyFile.open(QIODevice::WriteOnly));
            keyFile.write("[org/gnome/desktop/notifications]\nshow-banners=");
            keyFile.write(gnomeBanners == QLatin1String("on") ? "true\n" : "false\n");
        }

        if (usesX) {
            // The pointer moves in every row that uses the X server, since rows before it may have
            // left the fast clock many minutes without input. For a row that is away, the idle
            // time then starts from a known moment.
            touchX();
            // 1.2 real seconds are 1.2 × 600 = 720 seconds on the X server, twelve minutes, which
            // leaves a margin above the ten that count as away.
            if (xAway)
                QTest::qWait(1200); // ten minutes on the X server's clock
        }
        // The silent socket's connections wait in its backlog, taken and
        // never answered.
        const Answer answer = ask(environment);
        const QString said = answer.said;
        const qint64 took = answer.tookMs;
        QVERIFY(answer.normalExit);
        QCOMPARE(answer.exitCode, exitCode);
        // Of the idle time on the sped-up X server, only that it is ten
        // minutes or a little more is known.
        QString expected = QRegularExpression::escape(line);
        // The line is already escaped at this point, the blank included, so the text searched for
        // must be escaped in the same way or it would not be found. The result accepts 10 to 19
        // minutes, which leaves room for a slow start of the condition.
        if (xAway)
            expected.replace(QRegularExpression::escape(QStringLiteral("10 minutes")),
                             QStringLiteral("1[0-9]")
                                 + QRegularExpression::escape(QStringLiteral(" minutes")));
        // The pattern has to match all of stderr, line end included. For a row without a line it
        // is empty and matches only when nothing was said.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                        line.isEmpty() ? QString() : expected + u'\n'))
                     .match(said)
                     .hasMatch(),
                 qPrintable(said));
        QVERIFY2(took < BoundMs, qPrintable(QString::number(took)));
    }
};

// The test itself runs without a window system; its windows belong to the fake desktop, a process
// of its own. So it also starts where there is no display.
QTEST_GUILESS_MAIN(TestCondition)
#include "history.h"
#include "historydatabase.h"
#include "tst_condition.moc"

// Whether a break may come now: the condition program run against a fake
// desktop on a private bus, and against windows and input on an X server
// of its own with a window manager. Each row gives the exit code and the
// line; missing or silent sources object to nothing, within the bound.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Locked = QStringLiteral("Not now: the screen is locked.");
const QString Away
    = QStringLiteral("Not now: nobody has used the computer for 10 minutes, as long as a break.");
const QString BannersOff
    = QStringLiteral("Not now: do not disturb is on (notification banners are off).");
const QString HeldBack
    = QStringLiteral("Not now: do not disturb is on (notifications are held back).");
const QString FullScreen
    = QStringLiteral("Not now: the active window fills the screen (fakedesktop).");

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

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

} // namespace

class TestCondition : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess bus_;
    QString busAddress_;
    QProcess xServer_;
    QProcess windowManager_;
    QString display_;

    // The fake desktop with the given options, ready.
    bool startFake(QProcess &fake, const QStringList &options, bool onX)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           onX ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DISPLAY"), display_);
        fake.setProcessEnvironment(environment);
        fake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        fake.start(QStringLiteral(FAKE_DESKTOP), options);
        while (fake.waitForReadyRead(10000)) {
            if (fake.readAll().contains("ready"))
                return true;
        }
        return false;
    }

    // Moves the X pointer: the user is at the desk.
    void touchX()
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        xdotool.setProcessEnvironment(environment);
        xdotool.start(QStringLiteral("xdotool"),
                      { QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                        QStringLiteral("1"), QStringLiteral("1") });
        QVERIFY(xdotool.waitForFinished(5000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile configuration(dir_.filePath(QStringLiteral("bus.conf")));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(BusConfiguration);
        configuration.close();
        bus_.start(QStringLiteral("dbus-daemon"),
                   { QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                     QStringLiteral("--config-file=") + configuration.fileName() });
        QVERIFY2(bus_.waitForReadyRead(10000), "dbus-daemon did not start");
        busAddress_ = QString::fromUtf8(bus_.readLine()).trimmed();
        QVERIFY(!busAddress_.isEmpty());

        // An X server whose clock runs 600 times fast, so that ten minutes
        // without input pass in one second; a window manager on it.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("faketime")).isEmpty())
            return;
        xServer_.start(QStringLiteral("faketime"),
                       { QStringLiteral("-f"), QStringLiteral("+0 x600"), QStringLiteral("Xvfb"),
                         QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp") });
        QVERIFY2(xServer_.waitForReadyRead(10000), "Xvfb did not start");
        display_ = QStringLiteral(":") + QString::fromUtf8(xServer_.readLine()).trimmed();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        windowManager_.setProcessEnvironment(environment);
        windowManager_.start(QStringLiteral("openbox"), QStringList());
        QTest::qWait(500);
    }
    void cleanupTestCase()
    {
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
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir_.filePath(QStringLiteral("open")));
        pausa.setProcessEnvironment(environment);
        pausa.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        pausa.start(QFileInfo(QStringLiteral(PAUSA_CONDITION)).path() + QStringLiteral("/pausa"),
                    QStringList());
        QVERIFY(pausa.waitForStarted(10000));
        const auto stopPausa = qScopeGuard([&] { stop(pausa); });

        QProcessEnvironment bare;
        bare.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                    QStringLiteral("unix:path=/nonexistent"));
        bare.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                    QStringLiteral("unix:path=/nonexistent"));
        QProcess condition;
        condition.setProcessEnvironment(bare);
        condition.start(QStringLiteral(PAUSA_CONDITION), QStringList());
        QVERIFY(condition.waitForFinished(10000));
        QCOMPARE(condition.exitCode(), 1);
        QCOMPARE(condition.readAllStandardError(), QByteArray("Not now: Pausa is already open.\n"));

        stop(pausa);
        condition.start(QStringLiteral(PAUSA_CONDITION), QStringList());
        QVERIFY(condition.waitForFinished(10000));
        QCOMPARE(condition.exitCode(), 0);
        QCOMPARE(condition.readAllStandardError(), QByteArray());
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("fake");
        QTest::addColumn<QString>("window"); // none, normal, fullscreen
        QTest::addColumn<QString>("bus"); // ours, none, silent
        QTest::addColumn<QString>("gnomeBanners"); // unset, on, off, no-schema
        QTest::addColumn<bool>("xAway");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        const QStringList none;
        // source | state
        QTest::newRow("nothing to ask | no bus, no X server")
            << none << "none"
            << "none"
            << "unset" << false << false << "" << 0 << "";
        QTest::newRow("every service | an empty bus") << none << "none"
                                                      << "ours"
                                                      << "unset" << false << false << "" << 0 << "";
        QTest::newRow("every service | all at ease")
            << QStringList{ "--locked",           "no",   "--gnome-idle", "2000",
                            "--screensaver-idle", "2000", "--inhibited",  "no" }
            << "none"
            << "ours"
            << "on" << false << false << "" << 0 << "";
        QTest::newRow("logind | the screen locked")
            << QStringList{ "--locked", "yes" } << "none"
            << "ours"
            << "unset" << false << false << "" << 1 << Locked;
        QTest::newRow("GNOME idle monitor | 10 minutes idle")
            << QStringList{ "--gnome-idle", "600000" } << "none"
            << "ours"
            << "unset" << false << false << "" << 1 << Away;
        QTest::newRow("GNOME idle monitor | 9 min 59 s idle")
            << QStringList{ "--gnome-idle", "599999" } << "none"
            << "ours"
            << "unset" << false << false << "" << 0 << "";
        QTest::newRow("ScreenSaver service | 10 minutes idle")
            << QStringList{ "--screensaver-idle", "600000" } << "none"
            << "ours"
            << "unset" << false << false << "" << 1 << Away;
        QTest::newRow("notification server | Inhibited")
            << QStringList{ "--inhibited", "yes" } << "none"
            << "ours"
            << "unset" << false << false << "" << 1 << HeldBack;
        QTest::newRow("GNOME settings | banners off")
            << none << "none"
            << "ours"
            << "off" << false << false << "" << 1 << BannersOff;
        QTest::newRow("GNOME settings | banners on") << none << "none"
                                                     << "ours"
                                                     << "on" << false << false << "" << 0 << "";
        QTest::newRow("GNOME settings | banners off, no GNOME schemas")
            << none << "none"
            << "ours"
            << "no-schema" << false << false << "" << 0 << "";
        QTest::newRow("the screen locked and the user away | both")
            << QStringList{ "--locked", "yes", "--gnome-idle", "900000" } << "none"
            << "ours"
            << "unset" << false << false << "" << 1 << Locked;
        QTest::newRow("logind, in German | the screen locked")
            << QStringList{ "--locked", "yes" } << "none"
            << "ours"
            << "unset" << false << false << "de_DE.UTF-8" << 1
            << "Nicht jetzt: der Bildschirm ist gesperrt.";
        QTest::newRow("every service | none ever answers")
            << QStringList{ "--locked",
                            "yes",
                            "--gnome-idle",
                            "900000",
                            "--screensaver-idle",
                            "900000",
                            "--inhibited",
                            "yes",
                            "--hang" }
            << "none"
            << "ours"
            << "unset" << false << false << "" << 0 << "";
        QTest::newRow("the buses | a socket that never speaks")
            << none << "none"
            << "silent"
            << "unset" << false << false << "" << 0 << "";
        QTest::newRow("X11 | a normal window active") << none << "normal"
                                                      << "ours"
                                                      << "unset" << false << false << "" << 0 << "";
        QTest::newRow("X11 | a full-screen window active")
            << none << "fullscreen"
            << "ours"
            << "unset" << false << false << "" << 1 << FullScreen;
        QTest::newRow("XWayland | a full-screen window active")
            << none << "fullscreen"
            << "ours"
            << "unset" << false << true << "" << 1 << FullScreen;
        QTest::newRow("X11 screen saver | input just now")
            << none << "none"
            << "ours"
            << "unset" << false << false << "" << 0 << "";
        QTest::newRow("X11 screen saver | 10 minutes without input")
            << none << "none"
            << "ours"
            << "unset" << true << false << "" << 1 << Away;
        QTest::newRow("XWayland screen saver | 10 minutes without X input")
            << none << "none"
            << "ours"
            << "unset" << true << true << "" << 0 << "";
    }
    void answers()
    {
        QFETCH(QStringList, fake);
        QFETCH(QString, window);
        QFETCH(QString, bus);
        QFETCH(QString, gnomeBanners);
        QFETCH(bool, xAway);
        QFETCH(bool, wayland);
        QFETCH(QString, language);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        const bool usesX = window != QLatin1String("none")
            || QByteArray(QTest::currentDataTag()).startsWith("X");
        if (usesX && display_.isEmpty())
            QSKIP("no Xvfb or faketime here");

        QProcess fakeDesktop;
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
        if (usesX)
            environment.insert(QStringLiteral("DISPLAY"), display_);
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANG"), language);
        if (wayland)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-none"));
        // GNOME's settings from a key file of this row's own.
        const QString config = dir_.filePath(QStringLiteral("config-") + QTest::currentDataTag());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        if (gnomeBanners == QLatin1String("no-schema"))
            environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                               dir_.filePath(QStringLiteral("none")));
        if (gnomeBanners != QLatin1String("unset")) {
            QDir().mkpath(config + QStringLiteral("/glib-2.0/settings"));
            QFile keyFile(config + QStringLiteral("/glib-2.0/settings/keyfile"));
            QVERIFY(keyFile.open(QIODevice::WriteOnly));
            keyFile.write("[org/gnome/desktop/notifications]\nshow-banners=");
            keyFile.write(gnomeBanners == QLatin1String("on") ? "true\n" : "false\n");
        }

        if (usesX) {
            touchX();
            if (xAway)
                QTest::qWait(1200); // ten minutes on the X server's clock
        }
        QProcess condition;
        condition.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        condition.start(QStringLiteral(PAUSA_CONDITION), QStringList());
        // The silent socket's connections wait in its backlog, taken and
        // never answered.
        QVERIFY(condition.waitForFinished(10000));
        const qint64 took = clock.elapsed();

        const QString said = QString::fromUtf8(condition.readAllStandardError());
        qInfo().noquote() << QStringLiteral("| %1 | exit %2 | %3 | %4 ms |")
                                 .arg(QString::fromUtf8(QTest::currentDataTag()))
                                 .arg(condition.exitCode())
                                 .arg(said.trimmed().isEmpty() ? QStringLiteral("(nothing)")
                                                               : said.trimmed())
                                 .arg(took);
        QCOMPARE(condition.exitStatus(), QProcess::NormalExit);
        QCOMPARE(condition.exitCode(), exitCode);
        // Of the idle time on the sped-up X server, only that it is ten
        // minutes or a little more is known.
        QString expected = QRegularExpression::escape(line);
        if (xAway)
            expected.replace(QRegularExpression::escape(QStringLiteral("10 minutes")),
                             QStringLiteral("1[0-9]")
                                 + QRegularExpression::escape(QStringLiteral(" minutes")));
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                        line.isEmpty() ? QString() : expected + u'\n'))
                     .match(said)
                     .hasMatch(),
                 qPrintable(said));
        QVERIFY2(took < BoundMs, qPrintable(QString::number(took)));
    }
};

QTEST_GUILESS_MAIN(TestCondition)
#include "tst_condition.moc"

// A desktop's services as a test wants them, on the bus of
// DBUS_SESSION_BUS_ADDRESS: logind's session with its lock, GNOME's idle
// monitor, the ScreenSaver service and a notification server, each only
// when asked for; and a window, normal or full screen, on the X server of
// DISPLAY. "ready" on stdout once everything is in place.
//
//   fakedesktop [--locked yes|no] [--gnome-idle MS] [--screensaver-idle MS]
//               [--inhibited yes|no] [--window normal|fullscreen] [--hang]
//
// --hang: the names are taken, and no question is ever answered.

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

class FakeSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    bool locked = false;
    bool lockedHint() const { return locked; }
};

class FakeIdleMonitor : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    quint64 idle = 0;
public slots:
    quint64 GetIdletime() { return idle; }
};

class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    uint idle = 0;
public slots:
    uint GetSessionIdleTime() { return idle; }
};

class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ inhibited)
public:
    bool held = false;
    bool inhibited() const { return held; }
};

namespace {

bool offer(QObject *object, const QString &service, const QString &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.registerObject(
               path, object, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
        && bus.registerService(service);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fakedesktop"));
    QCommandLineParser parser;
    const QCommandLineOption locked(QStringLiteral("locked"), {}, QStringLiteral("yes|no"));
    const QCommandLineOption gnomeIdle(QStringLiteral("gnome-idle"), {}, QStringLiteral("ms"));
    const QCommandLineOption screenSaverIdle(QStringLiteral("screensaver-idle"), {},
                                             QStringLiteral("ms"));
    const QCommandLineOption inhibited(QStringLiteral("inhibited"), {}, QStringLiteral("yes|no"));
    const QCommandLineOption window(QStringLiteral("window"), {}, QStringLiteral("kind"));
    const QCommandLineOption hang(QStringLiteral("hang"));
    parser.addOptions({ locked, gnomeIdle, screenSaverIdle, inhibited, window, hang });
    parser.process(application);

    FakeSession session;
    FakeIdleMonitor idleMonitor;
    FakeScreenSaver screenSaver;
    FakeNotifications notifications;
    bool offered = true;
    if (parser.isSet(locked)) {
        session.locked = parser.value(locked) == QLatin1String("yes");
        offered &= offer(&session, QStringLiteral("org.freedesktop.login1"),
                         QStringLiteral("/org/freedesktop/login1/session/auto"));
    }
    if (parser.isSet(gnomeIdle)) {
        idleMonitor.idle = parser.value(gnomeIdle).toULongLong();
        offered &= offer(&idleMonitor, QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                         QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"));
    }
    if (parser.isSet(screenSaverIdle)) {
        screenSaver.idle = parser.value(screenSaverIdle).toUInt();
        offered &= offer(&screenSaver, QStringLiteral("org.freedesktop.ScreenSaver"),
                         QStringLiteral("/org/freedesktop/ScreenSaver"));
    }
    if (parser.isSet(inhibited)) {
        notifications.held = parser.value(inhibited) == QLatin1String("yes");
        offered &= offer(&notifications, QStringLiteral("org.freedesktop.Notifications"),
                         QStringLiteral("/org/freedesktop/Notifications"));
    }
    if (!offered) {
        std::fprintf(stderr, "fakedesktop: a name could not be taken on the bus\n");
        return 1;
    }

    QWidget shown;
    if (parser.isSet(window)) {
        shown.setWindowTitle(QStringLiteral("A window"));
        shown.resize(320, 200);
        if (parser.value(window) == QLatin1String("fullscreen"))
            shown.showFullScreen();
        else
            shown.show();
    }
    QTimer::singleShot(0, [&] {
        if (parser.isSet(window)) {
            // Until the window manager has made it the active window.
            shown.activateWindow();
            for (int i = 0; i < 100 && !shown.isActiveWindow(); ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        std::printf("ready\n");
        std::fflush(stdout);
        if (parser.isSet(hang))
            for (;;)
                ::pause();
    });
    return application.exec();
}

#include "fakedesktop.moc"

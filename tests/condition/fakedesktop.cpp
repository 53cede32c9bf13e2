// A desktop's services as a test wants them, on the bus of
// DBUS_SESSION_BUS_ADDRESS: logind's session with its lock and type and its
// inhibitors, GNOME's idle monitor and session manager, KDE's power
// management, the ScreenSaver service and a notification server, each only
// when asked for; and a window, normal or full screen, on the X server of
// DISPLAY. "ready" on stdout once everything is in place.
//
//   fakedesktop [--locked yes|no] [--session-type TYPE] [--gnome-idle MS]
//               [--screensaver-idle MS] [--inhibited yes|no]
//               [--logind-inhibit 'WHAT|WHO|WHY|MODE[|other]']...
//               [--gnome-inhibit 'APP|REASON|FLAGS']...
//               [--kde-inhibit 'APP|REASON|POLICIES']... [--inhibitor-services]
//               [--window normal|fullscreen] [--slow-names MS] [--hang]
//
// A logind inhibitor is this user's, or, with "other", another user's.
// --slow-names: GNOME's holders' names, and KDE's list of holders, are
// given only after MS milliseconds.
// --inhibitor-services: logind's, GNOME's and KDE's, holding nothing.
// --hang: the names are taken, and no question is ever answered.

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

// Plays a desktop's D-Bus services to a program under test, with every answer fixed by the command
// line. The small objects hold plain public data that main fills from the options, and Qt exports
// their slots and properties under the interface named in Q_CLASSINFO. An object is filled first
// and offered on the session bus after, so a caller who finds the name finds its data too. The
// window, if asked for, comes next, and "ready" is printed from inside the event loop. Slots run
// in the main thread alone, so one that sleeps, or the endless pause of --hang, holds up the
// others as well.
class FakeSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
    Q_PROPERTY(QString Type READ type)
public:
    bool locked = false;
    // A session offered for --locked alone still states a type, since both properties are exported
    // together.
    QString sessionType = QStringLiteral("x11");
    bool lockedHint() const { return locked; }
    QString type() const { return sessionType; }
};

// logind's record of an inhibitor: what, who, why, mode, uid, pid.
struct LogindInhibitor
{
    QString what, who, why, mode;
    uint uid = 0, pid = 0;
};
// Lets Qt's meta-type system carry the struct. main then registers it, and the list of it, with
// D-Bus, which ties the two stream operators below to the type.
Q_DECLARE_METATYPE(LogindInhibitor)

QDBusArgument &operator<<(QDBusArgument &argument, const LogindInhibitor &inhibitor)
{
    // The order and types of the fields give the signature on the bus: four strings and two
    // unsigned integers, (ssssuu), so the list is a(ssssuu) as logind's own. Moving a field, or
    // changing its type, changes what a caller has to decode.
    argument.beginStructure();
    argument << inhibitor.what << inhibitor.who << inhibitor.why << inhibitor.mode << inhibitor.uid
             << inhibitor.pid;
    argument.endStructure();
    return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, LogindInhibitor &inhibitor)
{
    // Registration takes a reader as well as a writer, though the slots here only send these
    // records. The order has to mirror the writer's.
    argument.beginStructure();
    argument >> inhibitor.what >> inhibitor.who >> inhibitor.why >> inhibitor.mode >> inhibitor.uid
        >> inhibitor.pid;
    argument.endStructure();
    return argument;
}

class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QList<LogindInhibitor> inhibitors;
public slots:
    // Gives the whole list, whoever the holder and whatever the kind or mode; choosing among the
    // records is left to the caller.
    QList<LogindInhibitor> ListInhibitors() { return inhibitors; }
};

// A program's hold as KDE lists it: the application and its reason; the
// policies it holds are kept for HasInhibition.
struct KdeInhibition
{
    QString application, reason;
    // A bit mask, compared bit by bit in HasInhibition.
    uint policies = 0;
};
Q_DECLARE_METATYPE(KdeInhibition)

QDBusArgument &operator<<(QDBusArgument &argument, const KdeInhibition &inhibition)
{
    argument.beginStructure();
    // Only the two strings go out, as (ss). A caller learns from the list who holds something, but
    // not which policy, so with two holders it cannot tell which of them answers to a given mask.
    argument << inhibition.application << inhibition.reason;
    argument.endStructure();
    return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, KdeInhibition &inhibition)
{
    argument.beginStructure();
    argument >> inhibition.application >> inhibition.reason;
    argument.endStructure();
    return argument;
}

class FakePolicyAgent : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.Solid.PowerManagement.PolicyAgent")
public:
    QList<KdeInhibition> inhibitions;
    // How long ListInhibitions sleeps before it answers, from --slow-names; 0 answers at once.
    ulong namingMs = 0;
public slots:
    bool HasInhibition(uint policies)
    {
        // True when a holder's mask shares at least one bit with the mask asked for: holders of 1
        // and 4 give true for 4 and for 5, and false for 2. With no holders the answer is false,
        // as any_of is over an empty range.
        return std::any_of(inhibitions.cbegin(), inhibitions.cend(),
                           [policies](const KdeInhibition &i) { return i.policies & policies; });
    }
    QList<KdeInhibition> ListInhibitions()
    {
        // Blocks the thread that runs the slots, so calls that arrive meanwhile wait too.
        // HasInhibition does not sleep, so a caller who asks it first knows of the hold before the
        // names come.
        QThread::msleep(namingMs);
        return inhibitions;
    }
};

class FakeGnomeInhibitor : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager.Inhibitor")
public:
    QString application, reason;
    uint flags = 0;
    ulong namingMs = 0;
public slots:
    QString GetAppId()
    {
        // The name and the reason each sleep, so asking for one after the other takes twice the
        // time. GetFlags answers at once, which lets the kind of hold be known before its holder.
        QThread::msleep(namingMs);
        return application;
    }
    QString GetReason()
    {
        QThread::msleep(namingMs);
        return reason;
    }
    uint GetFlags() { return flags; }
};

class FakeSessionManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")
public:
    // Borrowed pointers: main's vector of unique_ptr owns the objects and keeps them while the
    // event loop runs.
    QList<FakeGnomeInhibitor *> inhibitors;
public slots:
    bool IsInhibited(uint flags)
    {
        // The same bit test as KDE's: a holder with flags 12, that is 8 and 4, answers to 8, and
        // one with 5, that is 4 and 1, does not.
        return std::any_of(inhibitors.cbegin(), inhibitors.cend(),
                           [flags](const FakeGnomeInhibitor *i) { return i->flags & flags; });
    }
    QList<QDBusObjectPath> GetInhibitors()
    {
        // The paths are built from positions in the list and not stored, so main has to register
        // each holder under the same number: the third one is Inhibitor2 in both places.
        QList<QDBusObjectPath> paths;
        for (int i = 0; i < inhibitors.size(); ++i)
            paths.append(
                QDBusObjectPath(QStringLiteral("/org/gnome/SessionManager/Inhibitor%1").arg(i)));
        return paths;
    }
};

class FakeIdleMonitor : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    // Milliseconds as an unsigned 64-bit number, where the ScreenSaver service below replies with
    // 32 bits; the width is part of the reply's type. The value stands still while the program
    // runs, so one just under a limit stays under it.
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
    // Reached as the Inhibited property, through the bus's standard Properties interface, and not
    // through a slot.
    bool held = false;
    bool inhibited() const { return held; }
};

namespace {

bool offer(QObject *object, const QString &service, const QString &path)
{
    // The object goes in before the name is requested, so nobody who sees the name appear finds
    // its path empty. A path that cannot be registered ends it there, and the name is not asked
    // for. logind's session and manager are two paths under one service, so with both wanted the
    // same name is requested twice.
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.registerObject(
               path, object, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
        && bus.registerService(service);
}

// FIELD|FIELD|...: the fields of one option's value, as many as asked for.
QStringList fieldsOf(const QString &value, int count)
{
    // Empty fields are kept: "idle|||block" gives four, the second and third empty. Missing ones
    // are added as empty strings, so the callers may use at() up to count - 1 without a check;
    // fields beyond the count are left in and not read.
    QStringList fields = value.split(u'|');
    while (fields.size() < count)
        fields.append(QString());
    return fields;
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
    const QCommandLineOption sessionType(QStringLiteral("session-type"), {},
                                         QStringLiteral("type"));
    const QCommandLineOption logindInhibit(QStringLiteral("logind-inhibit"), {},
                                           QStringLiteral("what|who|why|mode"));
    const QCommandLineOption gnomeInhibit(QStringLiteral("gnome-inhibit"), {},
                                          QStringLiteral("app|reason|flags"));
    const QCommandLineOption kdeInhibit(QStringLiteral("kde-inhibit"), {},
                                        QStringLiteral("app|reason|policies"));
    const QCommandLineOption inhibitorServices(QStringLiteral("inhibitor-services"));
    const QCommandLineOption slowNames(QStringLiteral("slow-names"), {}, QStringLiteral("ms"));
    parser.addOptions({ locked, gnomeIdle, screenSaverIdle, inhibited, window, hang, sessionType,
                        logindInhibit, gnomeInhibit, kdeInhibit, inhibitorServices, slowNames });
    // Ends the program by itself on an unknown option, so a misspelt one gives no "ready" and not
    // a desktop lacking a service.
    parser.process(application);
    // Done before any object is offered, since a slot whose return type has no D-Bus signature
    // cannot be answered. The list types are registered too, as it is lists that the slots return.
    qDBusRegisterMetaType<LogindInhibitor>();
    qDBusRegisterMetaType<QList<LogindInhibitor>>();
    qDBusRegisterMetaType<KdeInhibition>();
    qDBusRegisterMetaType<QList<KdeInhibition>>();

    FakeSession session;
    FakeIdleMonitor idleMonitor;
    FakeScreenSaver screenSaver;
    FakeNotifications notifications;
    FakeLogind logind;
    FakePolicyAgent policyAgent;
    FakeSessionManager sessionManager;
    // Owns the holders through pointers, so that when the vector grows only the pointers move: the
    // bus connection and sessionManager both keep the objects' addresses.
    std::vector<std::unique_ptr<FakeGnomeInhibitor>> gnomeInhibitors;
    // Without --slow-names the value is empty and converts to 0, no delay.
    const ulong namingMs = parser.value(slowNames).toULong();
    policyAgent.namingMs = namingMs;
    // Gathered with &=, which does not stop at a failure: the remaining services are still tried,
    // and one that failed is enough to end the program before "ready".
    bool offered = true;
    if (parser.isSet(locked) || parser.isSet(sessionType)) {
        // With --session-type alone the value of --locked is empty, which is not "yes", so the
        // session counts as unlocked.
        session.locked = parser.value(locked) == QLatin1String("yes");
        if (parser.isSet(sessionType))
            session.sessionType = parser.value(sessionType);
        offered &= offer(&session, QStringLiteral("org.freedesktop.login1"),
                         QStringLiteral("/org/freedesktop/login1/session/auto"));
    }
    // With --inhibitor-services alone the three loops below have no values to go through: the
    // services exist and list nothing, which is another case than a service missing from the bus.
    const bool allInhibitors = parser.isSet(inhibitorServices);
    if (allInhibitors || parser.isSet(logindInhibit)) {
        for (const QString &value : parser.values(logindInhibit)) {
            const QStringList f = fieldsOf(value, 5);
            const uint user = ::getuid();
            // "other" adds one to this process's user id, so under user 1000 the record says 1001.
            // An absent fifth field is empty after fieldsOf, and means this user.
            logind.inhibitors.append({ f.at(0), f.at(1), f.at(2), f.at(3),
                                       f.at(4) == QLatin1String("other") ? user + 1 : user, 4242 });
        }
        offered &= offer(&logind, QStringLiteral("org.freedesktop.login1"),
                         QStringLiteral("/org/freedesktop/login1"));
    }
    if (allInhibitors || parser.isSet(gnomeInhibit)) {
        for (const QString &value : parser.values(gnomeInhibit)) {
            const QStringList f = fieldsOf(value, 3);
            auto inhibitor = std::make_unique<FakeGnomeInhibitor>();
            inhibitor->application = f.at(0);
            inhibitor->reason = f.at(1);
            // Text that is not a number becomes 0, and a holder without flags matches no question.
            inhibitor->flags = f.at(2).toUInt();
            inhibitor->namingMs = namingMs;
            // Registered while the vector still counts only the holders before this one, so the
            // first is Inhibitor0, the number GetInhibitors gives it.
            offered &= QDBusConnection::sessionBus().registerObject(
                QStringLiteral("/org/gnome/SessionManager/Inhibitor%1").arg(gnomeInhibitors.size()),
                inhibitor.get(), QDBusConnection::ExportAllSlots);
            sessionManager.inhibitors.append(inhibitor.get());
            gnomeInhibitors.push_back(std::move(inhibitor));
        }
        offered &= offer(&sessionManager, QStringLiteral("org.gnome.SessionManager"),
                         QStringLiteral("/org/gnome/SessionManager"));
    }
    if (allInhibitors || parser.isSet(kdeInhibit)) {
        for (const QString &value : parser.values(kdeInhibit)) {
            const QStringList f = fieldsOf(value, 3);
            policyAgent.inhibitions.append({ f.at(0), f.at(1), f.at(2).toUInt() });
        }
        offered &= offer(&policyAgent, QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
                         QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"));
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
    // Leaving before "ready" lets the starter see the program end, and not go on to ask services
    // that are not there.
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
    // A zero timeout puts this off until exec() has the event loop running, the loop that also
    // delivers the calls to the slots.
    QTimer::singleShot(0, [&] {
        if (parser.isSet(window)) {
            // Until the window manager has made it the active window.
            shown.activateWindow();
            // The count bounds the wait: after 100 rounds "ready" is printed even if the window
            // never became active.
            for (int i = 0; i < 100 && !shown.isActiveWindow(); ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        std::printf("ready\n");
        // Output into a pipe is buffered; without the flush the line would stay in this process
        // while it runs on, and the reader would wait in vain.
        std::fflush(stdout);
        // Never returns to the event loop, so the names stay taken while no slot runs again: a
        // caller finds a service that is there and silent. pause() comes back after a handled
        // signal, hence the loop around it.
        if (parser.isSet(hang))
            for (;;)
                ::pause();
    });
    return application.exec();
}

#include "fakedesktop.moc"

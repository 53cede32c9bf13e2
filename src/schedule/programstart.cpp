/*
 * Launches a program as a detached process first, then asks the systemd user manager over the
 * session bus to move that process into a transient scope of its own. The structs and their stream
 * operators exist to give the request's arguments their D-Bus shape, and they have to be
 * registered before the message is built. The launch alone decides success: once the program runs,
 * a bus problem is never thrown to the caller.
 */
#include "programstart.h"

#include "pausaerror.h"
#include "sessionbus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

// The manager's unit properties, a(sv), and auxiliary units, a(sa(sv)).
struct UnitProperty
{
    QString name;
    QDBusVariant value;
};
struct AuxiliaryUnit
{
    QString name;
    QList<UnitProperty> properties;
};

QDBusArgument &operator<<(QDBusArgument &argument, const UnitProperty &property)
{
    argument.beginStructure();
    argument << property.name << property.value;
    argument.endStructure();
    return argument;
}
// Registering a type takes both directions, so the fields are read in the order they are written.
const QDBusArgument &operator>>(const QDBusArgument &argument, UnitProperty &property)
{
    argument.beginStructure();
    argument >> property.name >> property.value;
    argument.endStructure();
    return argument;
}
QDBusArgument &operator<<(QDBusArgument &argument, const AuxiliaryUnit &unit)
{
    argument.beginStructure();
    argument << unit.name << unit.properties;
    argument.endStructure();
    return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, AuxiliaryUnit &unit)
{
    argument.beginStructure();
    argument >> unit.name >> unit.properties;
    argument.endStructure();
    return argument;
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace, and before QVariant::fromValue uses
// the types.
Q_DECLARE_METATYPE(UnitProperty)
Q_DECLARE_METATYPE(AuxiliaryUnit)

void startOnItsOwn(const QString &program, const QStringList &arguments)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, {}, &pid))
        raiseError(ErrorNumber::FileNotFound, program);
    // The program is already running here, so returning leaves it in this process's unit.
    if (pid <= 0 || !sessionBusKnown())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // QtDBus cannot marshal an unregistered type. The auxiliary list is sent empty but still needs
    // this, as its signature a(sa(sv)) goes into the message.
    qDBusRegisterMetaType<UnitProperty>();
    qDBusRegisterMetaType<QList<UnitProperty>>();
    qDBusRegisterMetaType<AuxiliaryUnit>();
    qDBusRegisterMetaType<QList<AuxiliaryUnit>>();
    // The PID is the new program's, cast to uint because the manager expects an array of 32-bit
    // unsigned numbers.
    const QList<UnitProperty> properties{
        { QStringLiteral("Description"),
          QDBusVariant(QStringLiteral("Pausa, started from a break")) },
        { QStringLiteral("PIDs"), QDBusVariant(QVariant::fromValue(QList<uint>{ uint(pid) })) },
        // Gone once its program has ended, failed or not.
        { QStringLiteral("CollectMode"), QDBusVariant(QStringLiteral("inactive-or-failed")) },
    };
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("StartTransientUnit"));
    // A pid of 4321 gives app-org.pausa.Pausa-4321.scope, so programs running side by side get
    // different names. With "fail", a conflicting job already queued makes the manager refuse
    // rather than replace it.
    message << QStringLiteral("app-org.pausa.Pausa-%1.scope").arg(pid) << QStringLiteral("fail")
            << QVariant::fromValue(properties) << QVariant::fromValue(QList<AuxiliaryUnit>{});
    // Not waited for: no manager, or one that refuses, leaves the program
    // where it was started, which is where it would be without one, with a
    // line on stderr.
    message.setAutoStartService(false);
    auto *watcher
        = new QDBusPendingCallWatcher(bus.asyncCall(message), QCoreApplication::instance());
    // The reply arrives through the event loop after this function has returned, so the lambda
    // holds its own copy of the program's name.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [program](QDBusPendingCallWatcher *call) {
                         if (call->isError())
                             std::fprintf(stderr, "pausa: %s runs within this program's unit: %s\n",
                                          QFile::encodeName(program).constData(),
                                          call->error().message().toUtf8().constData());
                         // Deleted later, as the watcher is still emitting the signal that led
                         // here.
                         call->deleteLater();
                     });
}

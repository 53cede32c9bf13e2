/*
 * Talks to the systemd user manager with blocking D-Bus calls, each limited by the time given to
 * connect(). Questions about a unit first turn its name into an object path with unitObject(),
 * then fetch single properties of that object; a failure gives an empty value. Changes go through
 * callManager(), and those that queue a job go on through callForJob() to waitForJob(). Failed
 * calls leave their text in the shared lastError_, which a later success does not clear, so it
 * means something only right after a failure.
 */
#include "usermanager.h"

#include "sessionbus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <limits>

namespace {

// The manager's name on the bus, not a unit: the Service of breakschedule.h is pausa.service.
const QString Service = QStringLiteral("org.freedesktop.systemd1");
const QString ManagerObject = QStringLiteral("/org/freedesktop/systemd1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString UnitInterface = QStringLiteral("org.freedesktop.systemd1.Unit");
const QString TimerInterface = QStringLiteral("org.freedesktop.systemd1.Timer");
const QString JobInterface = QStringLiteral("org.freedesktop.systemd1.Job");

} // namespace

// Private, so that an object comes only from connect(), which has by then found a manager on the
// bus.
UserManager::UserManager(QDBusConnection bus, int timeoutMs)
    : bus_(std::move(bus))
    , timeoutMs_(timeoutMs)
{ }

std::optional<UserManager> UserManager::connect(int timeoutMs)
{
    // Tested before sessionBus(), which opens the connection when first used.
    if (!sessionBusKnown())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    // Asked of the bus itself: a manager is never started by asking.
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    question << Service;
    const QDBusMessage answer = bus.call(question, QDBus::Block, timeoutMs);
    // value(0) of an empty argument list is an invalid QVariant, whose toBool() is false, so an
    // odd reply counts as no manager.
    if (answer.type() != QDBusMessage::ReplyMessage || !answer.arguments().value(0).toBool())
        return std::nullopt;
    return UserManager(bus, timeoutMs);
}

// Gives an empty path on failure, which property() answers without a call; so the reason LoadUnit
// failed stays in lastError_ while the caller goes on asking.
QString UserManager::unitObject(const QString &unit) const
{
    // LoadUnit, not GetUnit: a unit nothing has started yet is still read.
    QDBusMessage message = QDBusMessage::createMethodCall(Service, ManagerObject, ManagerInterface,
                                                          QStringLiteral("LoadUnit"));
    message << unit;
    const QDBusMessage reply = bus_.call(message, QDBus::Block, timeoutMs_);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        lastError_ = reply.errorMessage();
        return {};
    }
    return reply.arguments().constFirst().value<QDBusObjectPath>().path();
}

// An invalid QVariant stands for failure. Callers need no test of their own: toString() makes it
// empty, toStringList() an empty list, and toULongLong() reports that it is no number.
QVariant UserManager::property(const QString &object, const QString &interface,
                               const QString &name) const
{
    if (object.isEmpty())
        return {};
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << name;
    const QDBusMessage reply = bus_.call(get, QDBus::Block, timeoutMs_);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        lastError_ = reply.errorMessage();
        return {};
    }
    // Get wraps its result in a D-Bus variant; the inner value is taken out here.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// The three properties are fetched one after another, so a unit that is just changing may show a
// state and a substate of different moments.
UserManager::UnitState UserManager::unitState(const QString &unit) const
{
    const QString object = unitObject(unit);
    return { property(object, UnitInterface, QStringLiteral("ActiveState")).toString(),
             property(object, UnitInterface, QStringLiteral("SubState")).toString(),
             property(object, UnitInterface, QStringLiteral("UnitFileState")).toString() };
}

UserManager::TimerReading UserManager::timer(const QString &unit) const
{
    TimerReading reading;
    const QString object = unitObject(unit);
    // a(stt): the trigger's kind, its value and its next elapse.
    const QVariant triggers = property(object, TimerInterface, QStringLiteral("TimersMonotonic"));
    // Qt hands over a type it has no conversion for as a QDBusArgument still to be read. After a
    // failed question the value is invalid, and the list stays empty.
    if (triggers.canConvert<QDBusArgument>()) {
        const QDBusArgument list = triggers.value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString kind;
            quint64 value = 0;
            quint64 next = 0;
            list.beginStructure();
            // The fields must be read in the order of the signature, all three of them, though the
            // trigger's own next elapse is not kept: the timer's overall one is asked for below.
            list >> kind >> value >> next;
            list.endStructure();
            reading.monotonic.append({ kind, value });
        }
        list.endArray();
    }
    bool isNumber = false;
    const quint64 next = property(object, TimerInterface, QStringLiteral("NextElapseUSecMonotonic"))
                             .toULongLong(&isNumber);
    // The manager says "never" with 0 or the largest value.
    if (isNumber && next != 0 && next != std::numeric_limits<quint64>::max())
        reading.nextElapseMonotonicUSec = next;
    return reading;
}

// Empty when the question fails, which intervalDropIn() takes as a reason to stay with the usual
// folder.
QStringList UserManager::unitPath() const
{
    return property(ManagerObject, ManagerInterface, QStringLiteral("UnitPath")).toStringList();
}

// Common path of the changing calls. The reply is copied to answer, where one is given, whether or
// not the call succeeded.
bool UserManager::callManager(const QString &method, const QVariantList &arguments,
                              QDBusMessage *answer)
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(Service, ManagerObject, ManagerInterface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus_.call(message, QDBus::Block, timeoutMs_);
    if (answer)
        *answer = reply;
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // Some errors carry no message; their name then keeps the user from seeing an empty reason.
    lastError_ = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return false;
}

// For methods that answer with the path of a queued job. True means that the manager took the job
// on, not that the job succeeded: its result is not looked at.
bool UserManager::callForJob(const QString &method, const QVariantList &arguments)
{
    QDBusMessage reply;
    if (!callManager(method, arguments, &reply))
        return false;
    waitForJob(reply.arguments().value(0).value<QDBusObjectPath>().path());
    return true;
}

void UserManager::waitForJob(const QString &job) const
{
    // The manager answers a start or a stop once it has queued the job, and
    // a busy manager runs it later: whoever reads the unit's state next must
    // find it changed. A job's object is there until the job is done. Past
    // the time allowed the job still runs; it is only no longer waited for.
    if (job.isEmpty())
        return;
    QElapsedTimer waited;
    waited.start();
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, job, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << JobInterface << QStringLiteral("State");
    // Asks for the job's state until the question fails; the state itself does not matter. The
    // pause of 5 ms keeps the loop from flooding the bus.
    while (waited.elapsed() < timeoutMs_) {
        // Each question may use only what is left: with 1000 ms allowed and 400 gone, 600. The
        // floor of 1 matters because time passes between the loop's test and this line, and D-Bus
        // takes -1 as its own, much longer default.
        const QDBusMessage reply
            = bus_.call(get, QDBus::Block, int(std::max<qint64>(1, timeoutMs_ - waited.elapsed())));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return; // gone: done
        QThread::msleep(5);
    }
}

bool UserManager::enableUnitFile(const QString &unit)
{
    // Not at run time only, and without forcing over a link of the user's.
    return callManager(QStringLiteral("EnableUnitFiles"), { QStringList{ unit }, false, false });
}

// The false says not at run time only, the counterpart of enableUnitFile(): the lasting links are
// the ones removed.
bool UserManager::disableUnitFile(const QString &unit)
{
    return callManager(QStringLiteral("DisableUnitFiles"), { QStringList{ unit }, false });
}

// "replace" lets this job take the place of a conflicting one still queued, so the latest request
// counts; stopUnit() and tryRestartUnit() do the same.
bool UserManager::startUnit(const QString &unit)
{
    return callForJob(QStringLiteral("StartUnit"), { unit, QStringLiteral("replace") });
}

bool UserManager::stopUnit(const QString &unit)
{
    return callForJob(QStringLiteral("StopUnit"), { unit, QStringLiteral("replace") });
}

bool UserManager::tryRestartUnit(const QString &unit)
{
    return callForJob(QStringLiteral("TryRestartUnit"), { unit, QStringLiteral("replace") });
}

// Queues no job, so there is nothing to wait for beyond the reply. Needed after a drop-in is
// written or removed, before the restart that is to use it.
bool UserManager::reload()
{
    return callManager(QStringLiteral("Reload"), {});
}

// The braces make one argument that is itself a list of strings, as the method expects. Variables
// not named keep their values in the manager.
bool UserManager::setEnvironment(const QStringList &assignments)
{
    return callManager(QStringLiteral("SetEnvironment"), { assignments });
}

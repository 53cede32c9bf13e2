#include "usermanager.h"

#include "sessionbus.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

const QString Service = QStringLiteral("org.freedesktop.systemd1");
const QString ManagerObject = QStringLiteral("/org/freedesktop/systemd1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString UnitInterface = QStringLiteral("org.freedesktop.systemd1.Unit");
const QString TimerInterface = QStringLiteral("org.freedesktop.systemd1.Timer");
const QString JobInterface = QStringLiteral("org.freedesktop.systemd1.Job");
// How often the bus is asked again for a manager that is about to take its name.
constexpr int NameWaitStepMs = 20;

// The manager says a job is done with its JobRemoved signal, sent to the
// client that asked for the job. Listened to before the job is asked for,
// so that a job done at once is not missed.
class JobWatch : public QObject
{
    Q_OBJECT

public:
    explicit JobWatch(QDBusConnection bus)
        : bus_(std::move(bus))
    {
        listening_
            = bus_.connect(Service, ManagerObject, ManagerInterface, QStringLiteral("JobRemoved"),
                           this, SLOT(removed(uint, QDBusObjectPath, QString, QString)));
    }
    ~JobWatch() override
    {
        if (listening_)
            bus_.disconnect(Service, ManagerObject, ManagerInterface, QStringLiteral("JobRemoved"),
                            this, SLOT(removed(uint, QDBusObjectPath, QString, QString)));
    }

    // Past the time allowed the job still runs; it is only no longer waited
    // for.
    void waitFor(const QString &job, int timeoutMs)
    {
        if (job.isEmpty() || done_.contains(job))
            return;
        if (!listening_ || gone(job, timeoutMs))
            return;
        waited_ = job;
        QEventLoop loop;
        loop_ = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        if (!done_.contains(job))
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        loop_ = nullptr;
    }

private slots:
    void removed(uint, const QDBusObjectPath &job, const QString &, const QString &)
    {
        done_.insert(job.path());
        if (loop_ && job.path() == waited_)
            loop_->quit();
    }

private:
    // A job's object is there until the job is done: one done before the
    // signal was heard is found gone.
    bool gone(const QString &job, int timeoutMs) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            Service, job, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << JobInterface << QStringLiteral("State");
        return bus_.call(get, QDBus::Block, timeoutMs).type() != QDBusMessage::ReplyMessage;
    }

    QDBusConnection bus_;
    bool listening_ = false;
    QSet<QString> done_;
    QString waited_;
    QEventLoop *loop_ = nullptr;
};

} // namespace

UserManager::UserManager(QDBusConnection bus, int timeoutMs, int reloadMs)
    : bus_(std::move(bus))
    , timeoutMs_(timeoutMs)
    , reloadMs_(reloadMs)
{ }

std::optional<UserManager> UserManager::connect(int timeoutMs, int reloadMs)
{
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
    QElapsedTimer waited;
    waited.start();
    const auto owned = [&] {
        const QDBusMessage answer = bus.call(
            question, QDBus::Block, int(std::max<qint64>(1, timeoutMs - waited.elapsed())));
        return answer.type() == QDBusMessage::ReplyMessage && answer.arguments().value(0).toBool();
    };
    if (owned())
        return UserManager(bus, timeoutMs, reloadMs);
    // A user bus its socket has just started: the manager, which runs (its
    // private socket is there), takes its name on the bus a moment after the
    // bus's first client connects. Waited for within the time allowed.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo::exists(QFile::decodeName(runtime + "/systemd/private")))
        return std::nullopt;
    while (waited.elapsed() + NameWaitStepMs < timeoutMs) {
        QThread::msleep(NameWaitStepMs);
        if (owned())
            return UserManager(bus, timeoutMs, reloadMs);
    }
    return std::nullopt;
}

QDBusMessage UserManager::ask(const QDBusMessage &message, int timeoutMs) const
{
    if (cancelled_ && cancelled_->load())
        return message.createErrorReply(QDBusError::Other, QStringLiteral("not asked: going away"));
    if (stalled_ || deadline_.hasExpired())
        return message.createErrorReply(QDBusError::NoReply,
                                        QStringLiteral("the manager did not answer"));
    if (!deadline_.isForever())
        timeoutMs
            = int(std::max<qint64>(1, std::min<qint64>(timeoutMs, deadline_.remainingTime())));
    const QDBusMessage reply = bus_.call(message, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage
        && (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
            || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout")))
        stalled_ = true;
    return reply;
}

QString UserManager::unitObject(const QString &unit) const
{
    // LoadUnit, not GetUnit: a unit nothing has started yet is still read.
    QDBusMessage message = QDBusMessage::createMethodCall(Service, ManagerObject, ManagerInterface,
                                                          QStringLiteral("LoadUnit"));
    message << unit;
    const QDBusMessage reply = ask(message, timeoutMs_);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        lastError_ = reply.errorMessage();
        return {};
    }
    return reply.arguments().constFirst().value<QDBusObjectPath>().path();
}

QVariant UserManager::property(const QString &object, const QString &interface,
                               const QString &name) const
{
    if (object.isEmpty())
        return {};
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << name;
    const QDBusMessage reply = ask(get, timeoutMs_);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        lastError_ = reply.errorMessage();
        return {};
    }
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

std::optional<QDateTime> UserManager::activeSince(const QString &unit) const
{
    bool isNumber = false;
    const quint64 usec
        = property(unitObject(unit), UnitInterface, QStringLiteral("InactiveExitTimestamp"))
              .toULongLong(&isNumber);
    if (!isNumber || usec == 0)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(usec / 1000));
}

UserManager::TimerReading UserManager::timer(const QString &unit) const
{
    TimerReading reading;
    const QString object = unitObject(unit);
    // a(stt): the trigger's kind, its value and its next elapse.
    const QVariant triggers = property(object, TimerInterface, QStringLiteral("TimersMonotonic"));
    if (triggers.canConvert<QDBusArgument>()) {
        const QDBusArgument list = triggers.value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString kind;
            quint64 value = 0;
            quint64 next = 0;
            list.beginStructure();
            list >> kind >> value >> next;
            list.endStructure();
            reading.monotonic.append({ kind, value });
        }
        list.endArray();
    }
    // a(sst): the trigger's kind, its calendar and its next elapse.
    const QVariant calendar = property(object, TimerInterface, QStringLiteral("TimersCalendar"));
    if (calendar.canConvert<QDBusArgument>()) {
        const QDBusArgument list = calendar.value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString kind;
            QString spec;
            quint64 next = 0;
            list.beginStructure();
            list >> kind >> spec >> next;
            list.endStructure();
            reading.calendar.append(spec);
        }
        list.endArray();
    }
    const auto elapse = [&](const char *name) -> std::optional<quint64> {
        bool isNumber = false;
        const quint64 next
            = property(object, TimerInterface, QLatin1String(name)).toULongLong(&isNumber);
        // The manager says "never" with 0 or the largest value.
        if (isNumber && next != 0 && next != std::numeric_limits<quint64>::max())
            return next;
        return std::nullopt;
    };
    reading.nextElapseMonotonicUSec = elapse("NextElapseUSecMonotonic");
    reading.nextElapseRealtimeUSec = elapse("NextElapseUSecRealtime");
    return reading;
}

// Empty when the question fails, which intervalDropIn() takes as a reason to stay with the usual
// folder.
QStringList UserManager::unitPath() const
{
    return property(ManagerObject, ManagerInterface, QStringLiteral("UnitPath")).toStringList();
}

bool UserManager::callManager(const QString &method, const QVariantList &arguments,
                              QDBusMessage *answer, int timeoutMs)
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(Service, ManagerObject, ManagerInterface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = ask(message, timeoutMs < 0 ? timeoutMs_ : timeoutMs);
    if (answer)
        *answer = reply;
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    lastError_ = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return false;
}

bool UserManager::callForJob(const QString &method, const QVariantList &arguments)
{
    // The manager answers a start or a stop once it has queued the job, and
    // a busy manager runs it later: whoever reads the unit's state next must
    // find it changed.
    JobWatch watch(bus_);
    QDBusMessage reply;
    if (!callManager(method, arguments, &reply))
        return false;
    const int waitMs = deadline_.isForever()
        ? timeoutMs_
        : int(std::max<qint64>(0, std::min<qint64>(timeoutMs_, deadline_.remainingTime())));
    if (waitMs > 0)
        watch.waitFor(reply.arguments().value(0).value<QDBusObjectPath>().path(), waitMs);
    return true;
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

bool UserManager::reload()
{
    return callManager(QStringLiteral("Reload"), {}, nullptr, std::max(timeoutMs_, reloadMs_));
}

// The braces make one argument that is itself a list of strings, as the method expects. Variables
// not named keep their values in the manager.
bool UserManager::setEnvironment(const QStringList &assignments)
{
    return callManager(QStringLiteral("SetEnvironment"), { assignments });
}

bool UserManager::unsetAndSetEnvironment(const QStringList &names, const QStringList &assignments)
{
    return callManager(QStringLiteral("UnsetAndSetEnvironment"), { names, assignments });
}

#include "usermanager.moc"

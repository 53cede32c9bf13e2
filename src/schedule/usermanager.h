#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The systemd user manager, asked over its D-Bus API on the session bus.
// Every question waits at most the time given when connecting; asking never
// starts a bus or a service. A call that fails returns false, and
// lastError() says why in the manager's own words.
class UserManager
{
public:
    // The manager of this session, or none: no session bus (another init
    // system, a container) or no manager on it.
    static std::optional<UserManager> connect(int timeoutMs);

    struct UnitState
    {
        QString activeState; // "active", "inactive", "activating", "failed"…
        QString subState; // a timer's "waiting", "elapsed", "running"…
        QString unitFileState; // "enabled", "disabled", "static"…
    };
    UnitState unitState(const QString &unit) const;

    struct TimerReading
    {
        // Each monotonic trigger: its kind ("OnActiveUSec", "OnUnitInactiveUSec"…)
        // and value in microseconds.
        QList<std::pair<QString, quint64>> monotonic;
        // When it fires next, in CLOCK_MONOTONIC microseconds; none while it
        // waits for nothing (stopped, or elapsed).
        std::optional<quint64> nextElapseMonotonicUSec;
    };
    TimerReading timer(const QString &unit) const;

    // Where the manager looks for units, in its order.
    QStringList unitPath() const;

    bool enableUnitFile(const QString &unit);
    bool disableUnitFile(const QString &unit);
    // A start or a stop returns once its job is done, or after the time
    // given when connecting, whichever comes first.
    bool startUnit(const QString &unit);
    bool stopUnit(const QString &unit);
    // Restarts a unit that is active; one that is not stays as it is.
    bool tryRestartUnit(const QString &unit);
    // Reads the unit files and drop-ins anew.
    bool reload();
    // Sets variables ("NAME=value") in the environment the manager gives
    // the units it starts from now on.
    bool setEnvironment(const QStringList &assignments);

    QString lastError() const { return lastError_; }

private:
    UserManager(QDBusConnection bus, int timeoutMs);
    QString unitObject(const QString &unit) const;
    QVariant property(const QString &object, const QString &interface, const QString &name) const;
    bool callManager(const QString &method, const QVariantList &arguments,
                     QDBusMessage *answer = nullptr);
    bool callForJob(const QString &method, const QVariantList &arguments);
    void waitForJob(const QString &job) const;

    QDBusConnection bus_;
    int timeoutMs_;
    mutable QString lastError_;
};

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// The systemd user manager, asked over its D-Bus API on the session bus.
// Every question waits at most the time given when connecting, a reload at
// most the time given for it; asking never starts a bus or a service. A
// call that fails returns false, and lastError() says why in the manager's
// own words. Used from one thread at a time.
class UserManager
{
public:
    // A reload reads every unit file anew: on a slow disk, or with many
    // units, it takes seconds, and the manager answers only once it is done.
    static constexpr int ReloadMs = 10'000;

    // The manager of this session, or none: no session bus (another init
    // system, a container) or no manager on it.
    static std::optional<UserManager> connect(int timeoutMs, int reloadMs = ReloadMs);

    struct UnitState
    {
        QString activeState; // "active", "inactive", "activating", "failed"…
        QString subState; // a timer's "waiting", "elapsed", "running"…
        QString unitFileState; // "enabled", "disabled", "static"…
    };
    UnitState unitState(const QString &unit) const;
    // When the unit last became active, on the wall clock; none while it
    // never has.
    std::optional<QDateTime> activeSince(const QString &unit) const;

    struct TimerReading
    {
        // Each monotonic trigger: its kind ("OnActiveUSec", "OnUnitInactiveUSec"…)
        // and value in microseconds.
        QList<std::pair<QString, quint64>> monotonic;
        // Each calendar trigger, as the manager normalised it
        // ("2027-01-02 10:00:00 UTC").
        QStringList calendar;
        // When it fires next, in CLOCK_MONOTONIC microseconds for the
        // monotonic triggers and wall-clock microseconds for the calendar
        // ones; none while it waits for nothing (stopped, or elapsed).
        std::optional<quint64> nextElapseMonotonicUSec;
        std::optional<quint64> nextElapseRealtimeUSec;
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
    // Removes the variables named, then sets the assignments: a session's
    // environment that replaces an earlier session's.
    bool unsetAndSetEnvironment(const QStringList &names, const QStringList &assignments);

    QString lastError() const { return lastError_; }

    // Whether a question went unanswered in its time. From then on every
    // question fails at once, so that a stopped manager costs one timeout,
    // not one for each question, until listenAgain().
    bool stalled() const { return stalled_; }
    void listenAgain() { stalled_ = false; }
    // While the flag is set every question fails at once: the asker is
    // going away.
    void setCancelFlag(const std::atomic_bool *cancelled) { cancelled_ = cancelled; }
    // No question waits past this, however many are asked: a caller with a
    // time of its own to keep (the condition's second).
    void setDeadline(QDeadlineTimer deadline) { deadline_ = deadline; }

private:
    UserManager(QDBusConnection bus, int timeoutMs, int reloadMs);
    QString unitObject(const QString &unit) const;
    QVariant property(const QString &object, const QString &interface, const QString &name) const;
    QDBusMessage ask(const QDBusMessage &message, int timeoutMs) const;
    bool callManager(const QString &method, const QVariantList &arguments,
                     QDBusMessage *answer = nullptr, int timeoutMs = -1);
    bool callForJob(const QString &method, const QVariantList &arguments);

    QDBusConnection bus_;
    int timeoutMs_;
    int reloadMs_;
    mutable QString lastError_;
    mutable bool stalled_ = false;
    const std::atomic_bool *cancelled_ = nullptr;
    QDeadlineTimer deadline_ = QDeadlineTimer::Forever;
};

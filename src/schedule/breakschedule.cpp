#include "breakschedule.h"

#include "pausaerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <chrono>

namespace BreakSchedule {

namespace {

const QString IntervalFileName = QStringLiteral("10-pausa-interval.conf");
const QString PauseFileName = QStringLiteral("pausa-pause.conf");
const QString PostponeFileName = QStringLiteral("pausa-postpone.conf");
// A changed interval for the count under way: named to come before the
// pause's, which empties it.
const QString CountFileName = QStringLiteral("pausa-count.conf");
// A break whose time has passed with a changed interval comes this soon.
constexpr int PassedBreakSeconds = 5;

QString countDropIn()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/systemd/user/pausa.timer.d/")
        + CountFileName;
}

QString calendarTime(const QDateTime &at)
{
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}

// A postponement ends with the break it put off, a pause, or breaks off.
// Only where there is one is the manager asked.
void endPostponement(UserManager &manager)
{
    if (QFile::remove(postponeDropIn()))
        manager.stopUnit(PostponeTimer);
}

// A monotonic value has no calendar date, so its distance from the same clock's reading now is
// added to the wall clock. With usec at 70'500'000 and the clock at 10'000'000 the result lies
// 60'500 ms ahead.
QDateTime fromMonotonic(quint64 usec)
{
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    // Signed, so that an elapse already past gives a time before now rather than wrapping to a
    // huge distance.
    const qint64 ahead = qint64(usec) - qint64(now);
    return QDateTime::currentDateTime().addMSecs(ahead / 1000);
}

// Takes its text from lastError(), so it must follow the failed call directly, before another call
// can replace the text. It does not return, and callers rely on that to stop there.
[[noreturn]] void refused(const UserManager &manager)
{
    raiseError(ErrorNumber::InvalidProcedureCall,
               QCoreApplication::translate("BreakSchedule",
                                           "the systemd user manager did not do what was asked")
                   + QStringLiteral(": ") + manager.lastError());
}

// QSaveFile writes beside the target and renames on commit, so the manager finds either the old
// drop-in or the whole new one. A folder that could not be made shows up as a failed open.
void writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        raiseError(ErrorNumber::PathFileAccessError, path);
}

// Only OnActiveSec gets a value again. It counts from the timer's own start, so a new value takes
// effect from now only when the timer is restarted after the reload.
QString timerSection(qint64 seconds)
{
    // Each list emptied first, so that the shipped values and an older
    // drop-in of ours no longer count.
    return QStringLiteral("[Timer]\nOnActiveSec=\nOnUnitInactiveSec=\nOnActiveSec=%1s\n")
        .arg(seconds);
}

struct Pause
{
    QDateTime until;
    int intervalMinutes = DefaultMinutes;
};

std::optional<Pause> readPause()
{
    QFile file(pauseDropIn());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The mark stands on the second line of the file, below a line of prose; MultilineOption lets
    // ^ and $ match there.
    static const QRegularExpression mark(QStringLiteral("^# until=(\\d+) interval=(\\d+)$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = mark.match(QString::fromUtf8(file.read(4096)));
    if (!found.hasMatch())
        return std::nullopt;
    // The file can be edited by hand, so the interval is brought into range: 0 becomes 5 and 999
    // becomes 240.
    return Pause{ QDateTime::fromSecsSinceEpoch(found.captured(1).toLongLong()),
                  std::clamp(found.captured(2).toInt(), FewestMinutes, MostMinutes) };
}

// The pause ends at its time on the wall clock, whatever the machine does
// meanwhile: a suspend stops the session's monotonic clock, and a manager
// may outlive the session that paused. A calendar trigger in UTC, then,
// with the interval's own emptied: no break before the pause's end and a
// whole interval after it.
void writePause(const Pause &pause)
{
    const QDateTime firstBreak = pause.until.addSecs(qint64(pause.intervalMinutes) * 60);
    writeFile(pauseDropIn(),
              QStringLiteral("# Pausa's pause: no break until it ends, then the next a whole "
                             "interval after.\n# until=%1 interval=%2\n[Timer]\nOnActiveSec=\n"
                             "OnUnitInactiveSec=\nOnCalendar=\nOnCalendar=%3\n")
                  .arg(pause.until.toSecsSinceEpoch())
                  .arg(pause.intervalMinutes)
                  .arg(calendarTime(firstBreak)));
}

// A pause whose time is over is only in the way: removed, and the manager
// told. Returns whether there was one.
bool removeEndedPause(UserManager &manager)
{
    const std::optional<Pause> pause = readPause();
    if (!pause || pause->until > QDateTime::currentDateTime())
        return false;
    QFile::remove(pauseDropIn());
    manager.reload();
    return true;
}

int intervalInForce(const UserManager &manager)
{
    // Of every trigger the timer has, the soonest is the one that counts.
    std::optional<quint64> shortest;
    for (const auto &[kind, value] : manager.timer(Timer).monotonic)
        if (kind == QLatin1String("OnActiveUSec") || kind == QLatin1String("OnUnitInactiveUSec"))
            shortest = std::min(value, shortest.value_or(value));
    if (!shortest)
        return DefaultMinutes;
    // Rounded up to whole minutes, so that a trigger under a minute never reads as 0: 90 seconds,
    // 90'000'000 µs, gives 2.
    return int((*shortest + 59'999'999) / 60'000'000);
}

// The reload comes first, or the timer would restart with the values read earlier. A timer that is
// not running stays stopped, so with breaks off only the files change.
void reloadAndRestart(UserManager &manager)
{
    if (!manager.reload())
        refused(manager);
    if (!manager.tryRestartUnit(Timer))
        refused(manager);
}

} // namespace

namespace {

// A drop-in of ours in the user's configuration, where this session's
// manager looks for the unit's.
QString configDropIn(const UserManager &manager, const QString &unit, const QString &name)
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    QString folder = configHome + QStringLiteral("/systemd/user");
    // Where the manager itself looks, if its configuration folder is not ours.
    const QStringList path = manager.unitPath();
    if (!path.isEmpty() && !path.contains(folder)) {
        const auto own = std::find_if(path.cbegin(), path.cend(), [](const QString &entry) {
            return entry.startsWith(QDir::homePath() + u'/')
                && entry.endsWith(QLatin1String("/systemd/user"));
        });
        if (own != path.cend())
            folder = *own;
    }
    return folder + u'/' + unit + QStringLiteral(".d/") + name;
}

} // namespace

QString intervalDropIn(const UserManager &manager)
{
    return configDropIn(manager, Timer, IntervalFileName);
}

QString shortIntervalDropIn(const UserManager &manager)
{
    return configDropIn(manager, ShortTimer, IntervalFileName);
}

QString postponeDropIn()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR")
        + QStringLiteral("/systemd/user/pausa-postpone.timer.d/") + PostponeFileName;
}

int postponedInARow()
{
    QFile file(postponeDropIn());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression mark(QStringLiteral("^# postponed=(\\d+)$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = mark.match(QString::fromUtf8(file.read(4096)));
    return found.hasMatch() ? found.captured(1).toInt() : 0;
}

void postpone(UserManager &manager, int minutes, int inARow)
{
    // Counted from now, whether or not an earlier one was still waiting.
    manager.stopUnit(PostponeTimer);
    writeFile(postponeDropIn(),
              QStringLiteral("# Pausa's postponement: the break comes again this long after the "
                             "user put it off.\n# postponed=%1\n[Timer]\nOnActiveSec=\n"
                             "OnActiveSec=%2s\n")
                  .arg(inARow)
                  .arg(qint64(minutes) * 60));
    if (!manager.reload() || !manager.startUnit(PostponeTimer)) {
        QFile::remove(postponeDropIn());
        refused(manager);
    }
}

QString pauseDropIn()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/systemd/user/pausa.timer.d/")
        + PauseFileName;
}

State read(const UserManager &manager)
{
    State state;
    const UserManager::UnitState timer = manager.unitState(Timer);
    state.on = timer.activeState == QLatin1String("active");
    state.enabled = timer.unitFileState.startsWith(QLatin1String("enabled"));
    state.intervalMinutes = intervalInForce(manager);
    // While our pause's drop-in is read, the timer's own value is the
    // pause's: the interval is the one the pause keeps.
    // Only where the manager has read it: what the window shows is what
    // the manager will do.
    const UserManager::TimerReading reading = manager.timer(Timer);
    if (const std::optional<Pause> pause = readPause();
        pause && state.on && !reading.calendar.isEmpty()) {
        state.intervalMinutes = pause->intervalMinutes;
        if (pause->until > QDateTime::currentDateTime())
            state.pausedUntil = pause->until;
    }
    if (state.on) {
        if (reading.nextElapseRealtimeUSec)
            state.nextBreak
                = QDateTime::fromMSecsSinceEpoch(qint64(*reading.nextElapseRealtimeUSec / 1000));
        if (reading.nextElapseMonotonicUSec) {
            const QDateTime monotonic = fromMonotonic(*reading.nextElapseMonotonicUSec);
            if (!state.nextBreak || monotonic < *state.nextBreak)
                state.nextBreak = monotonic;
        }
    }
    // A break put off from its announcement comes on a timer of its own.
    if (state.on && !state.nextBreak
        && manager.unitState(PostponeTimer).activeState == QLatin1String("active")) {
        if (const auto next = manager.timer(PostponeTimer).nextElapseMonotonicUSec)
            state.nextBreak = fromMonotonic(*next);
    }
    const QString service = manager.unitState(Service).activeState;
    state.breakRunning = service == QLatin1String("active")
        || service == QLatin1String("activating") || service == QLatin1String("reloading");
    if (manager.unitState(RetryTimer).activeState == QLatin1String("active")) {
        if (const auto next = manager.timer(RetryTimer).nextElapseMonotonicUSec)
            state.askAgainAt = fromMonotonic(*next);
    }
    state.shortOn = manager.unitState(ShortTimer).activeState == QLatin1String("active");
    if (state.shortOn) {
        if (const auto next = manager.timer(ShortTimer).nextElapseMonotonicUSec)
            state.nextShortBreak = fromMonotonic(*next);
    }
    return state;
}

void turnOn(UserManager &manager)
{
    if (!manager.enableUnitFile(Timer))
        refused(manager);
    if (!manager.reload())
        refused(manager);
    if (!manager.startUnit(Timer))
        refused(manager);
}

void turnOff(UserManager &manager)
{
    QFile::remove(pauseDropIn());
    QFile::remove(countDropIn());
    endPostponement(manager);
    if (!manager.disableUnitFile(Timer))
        refused(manager);
    if (!manager.reload())
        refused(manager);
    if (!manager.stopUnit(Timer) || !manager.stopUnit(RetryTimer))
        refused(manager);
}

void setInterval(UserManager &manager, int minutes)
{
    minutes = std::clamp(minutes, FewestMinutes, MostMinutes);
    writeFile(intervalDropIn(manager),
              QStringLiteral("# Pausa's interval between breaks, as set in its Breaks window.\n")
                  + timerSection(qint64(minutes) * 60));
    if (std::optional<Pause> pause = readPause()) {
        pause->intervalMinutes = minutes;
        writePause(*pause);
    }
    // Not restarted: the count under way goes on from the last break's end.
    // A reload alone would count the new interval from the reload, so the
    // break of this count is set on the wall clock beside it, an interval
    // (the one in force, whoever set it) from the timer's start; one whose
    // time has passed comes at once.
    if (!manager.reload())
        refused(manager);
    const UserManager::UnitState timer = manager.unitState(Timer);
    const std::optional<QDateTime> since = manager.activeSince(Timer);
    if (timer.activeState != QLatin1String("active") || readPause() || !since)
        return;
    const QDateTime soonest = QDateTime::currentDateTime().addSecs(PassedBreakSeconds);
    const QDateTime due = std::max(since->addSecs(qint64(intervalInForce(manager)) * 60), soonest);
    writeFile(countDropIn(),
              QStringLiteral("# Pausa's changed interval, for the count under way: the break an "
                             "interval after the last.\n[Timer]\nOnCalendar=%1\n")
                  .arg(calendarTime(due)));
    if (!manager.reload())
        refused(manager);
    // Elapsed already (nobody there when it fired, say): waiting again.
    if (timer.subState == QLatin1String("elapsed") && !manager.tryRestartUnit(Timer))
        refused(manager);
}

void pauseForAnHour(UserManager &manager)
{
    endPostponement(manager);
    QFile::remove(countDropIn());
    // A retry after a busy skip would bring the break into the pause.
    manager.stopUnit(RetryTimer);
    const std::optional<Pause> earlier = readPause();
    writePause({ QDateTime::currentDateTime().addSecs(PauseMinutes * 60),
                 earlier ? earlier->intervalMinutes : intervalInForce(manager) });
    reloadAndRestart(manager);
}

void resume(UserManager &manager)
{
    QFile::remove(pauseDropIn());
    QFile::remove(countDropIn());
    reloadAndRestart(manager);
}

void countFromNow(UserManager &manager)
{
    // The timer first: whatever fails after, the next break comes. A pause
    // still running goes on to its end, which the restart leaves as it is.
    // A changed interval's break for the count now over goes before.
    if (QFile::remove(countDropIn()))
        manager.reload();
    manager.tryRestartUnit(Timer);
    endPostponement(manager);
    if (removeEndedPause(manager))
        manager.tryRestartUnit(Timer);
}

std::optional<QDateTime> pausedUntil()
{
    const std::optional<Pause> pause = readPause();
    if (!pause || pause->until <= QDateTime::currentDateTime())
        return std::nullopt;
    return pause->until;
}

std::optional<QDateTime> nextRestPeriod(const UserManager &manager)
{
    const UserManager::TimerReading reading = manager.timer(Timer);
    std::optional<QDateTime> next;
    if (reading.nextElapseRealtimeUSec)
        next = QDateTime::fromMSecsSinceEpoch(qint64(*reading.nextElapseRealtimeUSec / 1000));
    if (reading.nextElapseMonotonicUSec) {
        const QDateTime monotonic = fromMonotonic(*reading.nextElapseMonotonicUSec);
        if (!next || monotonic < *next)
            next = monotonic;
    }
    // A postponed one comes on a timer of its own.
    if (const auto postponed = manager.timer(PostponeTimer).nextElapseMonotonicUSec) {
        const QDateTime at = fromMonotonic(*postponed);
        if (!next || at < *next)
            next = at;
    }
    return next;
}

void turnShortOn(UserManager &manager, int minutes)
{
    minutes = std::clamp(minutes, FewestShortMinutes, MostShortMinutes);
    writeFile(shortIntervalDropIn(manager),
              QStringLiteral("# Pausa's interval between short breaks, as set in its Breaks "
                             "window.\n")
                  + timerSection(qint64(minutes) * 60));
    if (!manager.enableUnitFile(ShortTimer) || !manager.reload() || !manager.startUnit(ShortTimer))
        refused(manager);
}

void turnShortOff(UserManager &manager)
{
    if (!manager.disableUnitFile(ShortTimer) || !manager.reload() || !manager.stopUnit(ShortTimer))
        refused(manager);
}

void setShortInterval(UserManager &manager, int minutes)
{
    minutes = std::clamp(minutes, FewestShortMinutes, MostShortMinutes);
    writeFile(shortIntervalDropIn(manager),
              QStringLiteral("# Pausa's interval between short breaks, as set in its Breaks "
                             "window.\n")
                  + timerSection(qint64(minutes) * 60));
    if (!manager.reload() || !manager.tryRestartUnit(ShortTimer))
        refused(manager);
}

void countShortFromNow(UserManager &manager)
{
    manager.tryRestartUnit(ShortTimer);
}

void askAgainAfterBusy(UserManager &manager)
{
    manager.tryRestartUnit(Timer);
}

void startAtLogin(UserManager &manager)
{
    const auto enabled = [&](const QString &unit) {
        return manager.unitState(unit).unitFileState.startsWith(QLatin1String("enabled"));
    };
    const bool rest = enabled(Timer);
    const bool shortBreaks = enabled(ShortTimer);
    if (!rest && !shortBreaks)
        return;
    // The session's variables replace an earlier session's: a Wayland
    // display left from yesterday's session would hide today's X display.
    QStringList names;
    QStringList session;
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_CURRENT_DESKTOP",
                              "XDG_SESSION_TYPE", "SWAYSOCK" }) {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty())
            names << QString::fromLatin1(name);
        else
            session << QString::fromLatin1(name) + u'=' + value;
    }
    manager.unsetAndSetEnvironment(names, session);
    removeEndedPause(manager);
    // A timer that has fired and found nobody (no display, say) waits for
    // nothing until it is started anew.
    const auto runAgain = [&](const QString &unit) {
        const UserManager::UnitState timer = manager.unitState(unit);
        if (timer.activeState != QLatin1String("active"))
            manager.startUnit(unit);
        else if (timer.subState == QLatin1String("elapsed"))
            manager.tryRestartUnit(unit);
    };
    if (rest)
        runAgain(Timer);
    if (shortBreaks)
        runAgain(ShortTimer);
}

} // namespace BreakSchedule

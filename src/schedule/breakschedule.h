#pragma once

#include "usermanager.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The breaks that come by themselves, as the user manager runs them:
// pausa.timer starts pausa.service a whole interval after the last break
// ended, however that break was started, and pausa-retry.timer asks again
// after a busy skip.
//
// Pausa writes two drop-ins of its own name for pausa.timer, and nothing
// else: the interval, in the user's configuration, named to come before a
// drop-in the user writes with `systemctl --user edit` (which wins), and a
// pause, in the session's runtime folder, so that it ends with the session
// at the latest.
namespace BreakSchedule {

inline constexpr int DefaultMinutes = 50;
inline constexpr int FewestMinutes = 5;
inline constexpr int MostMinutes = 240;
inline constexpr int PauseMinutes = 60;
inline constexpr int FewestShortMinutes = 5;
inline constexpr int MostShortMinutes = 60;

inline const QString Timer = QStringLiteral("pausa.timer");
inline const QString Service = QStringLiteral("pausa.service");
inline const QString RetryTimer = QStringLiteral("pausa-retry.timer");
inline const QString PostponeTimer = QStringLiteral("pausa-postpone.timer");
// The short breaks for the eyes, beside the rest periods: a timer and a
// service of their own, off until the user turns them on.
inline const QString ShortTimer = QStringLiteral("pausa-short.timer");
inline const QString ShortService = QStringLiteral("pausa-short.service");

struct State
{
    bool on = false; // the timer runs
    bool enabled = false; // and starts at every login
    int intervalMinutes = DefaultMinutes; // in force, whoever set it
    std::optional<QDateTime> nextBreak;
    std::optional<QDateTime> pausedUntil;
    bool breakRunning = false; // pausa.service is running a break now
    std::optional<QDateTime> askAgainAt; // after a busy skip
    bool shortOn = false; // the short breaks' timer runs
    std::optional<QDateTime> nextShortBreak;
};

State read(const UserManager &manager);

// The end of the pause the user asked for, while it lasts; read from its
// drop-in, without the manager.
std::optional<QDateTime> pausedUntil();

// When the timer brings the next rest period, where it waits for one:
// fewer questions than read().
std::optional<QDateTime> nextRestPeriod(const UserManager &manager);

// Each of these throws the program's error with the manager's words when
// the manager refuses.
void turnOn(UserManager &manager);
void turnOff(UserManager &manager);
// Counted from the last break's end, as the timer's own count is: where
// that is past, the break comes at once.
void setInterval(UserManager &manager, int minutes);
// No break for an hour, then the next a whole interval after; a retry or a
// postponement waiting is called off.
void pauseForAnHour(UserManager &manager);
// The pause ends now; the next break a whole interval from now.
void resume(UserManager &manager);

// After a break ended, or was skipped because the user had rested already:
// the next comes a whole interval from now. Nothing where breaks are off.
// Never throws: a break's end waits on nothing.
void countFromNow(UserManager &manager);

// After a break skipped for a busy user: the retry timer asks again within
// minutes, and the timer counts anew as well, so that a break comes even
// where no retry does.
void askAgainAfterBusy(UserManager &manager);

// The user put the break off from its announcement: it comes again this
// many minutes from now, the postponement counted as the given one in a
// row. Throws where the manager refuses.
void postpone(UserManager &manager, int minutes, int inARow);
// How many times in a row the break now coming has been put off; 0 once a
// break has been taken or skipped.
int postponedInARow();

// At a login, from the desktop's autostart: where breaks are on, the
// session's display reaches the manager in place of an earlier session's
// (as the desktops that start a graphical session target hand it over
// themselves), a pause whose time is over goes, and the timer, which the
// end of an earlier session may have stopped or left elapsed, runs again.
void startAtLogin(UserManager &manager);

// The short breaks: on (and at every login) or off; their interval, from
// now; and, after a short break or a rest period, counted anew from now
// (nothing where they are off; never throws).
void turnShortOn(UserManager &manager, int minutes);
void turnShortOff(UserManager &manager);
void setShortInterval(UserManager &manager, int minutes);
void countShortFromNow(UserManager &manager);

// The drop-ins' files, as this session's manager reads them.
QString intervalDropIn(const UserManager &manager);
QString shortIntervalDropIn(const UserManager &manager);
QString pauseDropIn();
QString postponeDropIn();

} // namespace BreakSchedule

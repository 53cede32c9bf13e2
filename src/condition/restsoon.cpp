/*
 * Objects to a short break when a rest period is near or breaks are paused, and to nothing when no
 * time is known.
 */
#include "restsoon.h"

#include "breakschedule.h"
#include "usermanager.h"

#include <QCoreApplication>

namespace RestSoon {

Objection within(int minutes, int timeoutMs)
{
    std::optional<UserManager> manager = UserManager::connect(timeoutMs, timeoutMs);
    if (!manager)
        return std::nullopt;
    // Counts from here: time spent connecting is not taken off.
    manager->setDeadline(QDeadlineTimer(timeoutMs));
    const std::optional<QDateTime> next = BreakSchedule::nextRestPeriod(*manager);
    // For 5 minutes, 300 seconds ahead still objects and 301 does not; an overdue time is negative
    // and objects.
    if (!next || QDateTime::currentDateTime().secsTo(*next) > qint64(minutes) * 60)
        return std::nullopt;
    // The line gives the limit, not the time left.
    return Reason{ Reason::LeftOut,
                   QCoreApplication::translate("Condition",
                                               "Not now: a rest break comes within %n minutes.",
                                               nullptr, minutes) };
}

Objection paused()
{
    // Any time returned counts as a pause; it is not compared with now here.
    if (!BreakSchedule::pausedUntil())
        return std::nullopt;
    return Reason{ Reason::LeftOut,
                   QCoreApplication::translate("Condition", "Not now: breaks are paused.") };
}

} // namespace RestSoon

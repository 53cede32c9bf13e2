/*
 * Objects with a LeftOut reason outside the user's hours, and returns an empty objection within
 * them.
 */
#include "breakhours.h"

#include "breaksettings.h"

#include <QCoreApplication>

namespace BreakHours {

Objection outside(const QDateTime &now)
{
    // Compared in local time, whatever zone now carries.
    if (BreakSettings::hours().includes(now.toLocalTime()))
        return std::nullopt;
    return Reason{ Reason::LeftOut,
                   QCoreApplication::translate("Condition", "Not now: outside your hours.") };
}

} // namespace BreakHours

#pragma once

#include "objection.h"

#include <QDateTime>

// Whether now is outside the hours and days the user chose for breaks
// ([Breaks] Hours and Days): the break is left out quietly, kept in no
// history, and the timer counts on, so that the first break once the hours
// begin comes within an interval.
namespace BreakHours {

Objection outside(const QDateTime &now);

}

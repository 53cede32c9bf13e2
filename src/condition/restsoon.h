#pragma once

#include "objection.h"

// For a short break: whether a rest period is due within the minutes
// given, as the user manager's timers have it. The short break is then left
// out, and the rest period comes as it would.
namespace RestSoon {

Objection within(int minutes, int timeoutMs);

// Whether the user has paused the breaks: a pause holds the short ones back
// too.
Objection paused();

} // namespace RestSoon

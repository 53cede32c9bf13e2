#pragma once

#include "objection.h"

#include <chrono>
#include <functional>
#include <vector>

// Asks every source at once, each in a thread of its own, and waits for
// their answers until the deadline: a source that hangs (a bus that never
// answers, an X server that does not reply) only goes unheard. Of the
// objections heard, the first in the order given.
Objection firstObjection(std::vector<std::function<Objection()>> sources,
                         std::chrono::steady_clock::time_point deadline);

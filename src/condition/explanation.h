#pragma once

#include "verdict.h"

#include <QString>

// For a user who wonders why a break did not come: every source in the
// order asked, what it said and how long it took, then the answer and when
// it came, counted from the process's start. One line each.
QString explanation(const std::vector<Source> &sources, const Verdict &verdict,
                    std::chrono::steady_clock::time_point started);

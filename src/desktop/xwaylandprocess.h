#pragma once

#include <QString>

// Whether an XWayland of this user's is running for the X display named
// (":0", ":0.0", "unix/:1"), seen among the processes rather than by
// connecting, which would start one where the compositor starts it on
// demand. False where processes cannot be listed.
bool xwaylandServes(const QString &display);

#pragma once

#include "objection.h"

// Programs that keep the screen on: a presentation, a film, a call holds an
// inhibitor of the desktop's idleness, directly or through the XDG desktop
// portal's Inhibit, which hands it on to one of these. Inhibitors of sleep,
// shutdown or the lid alone keep the machine up, not the user busy, and are
// no reason. Each question waits at most timeoutMs.
namespace Inhibitors {

// logind's inhibitors (on the system bus): one of idle, in block mode.
Objection logind(int timeoutMs);
// GNOME's session manager, with its idle flag.
Objection gnome(int timeoutMs);
// KDE Plasma's power management, with its screen-settings policy.
Objection kde(int timeoutMs);

} // namespace Inhibitors

#pragma once

#include "verdict.h"

// Programs that keep the screen on: a presentation, a film, a call holds an
// inhibitor of the desktop's idleness, directly or through the XDG desktop
// portal's Inhibit, which hands it on to one of these. Inhibitors of sleep,
// shutdown or the lid alone keep the machine up, not the user busy, and are
// no reason, and so is a holder the user named as none (isIgnored). Each
// question waits at most timeoutMs.
namespace Inhibitors {

// logind's inhibitors (on the system bus): one of idle, in block mode, held
// by this user; how many of other users' were passed over is remarked.
Objection logind(int timeoutMs, Voice &voice);
// GNOME's session manager, with its idle flag; KDE Plasma's power
// management, with its screen-settings policy. Each objects provisionally
// as soon as it knows a hold is on, then names the holder.
Objection gnome(int timeoutMs, Voice &voice);
Objection kde(int timeoutMs, Voice &voice);

} // namespace Inhibitors

#pragma once

#include "objection.h"

// Whether there is a display to show a break on: the Wayland compositor the
// session names answers on its socket, or else the X server named does (a
// Wayland display an earlier session left named, with this session's X
// display). A text login, or a display that went away, has none: the break
// is skipped as for a user who is away, and the next comes a whole interval
// later, instead of a Pausa that cannot open a window. While the Wayland
// display answers no X server is asked, so that none is started.
namespace Display {

Objection missing();

}

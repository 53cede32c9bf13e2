#pragma once

#include "objection.h"

#include <QtGlobal>

// What the X server says, on X11 and under XWayland: whether its active
// window fills the screen (a presentation, a video call, a game), and how
// long no key or pointer has been used (the screen saver extension).
namespace X11Session {

// Asked in an X11 session, or in a Wayland session whose XWayland is
// already running: never one started for the question.
Objection activeWindowFullScreen(int timeoutMs);
// Only where the session itself is X11: under Wayland the X server sees the
// input of X windows alone, and would count a user typing elsewhere as away.
// Asking logind for the session's type waits at most timeoutMs.
Objection idle(qint64 breakMs, int timeoutMs);

} // namespace X11Session

#pragma once

#include "objection.h"

// What sway says through its IPC socket: whether the focused window fills
// the screen, native Wayland windows and XWayland ones alike. The question
// waits at most timeoutMs; where the session is not sway, nothing is asked.
namespace SwayWindow {

Objection focusedFullScreen(int timeoutMs);

}

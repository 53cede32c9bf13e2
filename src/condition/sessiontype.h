#pragma once

// Whether the user's graphical session is an X11 one, and not a Wayland
// session with an X server beside it for older programs (XWayland): from
// XDG_SESSION_TYPE where the session exported it to the user manager, else
// from logind's record of the session (asked for at most timeoutMs), else
// from whether a Wayland display is named at all.
namespace SessionType {

bool isX11(int timeoutMs);

}

#pragma once

#include <QString>

// What kind of session the user is in: which desktop (its own settings and
// services mean something only there), and whether its display is X11's.
namespace SessionType {

// Whether the user's graphical session is an X11 one, and not a Wayland
// session with an X server beside it for older programs (XWayland): from
// XDG_SESSION_TYPE where the session exported it to the user manager, else
// from logind's record of the session (asked for at most timeoutMs), else
// from whether a Wayland display is named at all.
bool isX11(int timeoutMs);

// Whether the X server of DISPLAY may be asked without starting one: in an
// X11 session it is the session's display; in a Wayland session only an
// XWayland of this user's already serving that display may be asked, as
// GNOME and sway start theirs when the first program connects.
bool xServerMayBeAsked(int timeoutMs);

// Whether XDG_CURRENT_DESKTOP, a list of names, the most specific first
// ("ubuntu:GNOME", "Budgie:GNOME"), names the desktop given ("GNOME", "KDE").
bool desktopIs(QLatin1String name);

} // namespace SessionType

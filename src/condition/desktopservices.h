#pragma once

#include "objection.h"

#include <QtGlobal>

// What the desktop's D-Bus services say: logind's lock of the session (on
// the system bus), the desktop's idle time and its do-not-disturb (on the
// session bus). Each question waits at most timeoutMs.
namespace DesktopServices {

Objection screenLocked(int timeoutMs);
// The session idle at least breakMs, by GNOME's idle monitor or by the
// ScreenSaver service (KDE Plasma and others).
Objection gnomeIdle(qint64 breakMs, int timeoutMs);
Objection screenSaverIdle(qint64 breakMs, int timeoutMs);
// The notification server holds notifications back (its Inhibited property).
Objection notificationsInhibited(int timeoutMs);
// GNOME's do-not-disturb: its notification banners turned off
// (org.gnome.desktop.notifications show-banners).
Objection gnomeBannersOff();

} // namespace DesktopServices

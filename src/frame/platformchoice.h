#pragma once

#include <QByteArray>

// A native Wayland client cannot place its own windows, so the moves to the
// corner and the centre would silently do nothing. Under a Wayland session
// that offers XWayland, and unless the user chose a Qt platform, Pausa runs
// on the X11 platform, where placement works.
bool shouldPreferX11(const QByteArray &chosenPlatform, bool platformArgument,
                     const QByteArray &waylandDisplay, const QByteArray &sessionType,
                     const QByteArray &x11Display);

// Applies the choice above to this process; call before the application object exists.
void preferX11ForWindowPlacement(int argc, char **argv);

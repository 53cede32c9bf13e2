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

// On X11, Qt hands each painted area to the server through shared memory
// and then waits for the server's word that it was copied, which wakes the
// program a second time. The clip paints a few kilobytes eight times a
// second, for which sending them over the connection costs less. Unless
// the user set it; call before the application object exists.
void sendPaintsOverTheConnection();

/*
 * Settles Qt's platform settings through environment variables, which have to be in place before
 * Qt starts up. The decision works on plain values, apart from the code that gathers them from the
 * process.
 */
#include "platformchoice.h"

#include <QtGlobal>

#include <cstring>

bool shouldPreferX11(const QByteArray &chosenPlatform, bool platformArgument,
                     const QByteArray &waylandDisplay, const QByteArray &sessionType,
                     const QByteArray &x11Display)
{
    if (!chosenPlatform.isEmpty() || platformArgument)
        return false; // the user's choice stands
    // Either sign of Wayland is enough, but xcb also needs an X display to connect to.
    const bool wayland = !waylandDisplay.isEmpty() || sessionType == "wayland";
    return wayland && !x11Display.isEmpty();
}

void preferX11ForWindowPlacement(int argc, char **argv)
{
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i)
        platformArgument |= std::strcmp(argv[i], "-platform") == 0;
    if (shouldPreferX11(qgetenv("QT_QPA_PLATFORM"), platformArgument, qgetenv("WAYLAND_DISPLAY"),
                        qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void sendPaintsOverTheConnection()
{
    // Even an empty value counts as set and is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

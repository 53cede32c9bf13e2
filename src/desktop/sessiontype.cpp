#include "sessiontype.h"

#include "busquery.h"
#include "xwaylandprocess.h"

#include <algorithm>

namespace SessionType {

bool isX11(int timeoutMs)
{
    const auto decisive = [](const QString &type) {
        return type == QLatin1String("x11") || type == QLatin1String("wayland");
    };
    QString type = qEnvironmentVariable("XDG_SESSION_TYPE");
    if (!decisive(type)) {
        // "auto": the caller's own session, or else the user's graphical one.
        type = BusQuery::property(QDBusConnection::systemBus(),
                                  QStringLiteral("org.freedesktop.login1"),
                                  QStringLiteral("/org/freedesktop/login1/session/auto"),
                                  QStringLiteral("org.freedesktop.login1.Session"),
                                  QStringLiteral("Type"), timeoutMs)
                   .toString();
    }
    // A session started without its type said (startx without a display
    // manager is "tty" or "unspecified") is read from its environment.
    if (decisive(type))
        return type == QLatin1String("x11");
    return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

bool xServerMayBeAsked(int timeoutMs)
{
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return false;
    return isX11(timeoutMs) || xwaylandServes(display);
}

bool desktopIs(QLatin1String name)
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    return std::any_of(desktops.cbegin(), desktops.cend(), [name](const QString &desktop) {
        return desktop.compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace SessionType

#include "sessionbus.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Not a transport of libdbus's: no connection is tried, no bus launched.
constexpr char NoBus[] = "disabled:";

} // namespace

bool sessionBusKnown()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == NoBus)
        return false;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !address.isEmpty()
        || (!runtime.isEmpty() && QFileInfo(QFile::decodeName(runtime + "/bus")).exists());
}

void neverLaunchASessionBus()
{
    if (!sessionBusKnown())
        qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
}

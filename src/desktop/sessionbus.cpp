#include "sessionbus.h"

#include <QFile>
#include <QFileInfo>

bool sessionBusKnown()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty()
        || (!runtime.isEmpty() && QFileInfo(QFile::decodeName(runtime + "/bus")).exists());
}

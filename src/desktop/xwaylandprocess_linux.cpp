#include "xwaylandprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The display's number as its server is started with it (":0" of ":0.1"),
// or nothing for a display of another host.
QString localDisplayNumber(const QString &display)
{
    // "host:N.S": only a display of this machine (no host, or "unix") is a
    // local server's.
    const qsizetype colon = display.lastIndexOf(u':');
    if (colon < 0)
        return {};
    const QString host = display.left(colon);
    if (!host.isEmpty() && host != QLatin1String("unix"))
        return {};
    const QString number = display.mid(colon + 1).section(u'.', 0, 0);
    bool isNumber = false;
    number.toUInt(&isNumber);
    return isNumber ? u':' + number : QString();
}

} // namespace

bool xwaylandServes(const QString &display)
{
    const QString number = localDisplayNumber(display);
    if (number.isEmpty())
        return false;
    const uint user = ::getuid();
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &process : processes) {
        if (process.isEmpty() || !process.at(0).isDigit())
            continue;
        const QString folder = QStringLiteral("/proc/") + process;
        if (QFileInfo(folder).ownerId() != user)
            continue;
        QFile name(folder + QStringLiteral("/comm"));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "Xwayland")
            continue;
        // The display is one of its arguments: "Xwayland :0 -rootless ...".
        QFile commandLine(folder + QStringLiteral("/cmdline"));
        if (commandLine.open(QIODevice::ReadOnly)
            && commandLine.readAll().split('\0').contains(number.toLatin1()))
            return true;
    }
    return false;
}

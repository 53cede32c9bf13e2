#include "openpausa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace OpenPausa {

Objection alreadyOpen(const QString &program)
{
    const QString wanted = QFileInfo(program).canonicalFilePath();
    if (wanted.isEmpty())
        return {};
    // Each process's executable, as the kernel names it; only the user's own
    // processes can be read, and those are the ones that count.
    const QStringList processes
        = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        bool isNumber = false;
        process.toUInt(&isNumber);
        if (!isNumber)
            continue;
        const QString executable
            = QFileInfo(QStringLiteral("/proc/") + process + QStringLiteral("/exe"))
                  .symLinkTarget();
        if (executable == wanted)
            return resting(
                QCoreApplication::translate("Condition", "Not now: Pausa is already open."));
    }
    return {};
}

} // namespace OpenPausa

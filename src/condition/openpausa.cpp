#include "openpausa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// A rest period: the program with no argument, or one the timer brought.
// The Breaks window and the login's helper are no break.
bool runsARestPeriod(const QString &process)
{
    QFile file(QStringLiteral("/proc/") + process + QStringLiteral("/cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> words = file.read(4096).split('\0');
    // The program's name, then its arguments, each ended by a zero byte.
    const qsizetype arguments = words.size() - 2;
    return arguments <= 0 || (arguments == 1 && words.at(1) == "--scheduled");
}

} // namespace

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
    // A Pausa that asks as its notice ends is not one already open.
    const uint asking = uint(getppid());
    for (const QString &process : processes) {
        bool isNumber = false;
        const uint id = process.toUInt(&isNumber);
        if (!isNumber || id == asking)
            continue;
        const QString executable
            = QFileInfo(QStringLiteral("/proc/") + process + QStringLiteral("/exe"))
                  .symLinkTarget();
        if (executable == wanted && runsARestPeriod(process))
            return resting(
                QCoreApplication::translate("Condition", "Not now: Pausa is already open."));
    }
    return {};
}

} // namespace OpenPausa

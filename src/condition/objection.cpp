#include "objection.h"

#include <QCoreApplication>

QString awayLine(qint64 idleMs)
{
    const int minutes = int(qMin(idleMs / 60000, qint64(1000000)));
    return QCoreApplication::translate(
        "Condition", "Not now: nobody has used the computer for %n minutes, as long as a break.",
        nullptr, minutes);
}

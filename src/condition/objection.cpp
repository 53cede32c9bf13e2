#include "objection.h"

#include <QCoreApplication>

QString awayLine(qint64 idleMs)
{
    return QCoreApplication::translate(
        "Condition", "Not now: nobody has used the computer for %n minutes, as long as a break.",
        nullptr, int(qBound(qint64(0), idleMs / 60000, qint64(1000000))));
}

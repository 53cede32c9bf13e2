#include "processstart.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>
#include <unistd.h>

std::chrono::steady_clock::time_point processStart()
{
    const auto now = std::chrono::steady_clock::now();
    // The 22nd field of /proc/self/stat: the start in clock ticks since boot
    // (counting suspended time, as CLOCK_BOOTTIME does). The name, field 2,
    // may hold spaces and parentheses: the fields count from its last ')'.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return now;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return now;
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    constexpr int StartField = 22 - 3; // after the pid and the name
    bool isNumber = false;
    const qulonglong ticks = fields.value(StartField).toULongLong(&isNumber);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    timespec boot = {};
    if (!isNumber || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return now;
    const auto sinceBoot
        = std::chrono::seconds(boot.tv_sec) + std::chrono::nanoseconds(boot.tv_nsec);
    const auto startedAt = std::chrono::milliseconds(ticks * 1000 / qulonglong(ticksPerSecond));
    const auto age
        = std::chrono::duration_cast<std::chrono::steady_clock::duration>(sinceBoot - startedAt);
    // A start in the future, or long ago, is a clock read wrong.
    if (age < std::chrono::steady_clock::duration::zero() || age > std::chrono::seconds(10))
        return now;
    return now - age;
}

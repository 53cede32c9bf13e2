/*
 * Measures this process's resident memory against a fixed bound and makes repeatable pseudo-random
 * bytes.
 */
#include "hostile.h"

#include <QFile>

#include <unistd.h>

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts pages, not bytes.
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

bool withinMemoryBound()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return residentBytes() < MaxResidentBytes;
#endif
}

QByteArray noise(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    // Without the added 1, seed 0 would leave the state at zero, and every byte with it.
    quint32 state = seed * 2654435761u + 1;
    for (char &byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state & 0xff);
    }
    return bytes;
}

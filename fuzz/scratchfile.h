#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>

// The readers take a path, so each input is written to one scratch file.
inline QString scratchFile(const uint8_t *data, size_t size)
{
    static const QString path = QDir::tempPath()
        + QStringLiteral("/pausa-fuzz-%1").arg(QCoreApplication::applicationPid());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

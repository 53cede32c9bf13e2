/*
 * Builds the window icon from raw pixel resources, checking each size header against the byte
 * count before any pixel is copied. A resource that cannot be opened or fails the check is
 * skipped, leaving the icon with fewer sizes.
 */
#include "programicon.h"

#include <QFile>
#include <QPixmap>
#include <QtEndian>

QImage iconImage(const QByteArray &bytes)
{
    if (bytes.size() < 8)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData());
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 4);
    // The cap of 256 is tested first, so the product cannot overflow. A 16 by 16 image must have
    // exactly 1032 bytes.
    if (width == 0 || height == 0 || width > 256 || height > 256
        || qsizetype(8 + 4 * width * height) != bytes.size())
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    const char *pixel = bytes.constData() + 8;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, pixel += 4)
            line[x] = qFromLittleEndian<quint32>(pixel);
    }
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    for (const char *name : { ":/pausa-16.argb", ":/pausa-32.argb" }) {
        QFile file(QString::fromLatin1(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QImage image = iconImage(file.readAll());
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

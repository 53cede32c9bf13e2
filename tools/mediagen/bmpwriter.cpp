/*
 * Lays out a BMP in memory: a 14-byte file header, the info header, masks, palette and the given
 * pixels, with the offsets worked out from the sizes of the parts.
 */
#include "bmpwriter.h"

#include "bytewriter.h"

QByteArray bmpFile(int width, int height, int bitCount, quint32 compression,
                   const QByteArray &pixels, const QList<QRgb> &palette,
                   const QList<quint32> &masks, int infoSize)
{
    QByteArray info;
    put32(info, quint32(infoSize));
    put32(info, quint32(width));
    put32(info, quint32(height));
    put16(info, 1);
    put16(info, quint16(bitCount));
    put32(info, compression);
    put32(info, quint32(pixels.size()));
    put32(info, 2835); // 72 dots per inch
    put32(info, 2835);
    put32(info, quint32(palette.size()));
    put32(info, 0);
    QByteArray maskBytes;
    for (quint32 mask : masks)
        put32(maskBytes, mask);
    // A larger header holds the masks in its bytes past the first 40: four masks fill the 16 extra
    // bytes of a 56-byte one. Clearing them keeps them from being written again after it.
    if (infoSize > 40) {
        info += maskBytes.leftJustified(infoSize - 40, '\0', true);
        maskBytes.clear();
    }
    QByteArray table;
    for (QRgb colour : palette)
        put32(table, colour & 0xffffff);

    const QByteArray head = info + maskBytes + table;
    QByteArray out("BM");
    put32(out, quint32(14 + head.size() + pixels.size()));
    put32(out, 0);
    put32(out, quint32(14 + head.size()));
    return out + head + pixels;
}

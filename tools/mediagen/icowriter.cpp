/*
 * Packs indexed images into one icon file. Every bitmap is built first, because the directory that
 * precedes them needs their sizes and offsets. Each bitmap holds a header, the 16 colours, the
 * 4-bit pixels and then a 1-bit mask, with both pixel parts stored bottom row first.
 */
#include "icowriter.h"

#include "bitmapformat.h"
#include "bytewriter.h"

#include <QtEndian>

namespace {
bool transparentAt(const QImage &image, int x, int y)
{
    // The index test comes first, so a colour table with just 16 entries is not read past its end.
    const int index = image.pixelIndex(x, y);
    return index >= 16 || qAlpha(image.color(index)) < 128;
}

QByteArray iconBitmap(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h * 2)); // colour and mask together
    put16(out, 1);
    put16(out, 4);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    for (QRgb colour : standard16Colours())
        put32(out, colour & 0xffffff);
    const int colourStride = int(Bitmap::rowStride(w, 4));
    const int maskStride = int(Bitmap::rowStride(w, 1));
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourStride, '\0');
        for (int x = 0; x < w; ++x) {
            // See-through pixels must be colour 0, black: where the mask bit is set, the colour is
            // combined with the background by exclusive or, and black leaves it unchanged. The
            // left pixel of each pair takes the high four bits.
            const int index = transparentAt(image, x, y) ? 0 : image.pixelIndex(x, y);
            row[x / 2] = char(row[x / 2] | (x & 1 ? index : index << 4));
        }
        out += row;
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if (transparentAt(image, x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}
} // namespace

// The order matters: iconBitmap stores pixel indexes unchanged against this table.
QList<QRgb> standard16Colours()
{
    return { qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
             qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
             qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
             qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255) };
}

QByteArray icoFile(const QList<QImage> &images)
{
    QList<QByteArray> bitmaps;
    for (const QImage &image : images)
        bitmaps.append(iconBitmap(image));
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(images.size()));
    // Bitmap data starts after the 6-byte header and the 16-byte entries. With images of 32 and 16
    // pixels square, the first is at 38 and, being 744 bytes long, puts the second at 782.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A size of 256 is stored as 0, which is how the format writes it.
        out.append(char(images[i].width() & 0xff));
        out.append(char(images[i].height() & 0xff));
        out.append(char(16));
        out.append('\0');
        put16(out, 1);
        put16(out, 4);
        put32(out, quint32(bitmaps[i].size()));
        put32(out, offset);
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray &bitmap : bitmaps)
        out += bitmap;
    return out;
}

/*
 * Builds a GIF in memory: header, one global colour table, then a control block, descriptor and
 * compressed pixels for each image. The screen size and the colours come from the first image
 * alone, so the list must not be empty and later images must index the same table. Each image is
 * compressed on its own, with a fresh code table and bit buffer, and its codes are then cut into
 * length-prefixed blocks.
 */
#include "gifwriter.h"

#include <QHash>

namespace {

void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Packs variable-width codes least significant bit first.
struct BitPacker
{
    QByteArray bytes;
    quint32 buffer = 0;
    int bits = 0;
    void put(int code, int width)
    {
        // At most 7 bits wait between calls and codes are at most 12 bits wide, so 32 bits are
        // enough. For example, 16 and then 3, both 5 bits wide, give 16 | 3 << 5 = 0x70: one byte
        // goes out and two zero bits wait.
        buffer |= quint32(code) << bits;
        bits += width;
        while (bits >= 8) {
            bytes.append(char(buffer & 0xff));
            buffer >>= 8;
            bits -= 8;
        }
    }
    void flush()
    {
        if (bits > 0)
            bytes.append(char(buffer & 0xff));
        buffer = 0;
        bits = 0;
    }
};

// Pixel values must be below 1 << minCodeSize, because the next two codes mean clear and end. With
// minCodeSize 4 these are 16 and 17, new strings start at 18, and codes start 5 bits wide.
QByteArray lzw(const QImage &image, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    BitPacker out;
    QHash<quint32, int> table;
    int next = end + 1;
    int width = minCodeSize + 1;
    out.put(clear, width);
    int prefix = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int pixel = row[x];
            if (prefix < 0) {
                prefix = pixel;
                continue;
            }
            // A known string plus one more pixel. Codes stay below 4096, so the key fits in 20
            // bits and no two pairs collide.
            const quint32 key = quint32(prefix) << 8 | quint32(pixel);
            const auto found = table.constFind(key);
            if (found != table.cend()) {
                prefix = *found;
                continue;
            }
            out.put(prefix, width);
            if (next < 4096) {
                table.insert(key, next++);
                // The decoder adds each string one code later than the encoder, so the width grows
                // only once code 1 << width has been given out: from 5 to 6 bits after code 32,
                // not 31.
                if (next > (1 << width) && width < 12)
                    ++width;
            } else {
                out.put(clear, width);
                table.clear();
                next = end + 1;
                width = minCodeSize + 1;
            }
            prefix = pixel;
        }
    }
    if (prefix >= 0)
        out.put(prefix, width);
    out.put(end, width);
    out.flush();
    return out.bytes;
}

} // namespace

QByteArray gifFile(const QList<QImage> &images, int delayHundredths)
{
    const QImage &first = images.first();
    QList<QRgb> colours = first.colorTable();
    // The table size must be a power of two, so 17 colours take 5 bits and are padded with black
    // to 32 entries.
    int tableBits = 1;
    while ((1 << tableBits) < colours.size())
        ++tableBits;
    colours.resize(1 << tableBits, qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    put16(out, first.width());
    put16(out, first.height());
    out.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
    out.append('\0');
    out.append('\0');
    for (QRgb colour : colours) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    if (images.size() > 1) { // loop for ever
        // The length is given because the data holds zero bytes, which would otherwise end the
        // string early.
        out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    }
    // GIF allows no code size below 2, even for a two-colour image.
    const int minCodeSize = qMax(2, tableBits);
    for (const QImage &image : images) {
        out.append("\x21\xf9\x04\x00", 4);
        put16(out, delayHundredths);
        out.append("\x00\x00", 2);
        out.append(',');
        put16(out, 0);
        put16(out, 0);
        put16(out, image.width());
        put16(out, image.height());
        out.append('\0');
        out.append(char(minCodeSize));
        const QByteArray data = lzw(image, minCodeSize);
        // Each block's length must fit in one byte: 600 bytes become blocks of 255, 255 and 90.
        // The zero byte after them ends the image data.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size()));
            out += block;
        }
        out.append('\0');
    }
    out.append(';');
    return out;
}

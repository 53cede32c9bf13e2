/*
 * Checks the header of a BMP held in memory and decodes the kinds of bitmap that are not left to
 * Qt. readBitmapHeader turns the bytes into a BitmapHeader or stops with a problem text,
 * decodesItself chooses by that header, and decodeBitmap makes the image from the same bytes. The
 * order matters: decodeBitmap checks no offset or row length again and leans on what
 * readBitmapHeader has checked. Nothing is kept between calls.
 */
#include "bitmapfile.h"

#include "bitmapcodes.h"

#include <QtEndian>

#include <cstdlib>
#include <limits>

namespace {

constexpr quint32 BiRgb = 0;
constexpr quint32 BiRle8 = 1;
constexpr quint32 BiRle4 = 2;
constexpr quint32 BiBitfields = 3;
constexpr quint32 BiAlphaBitfields = 6;
constexpr qint64 FileHeaderBytes = 14;

// Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 gives 3
// words, so 12 bytes. The width is 64-bit so that its product with the depth cannot overflow.
qint64 rowBytes(qint64 width, int bitCount)
{
    return ((width * bitCount + 31) / 32) * 4;
}

} // namespace

bool isBitmapFile(const QByteArray &bytes)
{
    return bytes.startsWith("BM");
}

BitmapHeader readBitmapHeader(const QByteArray &bytes)
{
    BitmapHeader header;
    // A refusal still returns the fields read so far: the picture loader looks at width and height
    // before the problem text, so they must be set before the checks that follow them.
    auto refuse = [&](const QString &problem) {
        header.problem = problem;
        return header;
    };
    const quint32 infoSize = u32At(bytes, FileHeaderBytes);
    if (bytes.size() < FileHeaderBytes + 16)
        return refuse(QStringLiteral("the file is cut short"));
    if (infoSize == 12) { // the old OS/2 header: 16-bit sizes, read by Qt
        header.width = u16At(bytes, 18);
        header.height = u16At(bytes, 20);
        header.bitCount = u16At(bytes, 24);
    } else if (infoSize >= 40 && infoSize <= 124) {
        if (bytes.size() < FileHeaderBytes + 40)
            return refuse(QStringLiteral("the file is cut short"));
        header.width = qint32(u32At(bytes, 18));
        // Widened before the sign is dropped: -2147483648 has no positive 32-bit counterpart. In
        // 64 bits it becomes 2147483648, which the size check below refuses.
        const qint64 height = qint32(u32At(bytes, 22));
        header.topDown = height < 0;
        header.height = std::abs(height);
        header.bitCount = u16At(bytes, 28);
        header.compression = u32At(bytes, 30);
    } else {
        return refuse(
            QStringLiteral("a bitmap header of %1 bytes, which no bitmap has").arg(infoSize));
    }

    switch (header.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return refuse(QStringLiteral("%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)")
                          .arg(header.bitCount));
    }
    if (header.width <= 0 || header.height == 0
        || header.height > std::numeric_limits<qint32>::max())
        return refuse(QStringLiteral("an impossible size of %1 × %2 pixels")
                          .arg(header.width)
                          .arg(qint32(u32At(bytes, 22))));
    // Each run-length kind goes with one depth and bit fields with 16 or 32 bits, so 8-bit run
    // lengths in a 4-bit bitmap are refused.
    const bool fits = (header.compression == BiRgb)
        || (header.compression == BiRle8 && header.bitCount == 8)
        || (header.compression == BiRle4 && header.bitCount == 4)
        || ((header.compression == BiBitfields || header.compression == BiAlphaBitfields)
            && (header.bitCount == 16 || header.bitCount == 32))
        || header.compression == 4 || header.compression == 5; // JPEG or PNG inside: Qt's word
    if (!fits)
        return refuse(
            QStringLiteral("compression %1 with %2 bits a pixel, which do not go together")
                .arg(header.compression)
                .arg(header.bitCount));
    if (header.topDown && (header.compression == BiRle8 || header.compression == BiRle4))
        return refuse(
            QStringLiteral("a top-down run-length bitmap, which the format does not allow"));

    header.pixelsAt = u32At(bytes, 10);
    if (header.pixelsAt > bytes.size())
        return refuse(QStringLiteral("the file is cut short"));
    if (header.compression == BiRgb || header.compression == BiBitfields
        || header.compression == BiAlphaBitfields) {
        // Every row must be in the file; rowBytes * height may not fit in
        // 64 bits, so compare by division.
        const qint64 available = bytes.size() - header.pixelsAt;
        // With 100 bytes left and 9 rows of 12 bytes, 100 / 9 gives 11, less than 12, so the file
        // is refused: its rows need 108. A height of 0 was refused above, so the division is
        // defined.
        if (rowBytes(header.width, header.bitCount) > available / header.height)
            return refuse(QStringLiteral("the file is cut short"));
    }

    // The 12-byte header leaves here with no palette, which makes decodesItself pass its bitmaps
    // of up to 8 bits to Qt.
    if (infoSize == 12)
        return header;
    const qint64 afterInfo = FileHeaderBytes + infoSize;
    if (header.compression == BiBitfields || header.compression == BiAlphaBitfields) {
        // Masks stand in the larger headers, or right after the 40-byte one.
        const qint64 at = infoSize >= 52 ? FileHeaderBytes + 40 : afterInfo;
        // With three masks the alpha mask stays 0, which decodeBitmap takes as opaque.
        const int count = header.compression == BiAlphaBitfields || infoSize >= 56 ? 4 : 3;
        if (at + 4 * count > bytes.size())
            return refuse(QStringLiteral("the file is cut short"));
        for (int i = 0; i < count; ++i)
            header.masks[i] = u32At(bytes, at + 4 * i);
    } else if (header.bitCount == 16) {
        header.masks[0] = 0x7c00; // 5-5-5
        header.masks[1] = 0x03e0;
        header.masks[2] = 0x001f;
    }

    if (header.bitCount <= 8) {
        const qint64 tableAt
            = afterInfo + ((header.compression == BiBitfields && infoSize == 40) ? 12 : 0);
        const quint32 declared = u32At(bytes, 46);
        const qint64 wanted = declared == 0 ? (1 << header.bitCount) : qMin<quint32>(declared, 256);
        const qint64 available = qMax<qint64>(0, (bytes.size() - tableAt) / 4);
        // All 256 entries exist whatever number the file declares, so an 8-bit pixel value always
        // has an entry.
        header.palette.fill(qRgb(0, 0, 0), 256);
        for (qint64 i = 0; i < qMin(wanted, available); ++i) {
            // Blue is stored first: the bytes 10 20 30 00 (hex) read as 0x00302010, giving red
            // 0x30, green 0x20 and blue 0x10.
            const quint32 quad = u32At(bytes, tableAt + 4 * i);
            header.palette[i] = qRgb((quad >> 16) & 0xff, (quad >> 8) & 0xff, quad & 0xff);
        }
    }
    return header;
}

bool decodesItself(const BitmapHeader &header)
{
    if (!header.problem.isEmpty() || header.palette.isEmpty() && header.bitCount <= 8)
        return false;
    const bool bitFields
        = header.compression == BiBitfields || header.compression == BiAlphaBitfields;
    // A JPEG or PNG inside goes to Qt's reader, whatever depth the header says.
    return header.compression == BiRle8 || header.compression == BiRle4
        || (header.bitCount == 16 && (header.compression == BiRgb || bitFields))
        || (header.bitCount == 32 && bitFields);
}

// Call only with a header that decodesItself accepted and the bytes it was read from. A null
// result means the image could not be allocated; the picture loader reports it as out of memory.
QImage decodeBitmap(const BitmapHeader &header, const QByteArray &bytes)
{
    const int width = int(header.width);
    const int height = int(header.height);
    const uchar *pixels = reinterpret_cast<const uchar *>(bytes.constData()) + header.pixelsAt;
    const qint64 available = bytes.size() - header.pixelsAt;

    if (header.compression == BiRle8 || header.compression == BiRle4) {
        QImage image(width, height, QImage::Format_RGB32);
        if (image.isNull())
            return image;
        image.fill(header.palette[0]); // what the codes skip
        drawRunLengthCodes(pixels, available, header.compression == BiRle4,
                           header.palette.constData(), image);
        return image;
    }

    const bool alpha = header.masks[3] != 0;
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const qint64 stride = rowBytes(width, header.bitCount);
    for (int row = 0; row < height; ++row) {
        const uchar *in = pixels + row * stride;
        auto *out
            = reinterpret_cast<QRgb *>(image.scanLine(header.topDown ? row : height - 1 - row));
        for (int x = 0; x < width; ++x) {
            const quint32 pixel = header.bitCount == 16 ? qFromLittleEndian<quint16>(in + 2 * x)
                                                        : qFromLittleEndian<quint32>(in + 4 * x);
            out[x] = qRgba(expandMaskedChannel(pixel, header.masks[0]),
                           expandMaskedChannel(pixel, header.masks[1]),
                           expandMaskedChannel(pixel, header.masks[2]),
                           alpha ? expandMaskedChannel(pixel, header.masks[3]) : 255);
        }
    }
    return image;
}

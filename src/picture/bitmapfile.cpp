/*
 * Reads and checks the header of a BMP file, and decodes the kinds of bitmap that are not left to
 * Qt's reader. readBitmapHeader turns the raw bytes into a BitmapHeader with its palette, channel
 * masks and colour profile. decodesItself then chooses the reader from that header, and
 * decodeBitmap makes the image from the header and the same bytes. decodeBitmap repeats none of
 * the checks, so the three must run in that order.
 */
#include "bitmapfile.h"

#include "bitmapformat.h"
#include "pausaerror.h"
#include "picturelimits.h"

#include <QCoreApplication>

#include <cstdlib>
#include <limits>

using namespace Bitmap;

namespace {

constexpr qint64 FileHeaderBytes = 14;
// Where a version 5 header says how it gives its colours, counted from the
// header's start, and the value that says it embeds an ICC profile.
constexpr qint64 ColourSpaceTypeAt = 56;
// Two 32-bit fields stand here: the profile's position, then its size 4 bytes on.
constexpr qint64 ProfileAt = 112;
constexpr quint32 ProfileEmbedded = 0x4d424544; // 'MBED'
constexpr quint32 Version5HeaderBytes = 124;

// The ICC profile a version 5 header embeds, where it lies within the file;
// empty when there is none. A profile the header only names by a file path
// is not followed: a picture opens no other file.
QByteArray embeddedProfile(const QByteArray &bytes, quint32 infoSize)
{
    // A shorter header has no such fields: the same offsets would read whatever follows it.
    if (infoSize < Version5HeaderBytes
        || numberAt<quint32>(bytes, FileHeaderBytes + ColourSpaceTypeAt) != ProfileEmbedded)
        return {};
    // The stored position counts from the info header, not from the start of the file: a stored
    // 124 means byte 138.
    const qint64 at = FileHeaderBytes + numberAt<quint32>(bytes, FileHeaderBytes + ProfileAt);
    const qint64 size = numberAt<quint32>(bytes, FileHeaderBytes + ProfileAt + 4);
    // The position is tested first, so the room left is never negative. A profile that does not
    // fit is dropped, and the picture is still read.
    if (at > bytes.size() || size > bytes.size() - at)
        return {};
    return bytes.mid(at, size);
}

} // namespace

bool isBitmapFile(const QByteArray &bytes)
{
    return bytes.startsWith("BM");
}

// Each check relies on invalidPicture not returning, since the code after it uses the value just
// checked. The order matters too: the division by the height further down needs the size check
// before it.
BitmapHeader readBitmapHeader(const QByteArray &bytes, const QString &name)
{
    BitmapHeader header;
    const auto cutShort = [&] {
        invalidPicture(name, QCoreApplication::translate("BitmapFile", "the file is cut short"));
    };
    const quint32 infoSize = numberAt<quint32>(bytes, FileHeaderBytes);
    // These 30 bytes cover the fields read from the old header, the last of which ends at byte 26.
    // The newer header is checked for its own 54 bytes below.
    if (bytes.size() < FileHeaderBytes + 16)
        cutShort();
    if (infoSize == CoreHeaderBytes) { // the old OS/2 header: 16-bit sizes
        header.os2 = true;
        header.width = numberAt<quint16>(bytes, 18);
        header.height = numberAt<quint16>(bytes, 20);
        header.bitCount = numberAt<quint16>(bytes, 24);
    } else if (infoSize >= InfoHeaderBytes && infoSize <= LargestHeaderBytes) {
        if (bytes.size() < FileHeaderBytes + InfoHeaderBytes)
            cutShort();
        header.width = numberAt<qint32>(bytes, 18);
        // Held in 64 bits so that the sign can be dropped from every value: -2147483648 becomes
        // 2147483648, which a qint32 cannot hold and the size check below refuses.
        const qint64 height = numberAt<qint32>(bytes, 22);
        header.topDown = height < 0;
        header.height = std::abs(height);
        header.bitCount = numberAt<quint16>(bytes, 28);
        header.compression = numberAt<quint32>(bytes, 30);
    } else {
        invalidPicture(name,
                       QCoreApplication::translate(
                           "BitmapFile", "a bitmap header of %1 bytes, which no bitmap has")
                           .arg(infoSize));
    }
    // A zero or negative size is left to the check below, which has its own message.
    if (header.width > 0 && header.height > 0)
        checkPictureSize(name, header.width, header.height);

    // From here on the depth is one of these six, which the row and palette arithmetic depends on.
    switch (header.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        invalidPicture(
            name,
            QCoreApplication::translate(
                "BitmapFile", "%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)")
                .arg(header.bitCount));
    }
    // Keeps both sides within an int, to which decodeBitmap narrows them.
    if (header.width <= 0 || header.height == 0
        || header.height > std::numeric_limits<qint32>::max())
        invalidPicture(
            name,
            QCoreApplication::translate("BitmapFile", "an impossible size of %1 × %2 pixels")
                .arg(header.width)
                .arg(numberAt<qint32>(bytes, 22)));
    const bool fits = (header.compression == Rgb)
        || (header.compression == Rle8 && header.bitCount == 8)
        || (header.compression == Rle4 && header.bitCount == 4)
        || ((header.compression == Bitfields || header.compression == AlphaBitfields)
            && (header.bitCount == 16 || header.bitCount == 32))
        || header.compression == Jpeg || header.compression == Png; // Qt's word on those
    if (!fits)
        invalidPicture(
            name,
            QCoreApplication::translate(
                "BitmapFile", "compression %1 with %2 bits a pixel, which do not go together")
                .arg(header.compression)
                .arg(header.bitCount));
    if (header.topDown && (header.compression == Rle8 || header.compression == Rle4))
        invalidPicture(
            name,
            QCoreApplication::translate(
                "BitmapFile", "a top-down run-length bitmap, which the format does not allow"));

    header.pixelsAt = numberAt<quint32>(bytes, 10);
    // Keeps the count of bytes after pixelsAt from going negative, here and in decodeBitmap.
    if (header.pixelsAt > bytes.size())
        cutShort();
    const bool bitFields = header.compression == Bitfields || header.compression == AlphaBitfields;
    if (header.compression == Rgb || bitFields) {
        // Every row must be in the file; stride * height may not fit in 64
        // bits, so compare by division.
        const qint64 available = bytes.size() - header.pixelsAt;
        // With a stride of 32, 4 rows and 120 bytes left, 120 / 4 = 30 is less than 32, so the
        // file is cut short; 128 bytes would do. Run-length, JPEG and PNG data skip this, as their
        // length does not follow from the size.
        if (rowStride(header.width, header.bitCount) > available / header.height)
            cutShort();
    }

    if (header.os2) {
        // The table ends where the pixels start, however short that leaves it.
        if (header.bitCount <= 8)
            header.palette
                = readColourTable(QByteArray::fromRawData(bytes.constData(), header.pixelsAt),
                                  FileHeaderBytes + CoreHeaderBytes, 0, header.bitCount, 3);
        // The old header has no masks or profile, so those fields keep their empty defaults.
        return header;
    }
    header.colourProfile = embeddedProfile(bytes, infoSize);
    const qint64 afterInfo = FileHeaderBytes + infoSize;
    if (bitFields) {
        // Masks stand in the larger headers, or right after the 40-byte one.
        const qint64 at = infoSize >= 52 ? FileHeaderBytes + InfoHeaderBytes : afterInfo;
        // A 52-byte header with plain bit fields has three masks. The fourth then stays 0, which
        // decodeBitmap takes as a picture without alpha.
        const int count = header.compression == AlphaBitfields || infoSize >= 56 ? 4 : 3;
        if (at + 4 * count > bytes.size())
            cutShort();
        for (int i = 0; i < count; ++i)
            header.masks[i] = numberAt<quint32>(bytes, at + 4 * i);
    } else if (header.bitCount == 16) {
        // Plain 16-bit pixels name no masks, yet decodeBitmap splits them by mask like the
        // bit-field kinds.
        std::copy(std::begin(DefaultMasks16), std::end(DefaultMasks16), header.masks);
    }

    if (header.bitCount <= 8) {
        const qint64 tableAt = afterInfo
            + ((header.compression == Bitfields && infoSize == InfoHeaderBytes) ? 12 : 0);
        header.palette = readColourTable(bytes, tableAt,
                                         numberAt<quint32>(bytes, FileHeaderBytes + ColoursUsedAt),
                                         header.bitCount);
    }
    return header;
}

bool decodesItself(const BitmapHeader &header)
{
    // decodeBitmap looks colours up without checking that there are any, so a palette bitmap with
    // no table must not reach it.
    if (header.palette.isEmpty() && header.bitCount <= 8)
        return false;
    const bool bitFields = header.compression == Bitfields || header.compression == AlphaBitfields;
    // A JPEG or PNG inside goes to Qt's reader, whatever depth the header says.
    return header.compression == Rle8 || header.compression == Rle4
        || (header.os2 && header.bitCount <= 8)
        || (header.bitCount == 16 && (header.compression == Rgb || bitFields))
        || (header.bitCount == 32 && bitFields);
}

// Call it only with a header that readBitmapHeader made from these same bytes and that
// decodesItself accepted: the reads below have no bounds checks of their own.
QImage decodeBitmap(const BitmapHeader &header, const QByteArray &bytes, const QString &name)
{
    const int width = int(header.width);
    const int height = int(header.height);
    const uchar *pixels = reinterpret_cast<const uchar *>(bytes.constData()) + header.pixelsAt;
    const qint64 available = bytes.size() - header.pixelsAt;
    const auto failUnlessMade = [&](const QImage &image) {
        if (image.isNull())
            raiseError(ErrorNumber::OutOfMemory, name);
    };

    if (header.compression == Rle8 || header.compression == Rle4) {
        QImage image(width, height, QImage::Format_RGB32);
        failUnlessMade(image);
        image.fill(header.palette[0]); // what the codes skip
        // No row direction is passed, since readBitmapHeader refuses top-down run-length bitmaps.
        drawRunLengthCodes(pixels, available, header.compression == Rle4,
                           header.palette.constData(), image);
        return image;
    }

    const bool alpha = header.masks[3] != 0;
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    failUnlessMade(image);
    const qint64 stride = rowStride(width, header.bitCount);
    for (int row = 0; row < height; ++row) {
        const uchar *in = pixels + row * stride;
        auto *out
            = reinterpret_cast<QRgb *>(image.scanLine(header.topDown ? row : height - 1 - row));
        // Only OS/2 palette bitmaps come this way: the run-length ones have returned above, and
        // decodesItself turns the others down.
        if (header.bitCount <= 8) {
            for (int x = 0; x < width; ++x)
                out[x] = header.palette[paletteIndex(in, x, header.bitCount)];
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // Only 16 and 32 bits are left here, as decodesItself never accepts 24. A new depth
            // there would need its own read here.
            const quint32 pixel = header.bitCount == 16 ? qFromLittleEndian<quint16>(in + 2 * x)
                                                        : qFromLittleEndian<quint32>(in + 4 * x);
            // The colours are not multiplied by alpha, as Format_ARGB32 expects.
            out[x] = qRgba(expandMaskedChannel(pixel, header.masks[0]),
                           expandMaskedChannel(pixel, header.masks[1]),
                           expandMaskedChannel(pixel, header.masks[2]),
                           alpha ? expandMaskedChannel(pixel, header.masks[3]) : 255);
        }
    }
    return image;
}

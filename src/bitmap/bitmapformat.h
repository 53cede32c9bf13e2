#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QtEndian>
#include <QtGlobal>

// What device-independent bitmaps share wherever they are stored: in a BMP
// file, as the frames of an AVI clip, inside a metafile's records. The clip
// reader, the picture decoder and the writers of test media all read it
// here, so that a frame and a picture of the same bytes look the same.

namespace Bitmap {

// The compression field of a bitmap header.
enum Compression : quint32 {
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    Bitfields = 3,
    Jpeg = 4,
    Png = 5,
    AlphaBitfields = 6,
};

// The sizes of the headers a bitmap may have: the old OS/2 one, then the
// Windows ones from version 1 to 5.
inline constexpr quint32 CoreHeaderBytes = 12;
inline constexpr quint32 InfoHeaderBytes = 40;
inline constexpr quint32 LargestHeaderBytes = 124;
// Where a Windows header keeps its fields, counted from the header's start.
inline constexpr qsizetype ColoursUsedAt = 32;

// The masks a 16-bit bitmap without its own has: 5 bits for each channel.
inline constexpr quint32 DefaultMasks16[3] = { 0x7c00, 0x03e0, 0x001f };

// The bytes of one row: rows are padded to a whole number of 32-bit words.
constexpr qint64 rowStride(qint64 width, int bitCount)
{
    return ((width * bitCount + 31) / 32) * 4;
}

// A little-endian number read from bytes; 0 where it would run past the end.
template<typename T>
T numberAt(const QByteArray &bytes, qint64 at)
{
    if (at < 0 || at + qint64(sizeof(T)) > bytes.size())
        return 0;
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// A colour table of blue-green-red-reserved entries starting at `at` (or
// blue-green-red ones, 3 bytes each, in the old OS/2 bitmaps), with as many
// entries as the header declares (0: as many as the depth allows; never
// more than 256), as far as the bytes hold them. The table always has 256
// entries, so that any index a pixel holds has a colour: missing ones are
// black.
QList<QRgb> readColourTable(const QByteArray &bytes, qint64 at, quint32 declared, int bitCount,
                            int entryBytes = 4);

// The palette index of pixel x in a row of 1-, 4- or 8-bit pixels, the
// leftmost pixel in a byte's top bits.
inline int paletteIndex(const uchar *row, int x, int bitCount)
{
    const int perByte = 8 / bitCount;
    const int shift = 8 - bitCount * (x % perByte + 1);
    return (row[x / perByte] >> shift) & ((1 << bitCount) - 1);
}

// A channel taken from a pixel with a bit mask, spread over 0..255 the way
// other decoders do it: the channel's top bits are repeated into the low
// bits, so that its largest value is 255 and every level keeps its place
// (a 5-bit 31 is 255, a 1-bit 1 is 255). Wider channels keep their top 8 bits.
int expandMaskedChannel(quint32 pixel, quint32 mask);

// Told of the pixels a decoder changed, a span of one row at a time.
class RowChanges
{
public:
    // Pixels first..last of row y changed (both within the picture).
    virtual void markRow(int y, int first, int last) = 0;

protected:
    ~RowChanges() = default;
};

// Draws run-length codes (RLE8, or RLE4 when fourBit) onto a 32-bit
// picture, bottom row first, through a palette of 256 entries. Pixels the
// codes skip (delta and end-of-line codes, or codes that end early) keep
// what the picture holds; nothing is written outside it, and no code is
// read past size. Spans whose colour changed are told to changed, if given.
void drawRunLengthCodes(const uchar *codes, qsizetype size, bool fourBit, const QRgb *palette,
                        QImage &picture, RowChanges *changed = nullptr);

} // namespace Bitmap

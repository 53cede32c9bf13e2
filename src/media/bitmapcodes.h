#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QtEndian>
#include <QtGlobal>

class ChangedTiles;

// Pixel codes of device-independent bitmaps, shared by the clip reader and
// the picture loader so that a frame and a picture of the same bytes look
// the same.

// Little-endian numbers read from bytes; 0 where they would run past the end.
inline quint32 u32At(const QByteArray &bytes, qint64 at)
{
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

inline quint16 u16At(const QByteArray &bytes, qint64 at)
{
    if (at < 0 || at + 2 > bytes.size())
        return 0;
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// A channel taken from a pixel with a bit mask, spread over 0..255 the way
// other decoders do it: the channel's top bits are repeated into the low
// bits, so that its largest value is 255 and every level keeps its place
// (a 5-bit 31 is 255, a 1-bit 1 is 255). Wider channels keep their top 8 bits.
int expandMaskedChannel(quint32 pixel, quint32 mask);

// Draws run-length codes (BI_RLE8, or BI_RLE4 when fourBit) onto a 32-bit
// picture, bottom row first, through a palette of 256 entries. Pixels the
// codes skip (delta and end-of-line codes, or codes that end early) keep
// what the picture holds; nothing is written outside it, and no code is
// read past size. Pixels whose colour changed are marked in changed, if given.
void drawRunLengthCodes(const uchar *codes, qsizetype size, bool fourBit, const QRgb *palette,
                        QImage &picture, ChangedTiles *changed = nullptr);

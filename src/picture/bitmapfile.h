#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The header of a BMP file, read and checked before any pixel is decoded.
struct BitmapHeader
{
    qint64 width = 0;
    qint64 height = 0; // rows; positive
    bool topDown = false;
    bool os2 = false; // the old OS/2 header, whose colour table has 3-byte entries
    int bitCount = 0;
    quint32 compression = 0;
    qint64 pixelsAt = 0; // where the pixel data begins in the file
    quint32 masks[4] = { 0, 0, 0, 0 }; // red, green, blue, alpha
    QList<QRgb> palette; // 256 entries for palette bitmaps; missing ones black
    QByteArray colourProfile; // an ICC profile the file embeds, if any
};

// Whether the bytes are a BMP file at all.
bool isBitmapFile(const QByteArray &bytes);

// Reads the header of a BMP file named name. A size beyond the picture
// limit is the first thing said of a file, even one damaged as well; then
// a damaged or impossible header fails with what is wrong with it.
BitmapHeader readBitmapHeader(const QByteArray &bytes, const QString &name);

// Whether the program decodes this bitmap itself: the kinds Qt's reader
// shows wrong (run-length bitmaps, where it leaves skipped pixels
// undefined; 16-bit and bit-field bitmaps, whose channels it widens by
// shifting alone; OS/2 palette bitmaps, whose pixels it reads right after
// a full colour table even where the file's table is shorter). Other
// bitmaps go to Qt's reader.
bool decodesItself(const BitmapHeader &header);

// Decodes such a bitmap: pixels that run-length codes skip show palette
// entry 0; channels are spread over the full range. Fails when the picture
// cannot be allocated.
QImage decodeBitmap(const BitmapHeader &header, const QByteArray &bytes, const QString &name);

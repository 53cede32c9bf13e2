#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The header of a BMP file, read and checked before any pixel is decoded,
// so that a bad file is refused with what is wrong with it.
struct BitmapHeader
{
    QString problem; // empty when the header is sound
    qint64 width = 0;
    qint64 height = 0; // rows; positive
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = 0;
    qint64 pixelsAt = 0; // where the pixel data begins in the file
    quint32 masks[4] = { 0, 0, 0, 0 }; // red, green, blue, alpha
    QList<QRgb> palette; // 256 entries for palette bitmaps; missing ones black
};

// Whether the bytes are a BMP file at all ("BM" and a header size).
bool isBitmapFile(const QByteArray &bytes);

BitmapHeader readBitmapHeader(const QByteArray &bytes);

// Whether the program decodes this bitmap itself: the kinds Qt's reader
// shows wrong (run-length bitmaps, where it leaves skipped pixels
// undefined, and 16-bit and bit-field bitmaps, whose channels it widens by
// shifting alone). Other bitmaps go to Qt's reader.
bool decodesItself(const BitmapHeader &header);

// Decodes such a bitmap: pixels that run-length codes skip show palette
// entry 0; channels are spread over the full range.
QImage decodeBitmap(const BitmapHeader &header, const QByteArray &bytes);

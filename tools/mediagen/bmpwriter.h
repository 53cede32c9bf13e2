#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A BMP file around pixel data given as it stands in the file: rows bottom
// first unless height is negative, or run-length codes. The palette follows
// the header; bit-field masks (red, green, blue and alpha) follow a 40-byte
// header, or stand inside a larger one (56, 108 or 124 bytes).
QByteArray bmpFile(int width, int height, int bitCount, quint32 compression,
                   const QByteArray &pixels, const QList<QRgb> &palette = {},
                   const QList<quint32> &masks = {}, int infoSize = 40);

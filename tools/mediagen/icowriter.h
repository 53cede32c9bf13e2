#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// The standard 16-colour palette of 4-bit bitmaps.
QList<QRgb> standard16Colours();

// An .ico file holding each image as a 16-colour (4 bits per pixel) bitmap
// with a transparency mask. Images are Format_Indexed8 over the standard 16
// colours; index 16 and above, or a transparent colour, is see-through.
QByteArray icoFile(const QList<QImage> &images);

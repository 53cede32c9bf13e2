#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

// The program's window icon, the stopwatch at 16 and 32 pixels, built into
// the executable as plain pixels: an icon decoded through Qt's image readers
// would have every image format plugin's metadata read first, which took
// two of the milliseconds before the rest window appeared.
QIcon programIcon();

// The pixels of one size as stored: its width and height, then each pixel
// as a 32-bit ARGB value, all little-endian. A null image where the bytes
// are not that.
QImage iconImage(const QByteArray &bytes);

#pragma once

#include "picturelimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// What the program itself knows of picture files, without decoding one:
// which names are pictures, how a picture file is opened and read, and the
// picture it gets back.

// A picture as the windows use it: the image to draw and its size in
// hundredths of a millimetre (2540 to the inch).
struct Picture
{
    QImage image;
    qint32 widthHimetric = 0;
    qint32 heightHimetric = 0;
};

// The size in hundredths of a millimetre of so many pixels on a screen of
// this resolution: a raster picture fills exactly its own pixels there.
qint32 himetricOf(qint64 pixels, double dotsPerInch);

// The names of picture files the slideshow shows, as a pattern list; the
// kind is still taken from the content.
inline constexpr const char *PicturePattern
    = "*.bmp;*.ico;*.wmf;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png;*.webp;*.tif;*.tiff;"
      "*.heic;*.heif;*.avif;*.jxl";

// Opens a picture file for reading and returns the descriptor (closed on
// exec). Fails with a PausaError naming the file for a missing file, a
// folder or anything that is not a plain file, and a file too large.
int openPictureFile(const QString &path);
// Reads the whole picture file open on fd, which stays open; name stands
// for it in error descriptions. Fails for a file beyond the size limit.
QByteArray readPictureFile(int fd, const QString &name);

#pragma once

#include "picturefile.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

// Loads a picture file: BMP, icons, JPEG, GIF, PNG, WebP and TIFF through
// Qt's image readers (the first image of an icon or an animation), HEIF,
// AVIF and JPEG XL through their own libraries, and placeable Windows
// metafiles. The kind is taken from the file's content, not its name. The
// size in hundredths of a millimetre comes from the pixel size and the
// screen's logical resolution (dotsPerInch), so the picture fills exactly
// its own pixels on screen; a metafile's from its bounding box and units
// per inch, drawn at that resolution.
//
// Fails with a PausaError naming the file for a missing file, a folder or
// anything that is not a plain file, and a file it cannot read as a picture.
Picture LoadPicture(const QString &path, QSizeF dotsPerInch);

// The picture made smaller, if it is larger than room, to the largest size
// that fits, its aspect kept, with area averaging; its size in hundredths of
// a millimetre is then that of its new pixels at this resolution. A picture
// that fits, or an empty room, leaves it as it is.
Picture fittedPicture(Picture picture, QSize room, QSizeF dotsPerInch);

// The kinds of picture Qt's readers are asked for, by their format names;
// a file is read as the kind its first bytes say, and only as that.
QList<QByteArray> pictureReaderFormats();

// LoadPicture from the bytes of a picture file already read; name stands
// for the file in error descriptions.
Picture decodePicture(const QByteArray &bytes, const QString &name, QSizeF dotsPerInch);

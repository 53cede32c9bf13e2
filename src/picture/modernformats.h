#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture formats Qt has no reader for on Debian: HEIF (HEIC, every
// iPhone photo) and AVIF through libheif, with its HEVC and AV1 decoders,
// and JPEG XL through libjxl. Each reads the whole file from memory, checks
// the picture's size against the limits before a pixel is decoded, and
// gives the first picture upright (the file's own rotation and mirroring
// applied) with its colour space, if the file has a profile. Fails with an
// invalid-picture error naming the picture.
namespace ModernFormats {

// Whether the bytes begin as a HEIF or AVIF file (an ISO media file whose
// brand says so), or as a JPEG XL file (a bare code stream or its container).
bool isHeif(const QByteArray &bytes);
bool isJpegXl(const QByteArray &bytes);

QImage decodeHeif(const QByteArray &bytes, const QString &name);
QImage decodeJpegXl(const QByteArray &bytes, const QString &name);

// Loads what the libraries reach for lazily (their decoders), so that a
// confined process can decode without opening anything.
void loadDecoders();

} // namespace ModernFormats

#pragma once

#include <QString>
#include <QtGlobal>

// Picture files larger than this are refused before they are read.
inline constexpr qint64 MaxPictureFileBytes = 160 * 1024 * 1024;

// Pictures of more pixels than this, or larger than this on either side, are
// refused before decoding. The picture and the comic window that shows it
// each take 4 bytes a pixel, so the limit bounds the program's memory.
inline constexpr qint64 MaxPicturePixels = 32'000'000;
inline constexpr int MaxPictureSide = 16384;

// Fails with an invalid-picture error naming the picture and what is wrong.
[[noreturn]] void invalidPicture(const QString &name, const QString &why);

// Fails, saying the size and the limit, when a picture of this size is
// beyond the limit.
void checkPictureSize(const QString &name, qint64 width, qint64 height);

/*
 * Refuses a picture by raising an error that does not return, so callers can check a claimed size
 * before allocating its pixels.
 */
#include "picturelimits.h"

#include "pausaerror.h"

#include <QCoreApplication>

void invalidPicture(const QString &name, const QString &why)
{
    // One arg call fills both places, so a "%2" in a file name stays as it is.
    raiseError(ErrorNumber::InvalidPicture, QStringLiteral("%1: %2").arg(name, why));
}

// Zero or negative sizes pass; loadMetafile rules them out beforehand.
void checkPictureSize(const QString &name, qint64 width, qint64 height)
{
    // Sizes may come from a header of any numbers, whose product need not
    // fit in 64 bits: compared by division.
    if (width > 0 && height > 0 && width > MaxPicturePixels / height)
        invalidPicture(name,
                       QCoreApplication::translate(
                           "PictureLimits", "%1 × %2 pixels is more than the %3-megapixel limit")
                           .arg(width)
                           .arg(height)
                           .arg(MaxPicturePixels / 1000000));
    // Catches long, thin pictures: 20000 × 100 is only 2 million pixels, but 20000 exceeds 16384.
    if (width > MaxPictureSide || height > MaxPictureSide)
        invalidPicture(
            name,
            QCoreApplication::translate("PictureLimits",
                                        "%1 × %2 pixels is more than the limit of %3 pixels a side")
                .arg(width)
                .arg(height)
                .arg(MaxPictureSide));
}

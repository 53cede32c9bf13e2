#include "picturelimits.h"

#include "pausaerror.h"

void invalidPicture(const QString &name, const QString &why)
{
    raiseError(ErrorNumber::InvalidPicture, QStringLiteral("%1: %2").arg(name, why));
}

void checkPictureSize(const QString &name, qint64 width, qint64 height)
{
    if (width * height > MaxPicturePixels)
        invalidPicture(name,
                       QStringLiteral("%1 × %2 pixels is more than the %3-megapixel limit")
                           .arg(width)
                           .arg(height)
                           .arg(MaxPicturePixels / 1000000));
    if (width > MaxPictureSide || height > MaxPictureSide)
        invalidPicture(name,
                       QStringLiteral("%1 × %2 pixels is more than the limit of %3 pixels a side")
                           .arg(width)
                           .arg(height)
                           .arg(MaxPictureSide));
}

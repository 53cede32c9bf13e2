/*
 * Computes a window's outer size in twips from a picture's size: fitted converts one side and adds
 * the frame, and roundHalfEven makes it whole or raises an overflow.
 */
#include "comicplacement.h"

#include "pausaerror.h"

#include <QCoreApplication>

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

qint32 roundHalfEven(double value)
{
    // nearbyint rounds with the current mode, which is to-nearest-even by default.
    const double rounded = std::nearbyint(value);
    // Negated so that NaN, which fails both comparisons, raises the error too instead of reaching
    // the cast.
    if (!(rounded >= std::numeric_limits<qint32>::min()
          && rounded <= std::numeric_limits<qint32>::max()))
        raiseError(
            ErrorNumber::Overflow,
            QCoreApplication::translate("ComicPlacement", "a window size of %1 twips").arg(value));
    return static_cast<qint32>(rounded);
}

double fitted(qint32 picture, float outer, float inner)
{
    // A picture of 2540 with outer 4800 and inner 4680 gives 1440 + 4800 - 4680 = 1560.
    return double(picture) / 2540.0 * 1440.0 + double(outer) - double(inner);
}

} // namespace

OuterSize fittedOuterSize(qint32 pictureWidth, qint32 pictureHeight, float outerWidth,
                          float outerHeight, float innerWidth, float innerHeight)
{
    return OuterSize{ roundHalfEven(fitted(pictureWidth, outerWidth, innerWidth)),
                      roundHalfEven(fitted(pictureHeight, outerHeight, innerHeight)) };
}

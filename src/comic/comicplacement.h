#pragma once

#include <QtGlobal>

struct OuterSize
{
    qint32 width = 0; // twips
    qint32 height = 0; // twips
};

// The outer size that gives a window's inner area exactly the size of a
// picture: the picture's size in twips (hundredths of a millimetre, 2540 to
// the inch, to twips, 1440 to the inch) plus the window's frame. Worked in
// double precision in this order (divide, multiply, add the outer size,
// subtract the inner size), then rounded to the nearest whole number with a
// tie going to the even neighbour. Fails with an overflow beyond 32 bits.
OuterSize fittedOuterSize(qint32 pictureWidth, qint32 pictureHeight, float outerWidth,
                          float outerHeight, float innerWidth, float innerHeight);

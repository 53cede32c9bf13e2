#pragma once

#include <QColor>
#include <QImage>

// What a reader of a control's text sees: the background is the colour most
// of the control's inner pixels are near (a gradient counts as one), taken
// where it is nearest the text; the text is the pixel farthest from it in
// contrast. The control's frame is left out: the text never touches it.
struct MeasuredText
{
    QColor text, background;
    double ratio = 1;
    int textPixels = 0; // pixels of at least 3:1 against the background
};

MeasuredText measuredText(const QImage &control);

#pragma once

#include <QColor>
#include <QImage>

class QWidget;

// What a reader of a control's text sees, from its pixels, judged by the
// web's accessibility guidelines' contrast ratio as computed here, apart
// from the program's own. The text is its glyphs' strokes, each pixel of
// them against the background just under it; its ratio is the one most of
// the strokes reach (the 80th percentile: the edges a font's smoothing
// blends are below it, a stray pixel of a frame is never all of it).
struct MeasuredText
{
    QColor text, background; // of the stroke pixel at the percentile
    double ratio = 1;
    int textPixels = 0; // the strokes' pixels
};

// The contrast ratio of two colours, 1 to 21.
double wcagContrast(const QColor &one, const QColor &other);

// The control grabbed as it is and with its text emptied: the pixels that
// differ are the text's, each against its own background.
MeasuredText measuredText(QWidget *control);

// From one picture alone (a screenshot): the background is the colour most
// of the inner pixels are near (a gradient counts as one); the strokes are
// the pixels at least 1.5:1 from it. The frame is left out.
MeasuredText measuredText(const QImage &control);

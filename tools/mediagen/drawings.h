#pragma once

#include <QImage>
#include <QList>

// The drawings of the default media: made here, in code, so the project
// ships no picture it did not make.
namespace Drawings {

// The stopwatch face of the program's icon, at 32 or 16 pixels, over the
// standard 16 colours; index 16 is see-through.
QImage stopwatchIcon(int size);

// The same stopwatch in full colour for the desktop's icon theme, and as SVG.
QImage stopwatchArt(int size);
QByteArray stopwatchSvg();

// The clip: a stopwatch whose hand sweeps round while a small figure
// stretches its arms up and down. Indexed colours, one shared table.
QList<QImage> clipFrames();

// Comic pictures, in full colour.
QImage stretchingFigure(); // 320 × 240
QImage cupOfTea(); // 240 × 200
QImage eyesFarAway(); // 360 × 220

// A palette image from a full-colour one, for the GIF writer.
QImage indexed(const QImage &image);

} // namespace Drawings

class WmfWriter;
// Hills under an evening sun, as metafile shapes: 3 × 2 inches.
QByteArray sunsetMetafile();

#pragma once

#include <QSize>
#include <QSizeF>
#include <QtGlobal>

class QScreen;

// Window positions and sizes are kept in twips, 1440 to the inch. They meet
// device-independent pixels through the screen's logical resolution, so a
// window keeps its size in inches at any scale factor.
namespace Twips {

double perPixelX(const QScreen *screen = nullptr);
double perPixelY(const QScreen *screen = nullptr);

// Whole pixels for a twips value; a half pixel rounds up (towards +infinity).
int toPixelsX(double twips, const QScreen *screen = nullptr);
int toPixelsY(double twips, const QScreen *screen = nullptr);

double fromPixelsX(int pixels, const QScreen *screen = nullptr);
double fromPixelsY(int pixels, const QScreen *screen = nullptr);

} // namespace Twips

class QPoint;

// "The screen" is the primary monitor, whole (not its work area): its size
// in twips, and its top-left corner, from which every position the program
// gives is taken, as on desktops whose primary monitor is always at the
// origin. Each call asks for the primary monitor of that moment.
namespace Screen {
float Width();
float Height();
// The primary monitor's top-left corner in the desktop's pixels.
QPoint origin();
// The logical dots per inch of a screen (the primary one by default); 96
// where there is no screen or it gives none.
QSizeF logicalDotsPerInch(const QScreen *screen = nullptr);
// Where a window of the given outer size starts when centred; halves are kept.
float centred(float screenSize, float windowSize);
// The largest outer size, in pixels, of a window centred on the screen that
// lies wholly in its work area (the screen without the desktop's panels).
QSize centredRoom();
} // namespace Screen

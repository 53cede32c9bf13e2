/*
 * Converts between twips and pixels and measures the primary screen for placing windows. Both
 * directions go through the same twips-per-pixel ratio, taken anew from the screen's logical
 * resolution at each call, with a null screen meaning the primary one. Only the conversion to
 * pixels rounds.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;

const QScreen *screenOrPrimary(const QScreen *screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

int roundHalfUp(double value)
{
    // Floor keeps halves going the same way below zero: -2.5 gives -2, where std::round would give
    // -3.
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

namespace Screen {

QSizeF logicalDotsPerInch(const QScreen *screen)
{
    const QScreen *s = screenOrPrimary(screen);
    const double x = s ? s->logicalDotsPerInchX() : 0.0;
    const double y = s ? s->logicalDotsPerInchY() : 0.0;
    // Each axis falls back by itself, which also keeps the divisor in perPixelX and perPixelY
    // above zero; 96 gives 15 twips a pixel.
    return { x > 0 ? x : 96.0, y > 0 ? y : 96.0 };
}

} // namespace Screen

namespace Twips {

double perPixelX(const QScreen *screen)
{
    return TwipsPerInch / Screen::logicalDotsPerInch(screen).width();
}

double perPixelY(const QScreen *screen)
{
    return TwipsPerInch / Screen::logicalDotsPerInch(screen).height();
}

int toPixelsX(double twips, const QScreen *screen)
{
    return roundHalfUp(twips / perPixelX(screen));
}

int toPixelsY(double twips, const QScreen *screen)
{
    return roundHalfUp(twips / perPixelY(screen));
}

double fromPixelsX(int pixels, const QScreen *screen)
{
    return pixels * perPixelX(screen);
}

double fromPixelsY(int pixels, const QScreen *screen)
{
    return pixels * perPixelY(screen);
}

} // namespace Twips

namespace Screen {

float Width()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? static_cast<float>(Twips::fromPixelsX(s->geometry().width(), s)) : 0.0f;
}

float Height()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? static_cast<float>(Twips::fromPixelsY(s->geometry().height(), s)) : 0.0f;
}

QPoint origin()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().topLeft() : QPoint();
}

float centred(float screenSize, float windowSize)
{
    // Negative when the window is larger than the screen.
    return (screenSize - windowSize) / 2.0f;
}

QSize centredRoom()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    // A default QSize is -1 by -1, so no screen differs from no room, which is 0.
    if (!s)
        return {};
    const QRect whole = s->geometry();
    const QRect work = s->availableGeometry();
    // Half the room either way from the screen's centre, to the nearer edge
    // of the work area.
    const double centreX = whole.x() + whole.width() / 2.0;
    const double centreY = whole.y() + whole.height() / 2.0;
    // With a 1920-pixel screen and a 60-pixel panel on the left, the centre is 960, the distances
    // are 900 and 960, and the width is 1800.
    const double halfWidth = std::min(centreX - work.x(), work.x() + work.width() - centreX);
    const double halfHeight = std::min(centreY - work.y(), work.y() + work.height() - centreY);
    // A work area wholly to one side of the centre makes a half negative, hence the clamp to 0.
    return QSize(std::max(0, int(std::floor(2 * halfWidth))),
                 std::max(0, int(std::floor(2 * halfHeight))));
}

} // namespace Screen

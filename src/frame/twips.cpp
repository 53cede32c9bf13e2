#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;

const QScreen *screenOrPrimary(const QScreen *screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

double dpiX(const QScreen *screen)
{
    const QScreen *s = screenOrPrimary(screen);
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

double dpiY(const QScreen *screen)
{
    const QScreen *s = screenOrPrimary(screen);
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

namespace Twips {

double perPixelX(const QScreen *screen)
{
    return TwipsPerInch / dpiX(screen);
}

double perPixelY(const QScreen *screen)
{
    return TwipsPerInch / dpiY(screen);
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
    return (screenSize - windowSize) / 2.0f;
}

} // namespace Screen

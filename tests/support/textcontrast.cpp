/*
 * Measures how well a control's text stands out, as a WCAG contrast ratio taken from rendered
 * pixels. There are two ways to gather the stroke pixels with their backgrounds: comparing a
 * widget's grabs with and without its text, or finding the dominant colour of a single image. Both
 * hand their strokes to the same step, which sorts them by ratio and reports the one at a fixed
 * percentile.
 */
#include "textcontrast.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double StrokeShare = 0.8;

double channel(int value)
{
    const double c = value / 255.0;
    // Undoes the sRGB curve, straight near black and a power above it, since luminance is a sum of
    // linear light.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb pixel)
{
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel))
        + 0.0722 * channel(qBlue(pixel));
}

struct StrokePixel
{
    QRgb text, background;
    double ratio;
};

MeasuredText fromStrokes(std::vector<StrokePixel> strokes)
{
    MeasuredText measured;
    measured.textPixels = int(strokes.size());
    if (strokes.empty())
        return measured;
    std::sort(strokes.begin(), strokes.end(),
              [](const StrokePixel &a, const StrokePixel &b) { return a.ratio < b.ratio; });
    // With 11 strokes the index is 10 * 0.8 = 8, the ninth lowest ratio; with one stroke it is 0.
    const StrokePixel &at = strokes[size_t(double(strokes.size() - 1) * StrokeShare)];
    measured.text = QColor::fromRgb(at.text);
    measured.background = QColor::fromRgb(at.background);
    measured.ratio = at.ratio;
    return measured;
}

QImage grabbed(QWidget *control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

double wcagContrast(const QColor &one, const QColor &other)
{
    const double a = luminance(one.rgb());
    const double b = luminance(other.rgb());
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

MeasuredText measuredText(QWidget *control)
{
    const QImage shown = grabbed(control);
    const QVariant text = control->property("text");
    control->setProperty("text", QString());
    const QImage empty = grabbed(control);
    // Put back before the sizes are compared, so that the early return leaves the control's text
    // in place too.
    control->setProperty("text", text);
    std::vector<StrokePixel> strokes;
    if (shown.size() != empty.size())
        return {};
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb glyph = shown.pixel(x, y);
            const QRgb under = empty.pixel(x, y);
            if (glyph != under)
                strokes.push_back({ glyph, under, wcagContrast(glyph, under) });
        }
    return fromStrokes(std::move(strokes));
}

MeasuredText measuredText(const QImage &control)
{
    const QImage inner = control.copy(control.rect().adjusted(3, 3, -3, -3));
    // Dropping the low four bits of each channel puts shades such as 0xf3 and 0xfc in one group.
    const auto near = [](QRgb pixel) { return pixel & 0xf0f0f0; };
    std::map<QRgb, std::map<QRgb, int>> groups;
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x)
            ++groups[near(inner.pixel(x, y))][inner.pixel(x, y)];
    const auto total = [](const std::map<QRgb, int> &members) {
        int sum = 0;
        for (const auto &member : members)
            sum += member.second;
        return sum;
    };
    // Groups compete by their pixels, not by how many shades they hold.
    const auto &largest
        = std::max_element(groups.begin(), groups.end(), [&](const auto &a, const auto &b) {
              return total(a.second) < total(b.second);
          })->second;
    // The group's commonest member.
    const QRgb background
        = std::max_element(largest.begin(), largest.end(), [](const auto &a, const auto &b) {
              return a.second < b.second;
          })->first;
    std::vector<StrokePixel> strokes;
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x) {
            const QRgb pixel = inner.pixel(x, y);
            if (const double ratio = wcagContrast(pixel, background); ratio >= 1.5)
                strokes.push_back({ pixel, background, ratio });
        }
    return fromStrokes(std::move(strokes));
}

#include "textcontrast.h"

#include "contrastpalette.h"

#include <QList>

#include <map>

MeasuredText measuredText(const QImage &control)
{
    const QImage inner = control.copy(control.rect().adjusted(3, 3, -3, -3));
    const auto near = [](QRgb pixel) { return pixel & 0xf0f0f0; };
    std::map<QRgb, std::pair<int, QList<QRgb>>> groups;
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x) {
            auto &group = groups[near(inner.pixel(x, y))];
            ++group.first;
            group.second << inner.pixel(x, y);
        }
    const auto &mostPixels
        = std::max_element(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
              return a.second.first < b.second.first;
          })->second.second;
    // The member of the group nearest the text: the least contrast.
    MeasuredText measured;
    QColor farthest;
    const QColor first = QColor::fromRgb(mostPixels.first());
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x) {
            const QColor pixel = QColor::fromRgb(inner.pixel(x, y));
            if (!farthest.isValid() || contrastRatio(pixel, first) > contrastRatio(farthest, first))
                farthest = pixel;
        }
    measured.text = farthest;
    measured.background = first;
    for (const QRgb member : mostPixels) {
        const QColor background = QColor::fromRgb(member);
        if (contrastRatio(farthest, background) < contrastRatio(farthest, measured.background))
            measured.background = background;
    }
    measured.ratio = contrastRatio(measured.text, measured.background);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x)
            measured.textPixels
                += contrastRatio(QColor::fromRgb(inner.pixel(x, y)), measured.background) >= 3;
    return measured;
}

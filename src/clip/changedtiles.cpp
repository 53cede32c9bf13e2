/*
 * Tracks which parts of a picture a new frame altered and reports them as a region. reset sizes
 * the grid and must come first, copyChanges and markRow then mark tiles in it, and region joins
 * the marked tiles into rectangles. Marks add up until clear or reset.
 */
#include "changedtiles.h"

#include <cstring>

void ChangedTiles::reset(int width, int height)
{
    width_ = width;
    height_ = height;
    // Rounded up so that a partial tile at the edge counts: 17 pixels give (17 + 7) >> 3 = 3
    // tiles.
    across_ = (width + (1 << Shift) - 1) >> Shift;
    const int down = (height + (1 << Shift) - 1) >> Shift;
    tiles_.assign(std::size_t(across_) * std::size_t(down), 0);
    // First above last means no tile is marked, and lets markRow's min and max take the first row
    // as it comes.
    firstRow_ = INT_MAX;
    lastRow_ = -1;
}

void ChangedTiles::copyChanges(const QImage &from, QImage &to)
{
    const int side = 1 << Shift;
    uchar *const bits = to.bits(); // detach once, not per row
    for (int y = 0; y < height_; ++y) {
        const auto *const source = reinterpret_cast<const QRgb *>(from.constScanLine(y));
        auto *const target = reinterpret_cast<QRgb *>(bits + y * to.bytesPerLine());
        for (int tile = 0; tile < across_; ++tile) {
            const int left = tile * side;
            const std::size_t bytes = std::size_t(std::min(side, width_ - left)) * sizeof(QRgb);
            if (std::memcmp(source + left, target + left, bytes) != 0) {
                std::memcpy(target + left, source + left, bytes);
                // One pixel is enough, since markRow marks the whole tile holding it.
                markRow(y, left, left);
            }
        }
    }
}

QRegion ChangedTiles::region(QPoint offset) const
{
    if (firstRow_ > lastRow_)
        return {};
    // One band a row of tiles, each run of changed tiles one rectangle:
    // already in the order a region keeps, so it is set in one step.
    QList<QRect> &rects = rects_;
    rects.clear();
    const int side = 1 << Shift;
    for (int top = firstRow_ * side, index = firstRow_ * across_; top <= lastRow_ * side;
         top += side) {
        const int rowHeight = std::min(side, height_ - top);
        for (int tile = 0; tile < across_;) {
            if (!tiles_[index + tile]) {
                ++tile;
                continue;
            }
            int end = tile + 1;
            while (end < across_ && tiles_[index + end])
                ++end;
            const int left = tile * side;
            // Tiles 1 and 2 of a picture 20 pixels wide give left 8 and width min(24, 20) - 8 =
            // 12.
            rects.append(QRect(left + offset.x(), top + offset.y(),
                               std::min(end * side, width_) - left, rowHeight));
            tile = end;
        }
        index += across_;
    }
    QRegion changed;
    changed.setRects(rects.constData(), int(rects.size()));
    return changed;
}

/*
 * Records which tiles of a picture differ and turns them into a region to repaint. reset sets the
 * size and must come first; markDifferences then adds tiles to those already marked, and region
 * reads them without clearing them.
 */
#include "changedtiles.h"

#include <cstring>

void ChangedTiles::reset(int width, int height)
{
    width_ = width;
    height_ = height;
    // Rounded up so that a partial tile counts: a width of 100 gives (100 + 15) >> 4, 7 tiles.
    across_ = (width + (1 << Shift) - 1) >> Shift;
    const int down = (height + (1 << Shift) - 1) >> Shift;
    tiles_.assign(std::size_t(across_) * std::size_t(down), false);
    empty_ = true;
}

void ChangedTiles::markDifferences(const QImage &before, const QImage &after)
{
    const int side = 1 << Shift;
    for (int y = 0; y < height_; ++y) {
        const QRgb *const was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const QRgb *const is = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        const auto tileRow = tiles_.begin() + (y >> Shift) * across_;
        for (int tile = 0; tile < across_; ++tile) {
            const int left = tile * side;
            // The last tile may be narrower: at width 100, tile 6 starts at 96 and compares 4
            // pixels, not 16, staying inside the row.
            const std::size_t bytes = std::size_t(std::min(side, width_ - left)) * sizeof(QRgb);
            if (!tileRow[tile] && std::memcmp(was + left, is + left, bytes) != 0) {
                tileRow[tile] = true;
                empty_ = false;
            }
        }
    }
}

QRegion ChangedTiles::region(QPoint offset) const
{
    if (empty_)
        return {};
    // One band a row of tiles, each run of changed tiles one rectangle:
    // already in the order a region keeps, so it is set in one step.
    QList<QRect> &rects = rects_;
    rects.clear();
    const int side = 1 << Shift;
    for (int top = 0, index = 0; top < height_; top += side) {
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
            // At width 100, changed tiles 5 and 6 make one rectangle from 80, cut at 100 instead
            // of 112, so 20 wide.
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

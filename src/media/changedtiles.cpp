#include "changedtiles.h"

#include <QList>

void ChangedTiles::reset(int width, int height)
{
    width_ = width;
    height_ = height;
    across_ = (width + (1 << Shift) - 1) >> Shift;
    const int down = (height + (1 << Shift) - 1) >> Shift;
    tiles_.assign(std::size_t(across_) * std::size_t(down), false);
    empty_ = true;
}

void ChangedTiles::markAll()
{
    std::fill(tiles_.begin(), tiles_.end(), true);
    empty_ = width_ <= 0 || height_ <= 0;
}

QRegion ChangedTiles::region() const
{
    if (empty_)
        return {};
    // One band a row of tiles, each run of changed tiles one rectangle:
    // already in the order a region keeps, so it is set in one step.
    QList<QRect> rects;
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
            rects.append(QRect(left, top, std::min(end * side, width_) - left, rowHeight));
            tile = end;
        }
        index += across_;
    }
    QRegion changed;
    changed.setRects(rects.constData(), int(rects.size()));
    return changed;
}

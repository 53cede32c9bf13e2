#pragma once

#include "bitmapformat.h"

#include <QImage>
#include <QList>
#include <QRegion>

#include <algorithm>
#include <climits>
#include <vector>

// The part of a picture a frame changed, kept as tiles of 8 x 8 pixels.
// Two things moving apart change two small areas whose surrounding box is
// most of the picture; the tiles send again only what lies near a change,
// in a few rectangles.
class ChangedTiles final : public Bitmap::RowChanges
{
public:
    static constexpr int Shift = 3; // 8 pixels a side

    // A picture of this size with nothing changed.
    void reset(int width, int height);
    // Nothing changed, the size kept.
    void clear()
    {
        if (firstRow_ <= lastRow_)
            std::fill(tiles_.begin() + firstRow_ * across_,
                      tiles_.begin() + (lastRow_ + 1) * across_, 0);
        firstRow_ = INT_MAX;
        lastRow_ = -1;
    }
    // Pixels first..last of row y changed (both within the picture).
    void markRow(int y, int first, int last) override
    {
        const int row = y >> Shift;
        std::fill(tiles_.begin() + row * across_ + (first >> Shift),
                  tiles_.begin() + row * across_ + (last >> Shift) + 1, 1);
        firstRow_ = std::min(firstRow_, row);
        lastRow_ = std::max(lastRow_, row);
    }
    // Copies `from` onto `to` (pictures of this size, 32-bit pixels) where
    // they differ, and marks those tiles.
    void copyChanges(const QImage &from, QImage &to);
    // The changed tiles, cut to the picture, moved by offset.
    QRegion region(QPoint offset = {}) const;

private:
    int width_ = 0;
    int height_ = 0;
    int across_ = 0;
    std::vector<unsigned char> tiles_; // row by row, 1 where changed
    // The rows of tiles holding changes: only those are looked at again.
    int firstRow_ = INT_MAX;
    int lastRow_ = -1;
    mutable QList<QRect> rects_; // kept between calls: a frame allocates no list
};

#pragma once

#include <QImage>
#include <QList>
#include <QRegion>

#include <algorithm>
#include <vector>

// The part of a picture a frame changed, kept as tiles of 16 x 16 pixels.
// Two things moving apart change two small areas whose surrounding box is
// most of the picture; the tiles send again only what lies near a change,
// in a few rectangles.
class ChangedTiles
{
public:
    static constexpr int Shift = 4; // 16 pixels a side

    // A picture of this size with nothing changed.
    void reset(int width, int height);
    // Nothing changed, the size kept.
    void clear()
    {
        std::fill(tiles_.begin(), tiles_.end(), false);
        empty_ = true;
    }
    // Pixels first..last of row y changed (both within the picture).
    void markRow(int y, int first, int last)
    {
        std::fill(tiles_.begin() + (y >> Shift) * across_ + (first >> Shift),
                  tiles_.begin() + (y >> Shift) * across_ + (last >> Shift) + 1, true);
        empty_ = false;
    }
    // Marks the tiles where two pictures of this size (32-bit pixels) differ.
    void markDifferences(const QImage &before, const QImage &after);
    // The changed tiles, cut to the picture, moved by offset.
    QRegion region(QPoint offset = {}) const;

private:
    int width_ = 0;
    int height_ = 0;
    int across_ = 0;
    std::vector<bool> tiles_; // row by row
    bool empty_ = true;
    mutable QList<QRect> rects_; // kept between calls: a frame allocates no list
};

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Windows metafiles with a placeable header, drawn through libwmf's SVG
// output and Qt's SVG renderer.

inline constexpr qsizetype MaxMetafileBytes = 16 * 1024 * 1024;
// The most pixels a bitmap inside a metafile may have.
inline constexpr qint64 MaxEmbeddedBitmapPixels = 16'000'000;

struct MetafileBounds
{
    int width = 0; // metafile units
    int height = 0; // metafile units
    int unitsPerInch = 0;
};

bool isPlaceableMetafile(const QByteArray &head);
// A metafile's own header at the start, as metafiles without the placeable
// header begin.
bool isStandardMetafile(const QByteArray &bytes);

// The bounding box and resolution of the placeable header, checked with
// every record. Fails with what is wrong with the metafile named name.
MetafileBounds placeableBounds(const QByteArray &bytes, const QString &name);

// Plays the metafile into an image of the given pixel size, on white.
// Fails with what is wrong when the metafile cannot be drawn.
QImage renderMetafile(const QByteArray &bytes, QSize pixels, const QString &name);

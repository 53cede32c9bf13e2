#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>

// Builds a placeable Windows metafile from a few drawing records, in
// metafile units (unitsPerInch to the inch).
class WmfWriter
{
public:
    WmfWriter(int width, int height, int unitsPerInch);

    // Selects a solid brush and pen for the shapes that follow.
    void setColours(QColor fill, QColor line, int lineWidth = 1);
    void rectangle(const QRect &rect);
    void ellipse(const QRect &rect);
    void polygon(const QList<QPoint> &points);
    // A line of text at a point, in a font of the given face, height (in
    // metafile units) and character set (0 ANSI, 2 symbol), its bytes as the
    // metafile holds them: 8-bit codes of that character set.
    void text(QPoint at, const QByteArray &bytes, const QByteArray &face, int height, int charset,
              QColor colour);

    QByteArray file() const;

    // Raw access for damaged fixtures: one record of a function and words.
    void record(quint16 function, const QList<quint16> &parameters);

private:
    QByteArray records_;
    int width_;
    int height_;
    int unitsPerInch_;
    int objects_ = 0;
    bool fontMade_ = false;
    quint32 largestRecord_ = 3;
};

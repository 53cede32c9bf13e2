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

    QByteArray file() const;

    // Raw access for damaged fixtures: one record of a function and words.
    void record(quint16 function, const QList<quint16> &parameters);

private:
    QByteArray records_;
    int width_;
    int height_;
    int unitsPerInch_;
    int objects_ = 0;
    quint32 largestRecord_ = 3;
};

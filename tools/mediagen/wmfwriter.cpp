/*
 * Collects drawing calls as metafile records and puts the file headers in front of them on
 * request. Every call goes through one function that appends to a shared buffer and tracks the
 * longest record, which the header must state. Pens, brushes and fonts are referred to by slot
 * number, and a player gives a new object the lowest free slot, so the order of creating and
 * deleting them decides what each number means. Most fixed parameters are stored last argument
 * first.
 */
#include "wmfwriter.h"

#include "bytewriter.h"

#include <QtEndian>

namespace {
// Colours are stored as two words, red and green in the first and blue in the second. Yellow (255,
// 255, 0) gives 0xFFFF and 0; blue gives 0 and 0x00FF.
quint16 low(QRgb colour)
{
    return quint16(qRed(colour) | qGreen(colour) << 8);
}
quint16 high(QRgb colour)
{
    return quint16(qBlue(colour));
}

constexpr quint16 SetWindowOrg = 0x020B;
constexpr quint16 SetWindowExt = 0x020C;
constexpr quint16 SetMapMode = 0x0103;
constexpr quint16 CreatePenIndirect = 0x02FA;
constexpr quint16 CreateBrushIndirect = 0x02FC;
constexpr quint16 SelectObject = 0x012D;
constexpr quint16 DeleteObject = 0x01F0;
constexpr quint16 Rectangle = 0x041B;
constexpr quint16 Ellipse = 0x0418;
constexpr quint16 Polygon = 0x0324;
constexpr quint16 CreateFontIndirect = 0x02FB;
constexpr quint16 SetTextColor = 0x0209;
constexpr quint16 SetBkMode = 0x0102;
constexpr quint16 TextOut = 0x0521;

// Bytes as the 16-bit words of a record's parameters, padded with a zero.
QList<quint16> words(QByteArray bytes)
{
    if (bytes.size() & 1)
        bytes.append('\0');
    QList<quint16> out;
    for (qsizetype i = 0; i < bytes.size(); i += 2)
        out << quint16(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8);
    return out;
}
} // namespace

WmfWriter::WmfWriter(int width, int height, int unitsPerInch)
    : width_(width)
    , height_(height)
    , unitsPerInch_(unitsPerInch)
{
    record(SetMapMode, { 8 }); // anisotropic: the window maps onto the frame
    record(SetWindowOrg, { 0, 0 });
    // Height comes before width, as the parameters are in reverse order.
    record(SetWindowExt, { quint16(height), quint16(width) });
}

void WmfWriter::record(quint16 function, const QList<quint16> &parameters)
{
    // Sizes count 16-bit words, including the record's own head: two for the size and one for the
    // function. A record with two parameters is 5 words long.
    const quint32 words = 3 + quint32(parameters.size());
    put32(records_, words);
    put16(records_, function);
    for (quint16 p : parameters)
        put16(records_, p);
    largestRecord_ = qMax(largestRecord_, words);
}

void WmfWriter::setColours(QColor fill, QColor line, int lineWidth)
{
    // Objects are made and freed each time, so slot 0 and 1 are reused.
    if (objects_ > 0) {
        record(DeleteObject, { 0 });
        record(DeleteObject, { 1 });
    }
    const QRgb f = fill.rgb();
    const QRgb l = line.rgb();
    // The brush must be made before the pen, so that it takes slot 0 and the pen slot 1.
    record(CreateBrushIndirect, { 0, low(f), high(f), 0 });
    record(CreatePenIndirect, { 0, quint16(lineWidth), 0, low(l), high(l) });
    record(SelectObject, { 0 });
    record(SelectObject, { 1 });
    objects_ = 2;
}

void WmfWriter::rectangle(const QRect &rect)
{
    // QRect's bottom() and right() are the last pixels inside, while the record wants the edges
    // just beyond. QRect(10, 10, 200, 100) is stored as 110, 210, 10, 10.
    record(Rectangle,
           { quint16(rect.bottom() + 1), quint16(rect.right() + 1), quint16(rect.top()),
             quint16(rect.left()) });
}

void WmfWriter::ellipse(const QRect &rect)
{
    record(Ellipse,
           { quint16(rect.bottom() + 1), quint16(rect.right() + 1), quint16(rect.top()),
             quint16(rect.left()) });
}

void WmfWriter::polygon(const QList<QPoint> &points)
{
    // The points are an array, so unlike other parameters they keep their order, x before y.
    QList<quint16> parameters{ quint16(points.size()) };
    for (const QPoint &p : points)
        parameters << quint16(p.x()) << quint16(p.y());
    record(Polygon, parameters);
}

// Call setColours first: the font is taken to be in slot 2, which holds only when brush and pen
// already fill slots 0 and 1. The face name may have at most 31 bytes, leaving room for its
// closing zero in the 32-byte field.
void WmfWriter::text(QPoint at, const QByteArray &bytes, const QByteArray &face, int height,
                     int charset, QColor colour)
{
    if (fontMade_)
        record(DeleteObject, { 2 });
    // LOGFONT: height, width, escapement, orientation, weight, then italic,
    // underline, strike-out, character set, three precisions and the
    // pitch and family as bytes, then the face name.
    QList<quint16> font{ quint16(-height), 0, 0, 0, 400, 0, quint16(charset), 0, 0 };
    font += words(face + QByteArray(32 - face.size(), '\0'));
    record(CreateFontIndirect, font);
    record(SelectObject, { 2 });
    fontMade_ = true;
    objects_ = qMax(objects_, 3);
    const QRgb c = colour.rgb();
    record(SetTextColor, { low(c), high(c) });
    record(SetBkMode, { 1 }); // transparent
    // The count is the true length in bytes; words() may add a padding byte after an odd-length
    // text.
    QList<quint16> parameters{ quint16(bytes.size()) };
    parameters += words(bytes);
    parameters << quint16(at.y()) << quint16(at.x());
    record(TextOut, parameters);
}

QByteArray WmfWriter::file() const
{
    // The end record goes onto a copy, so more shapes can be drawn and the file taken again.
    QByteArray body = records_;
    put32(body, 3); // the end record
    put16(body, 0);

    QByteArray out;
    put32(out, 0x9AC6CDD7);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(width_));
    put16(out, quint16(height_));
    put16(out, quint16(unitsPerInch_));
    put32(out, 0);
    // The checksum is the exclusive or of the ten words before it, so it has to be worked out once
    // they are all in place and before anything else is appended.
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(out.constData() + 2 * i);
    put16(out, checksum);

    put16(out, 1); // in memory
    put16(out, 9);
    put16(out, 0x0300);
    // The size is in words and covers this 9-word header and the records, but not the 22 bytes
    // placed in front.
    put32(out, quint32(9 + body.size() / 2));
    put16(out, quint16(qMax(objects_, 2)));
    put32(out, largestRecord_);
    put16(out, 0);
    return out + body;
}

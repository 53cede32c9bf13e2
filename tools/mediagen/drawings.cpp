/*
 * Draws the program's pictures in code: painted images, a colour-reduced icon, the frames of a
 * looping clip, an SVG text and a metafile. Two helpers, the stopwatch and the figure, take a hand
 * angle or an arm position, so that the stills and the clip share the same shapes. The stopwatch
 * art, icon and SVG also share one face geometry and one hand angle. Indexed images are painted in
 * full colour first and matched to a colour table afterwards.
 */
#include "drawings.h"

#include "icowriter.h"
#include "wmfwriter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor Sky(170, 215, 245);
const QColor Skin(245, 200, 160);
const QColor Shirt(60, 140, 90);
const QColor Ink(40, 40, 60);

// Goes by squared distance over red, green and blue, ignoring alpha. On a tie the lower index
// stays, since only a smaller distance replaces it.
int nearestStandard(QRgb colour)
{
    const QList<QRgb> colours = standard16Colours();
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < colours.size(); ++i) {
        const int dr = qRed(colour) - qRed(colours[i]);
        const int dg = qGreen(colour) - qGreen(colours[i]);
        const int db = qBlue(colour) - qBlue(colours[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Measures are shares of the radius, taken from the face's width, so the face should be square.
// Angles run clockwise from twelve o'clock: x takes the sine and y the negated cosine, as y grows
// downwards. The crown rises 0.3 of the radius above the face, and the caller must leave room for
// it. Pens are kept at least one unit wide, so that lines survive at small sizes.
void drawStopwatch(QPainter &p, const QRectF &face, double handAngle)
{
    const QPointF centre = face.center();
    const double r = face.width() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRectF(centre.x() - r * 0.15, face.top() - r * 0.3, r * 0.3, r * 0.3));
    p.setBrush(QColor(192, 192, 192));
    p.setPen(QPen(Qt::black, qMax(1.0, r * 0.12)));
    p.drawEllipse(face);
    p.setPen(QPen(Qt::black, qMax(1.0, r * 0.06)));
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        p.drawLine(
            QPointF(centre.x() + std::sin(a) * r * 0.7, centre.y() - std::cos(a) * r * 0.7),
            QPointF(centre.x() + std::sin(a) * r * 0.85, centre.y() - std::cos(a) * r * 0.85));
    }
    p.setPen(QPen(QColor(255, 0, 0), qMax(1.0, r * 0.1), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre,
               QPointF(centre.x() + std::sin(handAngle) * r * 0.75,
                       centre.y() - std::cos(handAngle) * r * 0.75));
}

// Built upwards from the feet, in shares of the height: for a height of 100 the hip is 40 up, the
// neck 72, the head's centre 85 and its top 98. Later parts cover earlier ones, so the head comes
// after the arms, and the eyes and mouth after the head.
void drawFigure(QPainter &p, QPointF feet, double height, double armsUp)
{
    const double head = height * 0.13;
    const QPointF neck(feet.x(), feet.y() - height * 0.72);
    const QPointF hip(feet.x(), feet.y() - height * 0.4);
    p.setPen(QPen(Ink, height * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, QPointF(feet.x() - height * 0.12, feet.y()));
    p.drawLine(hip, QPointF(feet.x() + height * 0.12, feet.y()));
    p.setPen(QPen(Shirt, height * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, neck);
    p.setPen(QPen(Skin, height * 0.045, Qt::SolidLine, Qt::RoundCap));
    const double reach = height * 0.32;
    // From hanging at the sides (0) to reaching overhead (1).
    const double a = std::numbers::pi * (0.8 - 0.68 * armsUp);
    for (int side : { -1, 1 })
        p.drawLine(neck,
                   QPointF(neck.x() + side * std::sin(a) * reach, neck.y() - std::cos(a) * reach));
    p.setPen(Qt::NoPen);
    p.setBrush(Skin);
    p.drawEllipse(QPointF(neck.x(), neck.y() - head), head, head);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(neck.x() - head * 0.35, neck.y() - head * 1.1), head * 0.12, head * 0.12);
    p.drawEllipse(QPointF(neck.x() + head * 0.35, neck.y() - head * 1.1), head * 0.12, head * 0.12);
    p.setPen(QPen(Ink, head * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock; 200 to 340
    // degrees passes through the bottom, which makes a smile.
    p.drawArc(QRectF(neck.x() - head * 0.45, neck.y() - head * 1.0, head * 0.9, head * 0.6),
              200 * 16, 140 * 16);
}

// The stopwatch's face within a square icon of the given size, the crown above it.
QRectF stopwatchFace(int size)
{
    // The larger top margin makes room for the crown. At size 100 the margin is 12, the face spans
    // y 19.2 to 95.2, and the crown's top is at 7.8.
    const double m = size * 0.12;
    return QRectF(m, m * 1.6, size - 2 * m, size - 2 * m);
}
constexpr double StopwatchHand = std::numbers::pi / 3;

QImage canvas(int w, int h, QColor background)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

} // namespace

namespace Drawings {

QImage stopwatchArt(int size)
{
    QImage art(size, size, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    QPainter p(&art);
    // Up to 32 pixels the edges stay hard, since smoothing would blur lines about a pixel wide.
    p.setRenderHint(QPainter::Antialiasing, size > 32);
    drawStopwatch(p, stopwatchFace(size), StopwatchHand);
    return art;
}

// Repeats the shares of drawStopwatch as text, so a change to the proportions there has to be made
// here too. The minimum pen width is not needed at this size: the radius is 48.64, and the
// thinnest line is about 2.9 wide.
QByteArray stopwatchSvg()
{
    constexpr int Size = 128;
    const QRectF face = stopwatchFace(Size);
    const QPointF c = face.center();
    const double r = face.width() / 2;
    // A single arg call fills every %1, so the one size serves as width, height and view box.
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(Size);
    svg += QStringLiteral(
               "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"#808080\"/>\n")
               .arg(c.x() - r * 0.15)
               .arg(face.top() - r * 0.3)
               .arg(r * 0.3);
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#c0c0c0\" stroke=\"#000\" "
                          "stroke-width=\"%4\"/>\n")
               .arg(c.x())
               .arg(c.y())
               .arg(r)
               .arg(r * 0.12);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        svg += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#000\" "
                              "stroke-width=\"%5\"/>\n")
                   .arg(c.x() + std::sin(a) * r * 0.7)
                   .arg(c.y() - std::cos(a) * r * 0.7)
                   .arg(c.x() + std::sin(a) * r * 0.85)
                   .arg(c.y() - std::cos(a) * r * 0.85)
                   .arg(r * 0.06);
    }
    svg += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#f00\" "
                          "stroke-width=\"%5\" stroke-linecap=\"round\"/>\n")
               .arg(c.x())
               .arg(c.y())
               .arg(c.x() + std::sin(StopwatchHand) * r * 0.75)
               .arg(c.y() - std::cos(StopwatchHand) * r * 0.75)
               .arg(r * 0.1);
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage stopwatchIcon(int size)
{
    QImage art(size, size, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels of the art are read.
        QPainter p(&art);
        drawStopwatch(p, stopwatchFace(size), StopwatchHand);
    }
    QList<QRgb> table = standard16Colours();
    // The transparent entry must land at index 16, which the loop below uses for pixels less than
    // half opaque; that relies on sixteen colours standing before it.
    table.append(qRgba(0, 0, 0, 0));
    QImage icon(size, size, QImage::Format_Indexed8);
    icon.setColorTable(table);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = art.pixel(x, y);
            icon.setPixel(x, y, qAlpha(c) < 128 ? 16 : nearestStandard(c));
        }
    return icon;
}

QList<QImage> clipFrames()
{
    constexpr int Frames = 24;
    QList<QImage> frames;
    QList<QRgb> colours;
    for (int i = 0; i < Frames; ++i) {
        QImage art = canvas(200, 110, QColor(236, 236, 236));
        {
            QPainter p(&art);
            p.setRenderHint(QPainter::Antialiasing);
            // The hand moves 15 degrees a frame and stops one step short of a full turn, so the
            // loop closes without showing the same position twice.
            drawStopwatch(p, QRectF(14, 22, 76, 76), 2 * std::numbers::pi * i / Frames);
            // Eases from 0 at frame 0 through 0.5 at frame 6 to 1 at frame 12 and back, slowing at
            // both ends.
            const double stretch = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / Frames);
            drawFigure(p, QPointF(150, 104), 88, stretch);
        }
        // One colour table for every frame, made for the first, and every
        // frame, the first too, matched to it the same way: a table made
        // for a picture maps its colours otherwise than matching does, and
        // the first frame's background came out white among grey ones.
        const auto flags = Qt::ThresholdDither | Qt::AvoidDither;
        if (colours.isEmpty())
            colours = art.convertToFormat(QImage::Format_Indexed8, flags).colorTable();
        // The shared table also matters to aviFile: a frame with another table would get a palette
        // change and be coded whole.
        frames.append(art.convertToFormat(QImage::Format_Indexed8, colours, flags));
    }
    return frames;
}

QImage stretchingFigure()
{
    QImage art = canvas(320, 240, Sky);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 190, 90));
    // The ground and sun go in before the figure, whose feet at y 205 stand on ground that begins
    // at 190.
    p.drawRect(0, 190, 320, 50);
    p.setBrush(QColor(255, 220, 80));
    p.drawEllipse(QPointF(265, 50), 28, 28);
    drawFigure(p, QPointF(140, 205), 170, 1.0);
    p.setPen(Ink);
    QFont font = p.font();
    // A size in pixels keeps the words equally large whatever the resolution of the device.
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 8, 320, 30), Qt::AlignHCenter, QStringLiteral("Stretch!"));
    return art;
}

QImage cupOfTea()
{
    QImage art = canvas(240, 200, QColor(250, 240, 225));
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 190, 160));
    p.drawEllipse(QRectF(40, 150, 160, 30));
    p.setBrush(QColor(200, 80, 70));
    QPainterPath cup;
    cup.moveTo(65, 85);
    cup.lineTo(175, 85);
    // The two curves mirror each other about x = 120, from the rim's right end down to the base
    // and up to its left end.
    cup.cubicTo(175, 140, 150, 160, 120, 160);
    cup.cubicTo(90, 160, 65, 140, 65, 85);
    p.drawPath(cup);
    p.setPen(QPen(QColor(200, 80, 70), 10));
    p.setBrush(Qt::NoBrush);
    // The ring overlaps the cup's right edge at x 175 and has the cup's colour, so it reads as a
    // handle.
    p.drawEllipse(QRectF(165, 95, 34, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 90, 40));
    p.drawEllipse(QRectF(68, 80, 104, 14));
    p.setPen(QPen(QColor(170, 170, 170), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        const double x = 95 + i * 25;
        steam.moveTo(x, 70);
        // Control points to the left and then to the right bend the wisp into an S.
        steam.cubicTo(x - 12, 55, x + 12, 40, x, 20);
        p.drawPath(steam);
    }
    return art;
}

QImage eyesFarAway()
{
    QImage art = canvas(360, 220, QColor(120, 170, 220));
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 130, 90));
    // The hills are ellipses that run past the picture's edges, so just their upper parts show.
    p.drawEllipse(QRectF(-60, 150, 300, 140));
    p.setBrush(QColor(60, 110, 75));
    p.drawEllipse(QRectF(150, 160, 300, 120));
    p.setBrush(Qt::white);
    for (double x : { 120.0, 240.0 }) {
        p.setBrush(Qt::white);
        p.setPen(QPen(Ink, 4));
        p.drawEllipse(QPointF(x, 95), 48, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 60, 30));
        p.drawEllipse(QPointF(x + 22, 82), 16, 16); // looking up and far
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x + 24, 80), 7, 7);
    }
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(300, 20, 50, 22));
    p.drawEllipse(QRectF(320, 10, 40, 24));
    return art;
}

QImage indexed(const QImage &image)
{
    // Without dithering, flat areas stay one index instead of being speckled with neighbouring
    // colours.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace Drawings

QByteArray sunsetMetafile()
{
    // 3 × 2 inches at 1000 units per inch.
    WmfWriter wmf(3000, 2000, 1000);
    wmf.setColours(QColor(255, 190, 120), QColor(255, 190, 120));
    wmf.rectangle(QRect(0, 0, 3000, 2000));
    // The sun spans y 600 to 1300 and comes before the hills, whose ridge at y 1000 then covers
    // its lower part.
    wmf.setColours(QColor(250, 120, 60), QColor(250, 120, 60));
    wmf.ellipse(QRect(1900, 600, 700, 700));
    wmf.setColours(QColor(90, 60, 110), QColor(90, 60, 110));
    // The points follow the ridge from left to right, then return along the bottom corners to
    // close the shape.
    wmf.polygon({ { 0, 1300 },
                  { 700, 900 },
                  { 1400, 1250 },
                  { 2100, 1000 },
                  { 3000, 1400 },
                  { 3000, 2000 },
                  { 0, 2000 } });
    // The darker, nearer ridge is drawn last, so that it stands in front of the other.
    wmf.setColours(QColor(50, 40, 70), QColor(50, 40, 70));
    wmf.polygon({ { 0, 1700 },
                  { 900, 1400 },
                  { 1800, 1650 },
                  { 3000, 1500 },
                  { 3000, 2000 },
                  { 0, 2000 } });
    return wmf.file();
}

// Measures a control's text against its background in a screenshot, as
// the appearance tests do in the program's own pixels.
//
//   measuretext PICTURE X Y WIDTH HEIGHT
//
// Prints "TEXT BACKGROUND RATIO TEXTPIXELS", e.g. "#000000 #f0f3f5 18.8 412".

#include "textcontrast.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 6) {
        std::fprintf(stderr, "usage: measuretext PICTURE X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QImage picture(arguments[1]);
    const QRect area(arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt(),
                     arguments[5].toInt());
    if (picture.isNull() || !picture.rect().contains(area)) {
        std::fprintf(stderr, "measuretext: no such picture or area\n");
        return 2;
    }
    const MeasuredText measured
        = measuredText(picture.copy(area).convertToFormat(QImage::Format_RGB32));
    std::printf("%s %s %.1f %d\n", qPrintable(measured.text.name()),
                qPrintable(measured.background.name()), measured.ratio, measured.textPixels);
    return 0;
}

// Makes the fuzzers' seed corpora: one small file of every kind and variant
// the readers take, written by the project's own writers, into
//   FOLDER/avi, FOLDER/pictures, FOLDER/metafile and FOLDER/numbers.
// The results are kept in fuzz/corpus/; run again only to renew them.

#include "aviwriter.h"
#include "gifwriter.h"
#include "icowriter.h"
#include "wmfwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

// The corpus subfolders need not exist beforehand, because the parent folder is made before each
// open. A failed open or a short write gives false; a file already there is overwritten.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A few frames of a small square moving over a plain ground, over the
// standard 16 colours so that every palette kind can hold them.
QList<QImage> movingSquare(QSize size, int frames)
{
    QList<QImage> images;
    for (int i = 0; i < frames; ++i) {
        // Pixels are set one by one because QPainter cannot paint on a Format_Indexed8 image.
        QImage frame(size, QImage::Format_Indexed8);
        frame.setColorTable(standard16Colours());
        frame.fill(3);
        // Frame i has the square in columns i to i + 2 and rows 1 to 3, in colour 9 + i, so three
        // frames use indexes 9, 10 and 11. Only x is clipped: the height must be at least 4, and
        // more than seven frames would run past index 15.
        for (int y = 1; y < 4; ++y)
            for (int x = i; x < i + 3 && x < size.width(); ++x)
                frame.setPixel(x, y, uint(9 + i));
        images.append(frame);
    }
    return images;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// The shapes are painted with QPainter, so the format has to be one it can paint on.
QImage drawing(QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(2, 2, size.width() / 2, size.height() / 2, Qt::darkCyan);
    painter.setPen(Qt::red);
    painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before the application object is made, since that is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked only after the application object exists, because QGuiApplication takes the options
    // it knows out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzzseeds FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    auto path = [&](const QString &name) { return folder + u'/' + name; };
    // Joined with &= below, which does not short-circuit: after one failed write the remaining
    // seeds are still written, and the exit code becomes 1.
    bool ok = true;

    const QList<QImage> frames = movingSquare(QSize(12, 6), 3);
    const std::pair<const char *, AviEncoding> encodings[] = {
        { "rle8", AviEncoding::Rle8 },   { "rle4", AviEncoding::Rle4 },
        { "raw8", AviEncoding::Raw8 },   { "raw24", AviEncoding::Raw24 },
        { "raw32", AviEncoding::Raw32 },
    };
    for (const auto &[name, encoding] : encodings)
        ok &= write(path(QStringLiteral("avi/%1.avi").arg(QLatin1String(name))),
                    aviFile(frames, encoding, 8));

    // A width of 10 makes bitmap rows need padding: 30 bytes grow to 32 at 24 bits per pixel, and
    // 2 bytes grow to 4 in mono.
    const QSize size(10, 7);
    ok &= write(path(QStringLiteral("pictures/rgb24.bmp")),
                encoded(drawing(size, QImage::Format_RGB888), "bmp"));
    ok &= write(path(QStringLiteral("pictures/argb32.bmp")),
                encoded(drawing(size, QImage::Format_ARGB32), "bmp"));
    ok &= write(path(QStringLiteral("pictures/indexed8.bmp")), encoded(frames[0], "bmp"));
    ok &= write(path(QStringLiteral("pictures/mono.bmp")),
                encoded(drawing(size, QImage::Format_Mono), "bmp"));
    ok &= write(path(QStringLiteral("pictures/photo.jpg")),
                encoded(drawing(size, QImage::Format_RGB32), "jpg"));
    // A single image leaves out the loop block that gifFile adds for several, so the still and the
    // animated file differ in structure, not just in frame count.
    ok &= write(path(QStringLiteral("pictures/still.gif")), gifFile({ frames[0] }));
    ok &= write(path(QStringLiteral("pictures/animated.gif")), gifFile(frames));
    ok &= write(path(QStringLiteral("pictures/icon.ico")), icoFile({ frames[0], frames[1] }));

    WmfWriter shapes(400, 300, 1000);
    shapes.setColours(Qt::yellow, Qt::blue, 3);
    shapes.rectangle(QRect(10, 10, 200, 100));
    shapes.ellipse(QRect(100, 100, 250, 150));
    shapes.polygon({ QPoint(0, 300), QPoint(200, 150), QPoint(400, 300) });
    const QByteArray metafile = shapes.file();
    ok &= write(path(QStringLiteral("pictures/shapes.wmf")), metafile);
    ok &= write(path(QStringLiteral("metafile/shapes.wmf")), metafile);
    WmfWriter small(96, 96, 96);
    small.setColours(Qt::green, Qt::black);
    small.rectangle(QRect(24, 24, 48, 48));
    ok &= write(path(QStringLiteral("metafile/square.wmf")), small.file());

    // These sit around the limits of a signed 32-bit integer: the lowest value, wrapped in spaces,
    // and 2147483648, one above the highest. The others vary the notation, with a plus sign, an
    // exponent and a hexadecimal prefix.
    const char *numbers[] = { "10", " -2147483648 ", "+7", "2147483648", "1e3", "0x1F", "" };
    int n = 0;
    for (const char *number : numbers)
        ok &= write(path(QStringLiteral("numbers/%1").arg(++n)), QByteArray(number));
    return ok ? 0 : 1;
}

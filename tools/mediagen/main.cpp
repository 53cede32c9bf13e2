// Makes the program's default media: the two cues, the clip, the icon and a
// handful of comic pictures, into the folder named on the command line.

#include "aviwriter.h"
#include "drawings.h"
#include "gifwriter.h"
#include "icowriter.h"
#include "wavwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QtEndian>

#include <cstdio>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "mediagen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Width, height, then each pixel as 32-bit ARGB, all little-endian.
QByteArray rawPixels(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes(8 + 4 * qsizetype(image.width()) * image.height(), Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(image.width()), bytes.data());
    qToLittleEndian<quint32>(quint32(image.height()), bytes.data() + 4);
    char *pixel = bytes.data() + 8;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, pixel += 4)
            qToLittleEndian<quint32>(line[x], pixel);
    }
    return bytes;
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text in the drawings needs fonts, which need a GUI application; no
    // window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--clip-gif") {
        // The default clip as a GIF, for the benchmark's yardstick: 8 frames
        // a second are 12.5 hundredths, and GIF delays are whole hundredths.
        return write(QString::fromLocal8Bit(argv[2]), gifFile(Drawings::clipFrames(), 13)) ? 0 : 1;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr,
                     "usage: mediagen FOLDER [ICON-FOLDER]\n"
                     "       mediagen --clip-gif FILE\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    auto path = [&](const char *name) { return folder + u'/' + QLatin1String(name); };

    constexpr int Rate = 22050;
    // Rising for the start, falling for the end: C6 E6 G6, then G5 E5 C5.
    bool ok
        = write(path("startpau.wav"), wavFile(chime({ 1046.5, 1318.5, 1568.0 }, 0.22, Rate), Rate));
    ok &= write(path("endpau.wav"), wavFile(chime({ 784.0, 659.3, 523.3 }, 0.3, Rate), Rate));
    ok &= write(path("pausa.avi"), aviFile(Drawings::clipFrames(), AviEncoding::Rle8, 8));

    ok &= write(path("comic1-stretch.bmp"), encoded(Drawings::stretchingFigure(), "bmp"));
    ok &= write(path("comic2-tea.gif"), gifFile({ Drawings::indexed(Drawings::cupOfTea()) }));
    ok &= write(path("comic3-far-away.jpg"), encoded(Drawings::eyesFarAway(), "jpg", 90));
    ok &= write(path("comic4-sunset.wmf"), sunsetMetafile());
    ok &= write(path("comic5-stopwatch.ico"),
                icoFile({ Drawings::stopwatchIcon(32), Drawings::stopwatchIcon(16) }));
    if (argc == 3) { // the program's and the desktop's icons, from the same drawing
        const QString icons = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(icons);
        // The window icon at two sizes as plain pixels, which the program
        // reads without an image reader; built into the program, not beside
        // it, where the slideshow would take it for a picture.
        for (int size : { 16, 32 })
            ok &= write(icons + QStringLiteral("/pausa-%1.argb").arg(size),
                        rawPixels(Drawings::stopwatchIcon(size)));
        for (int size : { 16, 32, 48, 128 })
            ok &= write(icons + QStringLiteral("/stopwatch-%1.png").arg(size),
                        encoded(Drawings::stopwatchArt(size), "png"));
        ok &= write(icons + QStringLiteral("/stopwatch.svg"), Drawings::stopwatchSvg());
    }
    return ok ? 0 : 1;
}

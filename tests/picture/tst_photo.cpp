// Photos as phones, cameras and editors save them: stored sideways with an
// orientation tag, in a colour space of their own, and OS/2 bitmaps whose
// colour table is shorter than their depth allows. Every file is made by
// ImageMagick (or, for the bitmaps, by hand), decoded by the program's
// decoder process, and compared with what ImageMagick itself shows of it.

#include "fixtures.h"

#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

namespace {

const QString IccFolder = QStringLiteral("/usr/share/color/icc");
const QString Srgb = IccFolder + QStringLiteral("/colord/sRGB.icc");

// Runs ImageMagick's convert; its standard output, or a failed test.
QByteArray convert(const QStringList &arguments)
{
    QProcess magick;
    magick.start(QStringLiteral("convert"), arguments);
    if (!magick.waitForFinished(60000) || magick.exitCode() != 0)
        qFatal("convert %s: %s", qPrintable(arguments.join(u' ')),
               magick.readAllStandardError().constData());
    return magick.readAllStandardOutput();
}

// Runs another program; false, with what it said, when it fails.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0)
        return true;
    qWarning().noquote() << program << arguments.join(u' ') << process.readAllStandardError();
    return false;
}

// What ImageMagick shows of a file after the given operations, read from
// its binary PPM output by hand, so that no decoder of ours takes part.
QImage magickShows(const QString &file, const QStringList &operations = {})
{
    const QByteArray ppm = convert(
        QStringList{ file } + operations
        + QStringList{ QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("ppm:-") });
    QList<QByteArray> fields;
    qsizetype at = 0;
    while (fields.size() < 4) {
        while (at < ppm.size() && std::isspace(uchar(ppm[at])))
            ++at;
        const qsizetype start = at;
        while (at < ppm.size() && !std::isspace(uchar(ppm[at])))
            ++at;
        fields.append(ppm.mid(start, at - start));
    }
    ++at; // the one blank before the pixels
    if (fields[0] != "P6" || fields[3] != "255")
        qFatal("ImageMagick wrote no 8-bit PPM for %s", qPrintable(file));
    const int width = fields[1].toInt();
    const int height = fields[2].toInt();
    QImage image(width, height, QImage::Format_RGB32);
    const auto *rgb = reinterpret_cast<const uchar *>(ppm.constData()) + at;
    if (ppm.size() - at < qsizetype(width) * height * 3)
        qFatal("ImageMagick's PPM of %s is cut short", qPrintable(file));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, rgb += 3)
            image.setPixel(x, y, qRgb(rgb[0], rgb[1], rgb[2]));
    return image;
}

// The largest difference of one channel between two pictures of one size;
// -1 when their sizes differ.
int largestDifference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return -1;
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)),
                                 std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    return largest;
}

QImage decodedInProcess(const ProgramFolderFixture &folder, const QString &name)
{
    const Decoded decoded = decodedBy(folder.decoder(), folder.file(name));
    if (decoded.failure.number != 0)
        qWarning() << name << decoded.failure.description;
    return decoded.picture.image;
}

// A little-endian EXIF block that holds only an orientation tag, as
// ImageMagick takes it from a file named .app1.
QByteArray exifWithOrientation(quint16 orientation)
{
    QByteArray exif("Exif\0\0II*\0", 10);
    exif += le32(8) + le16(1); // the first directory, of one entry
    exif += le16(0x0112) + le16(3) + le32(1) + le16(orientation) + le16(0);
    exif += le32(0); // no next directory
    return exif;
}

// A photo-like picture no turn or mirror leaves the same: a red corner
// top left, a blue one bottom right, a green band down the left half.
void writeAsymmetricPicture(const QString &file)
{
    convert({ QStringLiteral("-size"), QStringLiteral("96x64"), QStringLiteral("xc:white"),
              QStringLiteral("-fill"), QStringLiteral("red"), QStringLiteral("-draw"),
              QStringLiteral("rectangle 0,0 31,15"), QStringLiteral("-fill"),
              QStringLiteral("blue"), QStringLiteral("-draw"),
              QStringLiteral("rectangle 64,48 95,63"), QStringLiteral("-fill"),
              QStringLiteral("green"), QStringLiteral("-draw"),
              QStringLiteral("rectangle 8,16 23,63"), file });
}

// The asymmetric picture as a JPEG with an EXIF block that holds the given
// orientation, written by ImageMagick; its path.
QString taggedPhoto(const ProgramFolderFixture &folder, quint16 orientation)
{
    writeAsymmetricPicture(folder.file(QStringLiteral("base.png")));
    folder.write(QStringLiteral("tag.app1"), exifWithOrientation(orientation));
    const QString photo = folder.file(QStringLiteral("tagged.jpg"));
    convert({ folder.file(QStringLiteral("base.png")), QStringLiteral("-profile"),
              folder.file(QStringLiteral("tag.app1")), QStringLiteral("-quality"),
              QStringLiteral("95"), photo });
    return photo;
}

QByteArray bytesOf(const QString &file)
{
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// Blocks of saturated and middle colours, each a whole number of JPEG
// blocks, so that the compression changes them little.
void writeColourfulPicture(const QString &file)
{
    QStringList arguments{ QStringLiteral("-size"), QStringLiteral("128x64"),
                           QStringLiteral("xc:gray50") };
    const QStringList colours{ "#ff0000", "#00ff00", "#0000ff", "#ffff00",
                               "#00ffff", "#ff00ff", "#c08060", "#406080" };
    for (int i = 0; i < colours.size(); ++i)
        arguments << QStringLiteral("-fill") << colours[i] << QStringLiteral("-draw")
                  << QStringLiteral("rectangle %1,%2 %3,%4")
                         .arg(i % 4 * 32)
                         .arg(i / 4 * 32)
                         .arg(i % 4 * 32 + 31)
                         .arg(i / 4 * 32 + 31);
    convert(arguments << file);
}

// An OS/2 bitmap of 64 × 16 pixels whose table holds only four colours,
// whatever its depth; the pixels start right after the short table.
QByteArray os2BitmapWithShortTable(int bitCount)
{
    const QList<QRgb> colours{ qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255),
                               qRgb(250, 240, 20) };
    const int width = 64;
    const int height = 16;
    const int stride = (width * bitCount + 31) / 32 * 4;
    QByteArray table;
    for (QRgb colour : colours)
        table += char(qBlue(colour)) + QByteArray(1, char(qGreen(colour)))
            + QByteArray(1, char(qRed(colour)));
    const int pixelsAt = 14 + 12 + int(table.size());
    QByteArray pixels(stride * height, '\0');
    const int lowest = (1 << bitCount) - 1;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            // Colours 0..3 in a pattern of its own on each row (1 bit: 0 and 1).
            const int index = ((x / 2 + row) % 4) & lowest;
            const int bit = x * bitCount;
            pixels[row * stride + bit / 8]
                = char(uchar(pixels[row * stride + bit / 8]) | (index << (8 - bitCount - bit % 8)));
        }
    QByteArray file("BM");
    file += le32(quint32(pixelsAt + pixels.size())) + le32(0) + le32(quint32(pixelsAt));
    file += le32(12) + le16(width) + le16(height) + le16(1) + le16(quint16(bitCount));
    return file + table + pixels;
}

} // namespace

class TestPhoto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty()
            || !QFile::exists(Srgb))
            QSKIP("ImageMagick and the colour profiles are not installed "
                  "(scripts/install-deps.sh installs them)");
    }

    void todaysFormatsShowAsTheirOwnDecodersShowThem_data()
    {
        // Each row: the picture's name; the program that makes it from a
        // PNG, and the independent decoder that renders it again (IN, OUT
        // and REF stand for the PNG, the picture and the rendering); the
        // largest channel difference allowed.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("make");
        QTest::addColumn<QStringList>("render");
        QTest::addColumn<int>("tolerance");
        const QStringList magick{ "convert", "OUT", "REF" };
        QTest::newRow("PNG, by ImageMagick")
            << "x.png" << QStringList{ "convert", "IN", "OUT" } << magick
            << 1; // ImageMagick writes a gamma chunk, which is taken for a colour space
        QTest::newRow("TIFF, by ImageMagick")
            << "x.tif" << QStringList{ "convert", "IN", "OUT" } << magick << 0;
        QTest::newRow("JPEG named .jpeg, by ImageMagick")
            << "x.jpeg" << QStringList{ "convert", "IN", "-quality", "90", "OUT" } << magick << 2;
        QTest::newRow("WebP, lossless, by cwebp")
            << "x.webp" << QStringList{ "cwebp", "-quiet", "-lossless", "IN", "-o", "OUT" }
            << QStringList{ "dwebp", "-quiet", "OUT", "-ppm", "-o", "REF" } << 0;
        QTest::newRow("WebP, lossy, by cwebp")
            << "x.webp" << QStringList{ "cwebp", "-quiet", "-q", "80", "IN", "-o", "OUT" }
            << QStringList{ "dwebp", "-quiet", "OUT", "-ppm", "-o", "REF" } << 2;
        QTest::newRow("HEIC, by heif-enc")
            << "x.heic" << QStringList{ "heif-enc", "-q", "90", "IN", "-o", "OUT" }
            << QStringList{ "heif-convert", "OUT", "REF" } << 2;
        QTest::newRow("AVIF, by avifenc")
            << "x.avif" << QStringList{ "avifenc", "-s", "10", "IN", "OUT" }
            << QStringList{ "avifdec", "OUT", "REF" } << 3;
        QTest::newRow("JPEG XL, lossless, by cjxl")
            << "x.jxl" << QStringList{ "cjxl", "-d", "0", "IN", "OUT" }
            << QStringList{ "djxl", "OUT", "REF" } << 0;
        QTest::newRow("JPEG XL, lossy, by cjxl")
            << "x.jxl" << QStringList{ "cjxl", "-d", "1", "IN", "OUT" }
            << QStringList{ "djxl", "OUT", "REF" } << 2;
    }
    void todaysFormatsShowAsTheirOwnDecodersShowThem()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, make);
        QFETCH(QStringList, render);
        QFETCH(int, tolerance);
        ProgramFolderFixture folder;
        // In sRGB, without the gamma chunk ImageMagick writes, so that no
        // conversion to screen colours takes part.
        writeAsymmetricPicture(folder.file(QStringLiteral("drawn.png")));
        convert({ folder.file(QStringLiteral("drawn.png")), QStringLiteral("-strip"),
                  folder.file(QStringLiteral("in.png")) });
        const auto filled = [&](QStringList command) {
            command.replaceInStrings(QStringLiteral("IN"), folder.file(QStringLiteral("in.png")));
            command.replaceInStrings(QStringLiteral("OUT"), folder.file(name));
            command.replaceInStrings(QStringLiteral("REF"), folder.file(QStringLiteral("ref.png")));
            return command;
        };
        const QStringList making = filled(make);
        const QStringList rendering = filled(render);
        if (QStandardPaths::findExecutable(making[0]).isEmpty()
            || QStandardPaths::findExecutable(rendering[0]).isEmpty())
            QSKIP(
                "the format's own tools are not installed (scripts/install-deps.sh installs them)");
        QVERIFY(run(making[0], making.mid(1)));
        QVERIFY(run(rendering[0], rendering.mid(1)));

        const QImage shown = decodedInProcess(folder, name);
        const QImage reference = magickShows(folder.file(QStringLiteral("ref.png")));
        QCOMPARE(shown.size(), QSize(96, 64));
        const int difference = largestDifference(shown, reference);
        qInfo("%s: largest channel difference from %s: %d", qPrintable(name),
              qPrintable(rendering[0]), difference);
        QCOMPARE_LE(difference, tolerance);
        QCOMPARE_GE(difference, 0);
    }

    // A camera's or a raw converter's 16 bits a channel, at 31.7
    // megapixels: inside the limit, shown as ImageMagick's 8-bit conversion.
    void sixteenBitPhotosShow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options"); // for ImageMagick's writer
        QTest::newRow("PNG, 16 bits a channel") << "big.png" << QStringList();
        QTest::newRow("TIFF, 16 bits a channel, deflated")
            << "big.tif" << QStringList{ "-compress", "zip" };
    }
    void sixteenBitPhotosShow()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        ProgramFolderFixture folder;
        // Colours that change down the picture in every channel, with a
        // rectangle and a line across: a picture read wrong in any row,
        // column or channel differs from them. Without the gamma chunk
        // ImageMagick writes, so that no conversion to screen colours takes
        // part.
        convert(QStringList{ "-size", "6500x4880", "-depth", "16", "gradient:#1040a0-#f0c020",
                             "-fill", "#20c040", "-draw", "rectangle 1000,700 2999,1899", "-stroke",
                             "#c02080", "-strokewidth", "9", "-draw", "line 0,4879 6499,0",
                             "-depth", "16", "-strip" }
                + options + QStringList{ folder.file(name) });
        QCOMPARE(convert({ folder.file(name), QStringLiteral("-format"), QStringLiteral("%z"),
                           QStringLiteral("info:") }),
                 QByteArray("16"));
        QElapsedTimer clock;
        clock.start();
        const QImage shown = decodedInProcess(folder, name);
        const qint64 decodedMs = clock.elapsed();
        QCOMPARE(shown.size(), QSize(6500, 4880));
        const int difference = largestDifference(shown, magickShows(folder.file(name)));
        qInfo("%s: decoded in %lld ms, largest channel difference from ImageMagick: %d",
              qPrintable(name), decodedMs, difference);
        QCOMPARE_LE(difference, 1);
        QCOMPARE_GE(difference, 0);
    }

    void todaysFormatsBadInTheirOwnWays_data()
    {
        // Each row: a file made by the format's own encoder, then changed by
        // the test; what the box says after "Invalid picture: <path>: ",
        // empty for a picture that shows.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("make");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("says");
        QTest::newRow("a HEIC whose picture claims 200000 × 200000")
            << "x.heic" << QStringList{ "heif-enc", "-q", "50", "IN", "-o", "OUT" } << "enormous"
            << "*";
        QTest::newRow("a HEIC whose picture claims 40000 × 40000")
            << "x.heic" << QStringList{ "heif-enc", "-q", "50", "IN", "-o", "OUT" } << "huge"
            << "40000 × 40000 pixels is more than the 32-megapixel limit";
        QTest::newRow("an AVIF sequence: its first picture")
            << "x.avif" << QStringList{ "avifenc", "-s", "10", "IN", "IN", "IN", "OUT" } << ""
            << "";
        QTest::newRow("a HEIC cut in half")
            << "x.heic" << QStringList{ "heif-enc", "-q", "50", "IN", "-o", "OUT" } << "half"
            << "*";
        QTest::newRow("a JPEG XL cut in half")
            << "x.jxl" << QStringList{ "cjxl", "-d", "1", "IN", "OUT" } << "half"
            << "*";
        QTest::newRow("an animated WebP of 100 000 frames: its first picture")
            << "x.webp" << QStringList{ "cwebp", "-quiet", "-lossless", "IN", "-o", "OUT" }
            << "frames100000"
            << "";
        QTest::newRow("a lossless WebP cut in half")
            << "x.webp" << QStringList{ "cwebp", "-quiet", "-lossless", "IN", "-o", "OUT" }
            << "half"
            << "*";
    }
    void todaysFormatsBadInTheirOwnWays()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, make);
        QFETCH(QString, change);
        QFETCH(QString, says);
        ProgramFolderFixture folder;
        writeAsymmetricPicture(folder.file(QStringLiteral("in.png")));
        make.replaceInStrings(QStringLiteral("IN"), folder.file(QStringLiteral("in.png")));
        make.replaceInStrings(QStringLiteral("OUT"), folder.file(name));
        if (QStandardPaths::findExecutable(make[0]).isEmpty())
            QSKIP(
                "the format's own tools are not installed (scripts/install-deps.sh installs them)");
        QVERIFY(run(make[0], make.mid(1)));
        QByteArray bytes = bytesOf(folder.file(name));
        if (change == QLatin1String("huge")) {
            // The picture's size in its spatial extents property, big-endian.
            const qsizetype extents = bytes.indexOf("ispe");
            QVERIFY(extents > 0);
            bytes.replace(extents + 8, 8, QByteArray("\0\0\x9c\x40\0\0\x9c\x40", 8));
        } else if (change == QLatin1String("enormous")) {
            const qsizetype extents = bytes.indexOf("ispe");
            QVERIFY(extents > 0);
            bytes.replace(extents + 8, 8, QByteArray("\0\x03\x0d\x40\0\x03\x0d\x40", 8));
        } else if (change == QLatin1String("frames100000")) {
            // An animation by webpmux: the picture, then a frame of one
            // pixel, repeated until there are 100 000 (the RIFF size to match).
            const QString dot = folder.file(QStringLiteral("dot.png"));
            QImage(1, 1, QImage::Format_RGB32).save(dot);
            QVERIFY(
                run(QStringLiteral("cwebp"), { "-quiet", "-lossless", dot, "-o", dot + ".webp" }));
            QVERIFY(run(QStringLiteral("webpmux"),
                        { "-frame", folder.file(name), "+100", "-frame", dot + ".webp", "+100",
                          "-loop", "0", "-o", folder.file(name) }));
            bytes = bytesOf(folder.file(name));
            const qsizetype frame = bytes.lastIndexOf("ANMF");
            QVERIFY(frame > 0);
            const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + frame + 4);
            const QByteArray chunk = bytes.mid(frame, 8 + size + (size & 1));
            bytes += chunk.repeated(100000 - 2);
            qToLittleEndian<quint32>(quint32(bytes.size() - 8), bytes.data() + 4);
            QCOMPARE(bytes.count("ANMF"), 100000);
        } else if (change == QLatin1String("half")) {
            bytes.truncate(bytes.size() / 2);
        }
        folder.write(name, bytes);
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(name));
        if (says.isEmpty()) {
            QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
            QCOMPARE(decoded.picture.image.size(), QSize(96, 64));
            return;
        }
        QCOMPARE(decoded.failure.number, 481);
        const QString prefix = QStringLiteral("Invalid picture: %1: ").arg(folder.file(name));
        QVERIFY2(decoded.failure.description.startsWith(prefix),
                 qPrintable(decoded.failure.description));
        if (says != QLatin1String("*"))
            QCOMPARE(decoded.failure.description.mid(prefix.size()), says);
        qInfo().noquote() << decoded.failure.description.mid(prefix.size());
    }

    void photosShowUpright_data()
    {
        QTest::addColumn<QString>("orient");
        QTest::addColumn<QSize>("shownSize");
        // The eight orientations, by the names ImageMagick gives them.
        QTest::newRow("1 as stored") << "TopLeft" << QSize(96, 64);
        QTest::newRow("2 mirrored") << "TopRight" << QSize(96, 64);
        QTest::newRow("3 upside down") << "BottomRight" << QSize(96, 64);
        QTest::newRow("4 mirrored upside down") << "BottomLeft" << QSize(96, 64);
        QTest::newRow("5 mirrored, turned") << "LeftTop" << QSize(64, 96);
        QTest::newRow("6 turned right") << "RightTop" << QSize(64, 96);
        QTest::newRow("7 mirrored, turned back") << "RightBottom" << QSize(64, 96);
        QTest::newRow("8 turned left") << "LeftBottom" << QSize(64, 96);
    }
    void photosShowUpright()
    {
        QFETCH(QString, orient);
        QFETCH(QSize, shownSize);
        ProgramFolderFixture folder;
        // ImageMagick writes the tag it is told into the EXIF block a JPEG
        // already has.
        convert({ taggedPhoto(folder, 1), QStringLiteral("-orient"), orient,
                  folder.file(QStringLiteral("photo.jpg")) });

        const QImage shown = decodedInProcess(folder, QStringLiteral("photo.jpg"));
        const QImage upright
            = magickShows(folder.file(QStringLiteral("photo.jpg")), { "-auto-orient" });
        QCOMPARE(upright.size(), shownSize);
        QCOMPARE(shown.size(), shownSize);
        const int difference = largestDifference(shown, upright);
        qInfo("largest channel difference from ImageMagick's upright rendering: %d", difference);
        QCOMPARE_LE(difference, 2);
        if (orient != QStringLiteral("TopLeft")) // the test tells stored from upright
            QVERIFY(
                largestDifference(magickShows(folder.file(QStringLiteral("photo.jpg"))), upright)
                != 0);
    }

    void damagedOrientationTagsLeaveThePhotoAsStored_data()
    {
        QTest::addColumn<quint16>("orientation");
        QTest::newRow("0") << quint16(0);
        QTest::newRow("9") << quint16(9);
        QTest::newRow("65535") << quint16(65535);
    }
    void damagedOrientationTagsLeaveThePhotoAsStored()
    {
        QFETCH(quint16, orientation);
        ProgramFolderFixture folder;
        const QByteArray bytes = bytesOf(taggedPhoto(folder, 6));
        const QByteArray entry = le16(0x0112) + le16(3) + le32(1);
        const qsizetype at = bytes.indexOf(entry);
        QVERIFY(at > 0);
        QCOMPARE(bytes.mid(at + entry.size(), 2), le16(6));
        folder.write(QStringLiteral("photo.jpg"),
                     withBytes(bytes, at + entry.size(), le16(orientation)));

        const Decoded decoded
            = decodedBy(folder.decoder(), folder.file(QStringLiteral("photo.jpg")));
        QCOMPARE(decoded.failure.description, QString());
        QCOMPARE_LE(largestDifference(decoded.picture.image,
                                      magickShows(folder.file(QStringLiteral("photo.jpg")))),
                    2);
    }

    void photosShowInScreenColours_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("kind");
        // Wide colour spaces, each far enough from sRGB that a picture shown
        // as stored is plainly off.
        QTest::newRow("Adobe RGB, JPEG") << "colord/AdobeRGB1998.icc"
                                         << "jpg";
        QTest::newRow("compatible with Adobe RGB, JPEG") << "compatibleWithAdobeRGB1998.icc"
                                                         << "jpg";
        QTest::newRow("ProPhoto RGB, JPEG") << "colord/ProPhotoRGB.icc"
                                            << "jpg";
        QTest::newRow("Wide Gamut RGB, JPEG") << "colord/WideGamutRGB.icc"
                                              << "jpg";
        QTest::newRow("Apple RGB, JPEG") << "colord/AppleRGB.icc"
                                         << "jpg";
        QTest::newRow("Adobe RGB, version 5 bitmap") << "colord/AdobeRGB1998.icc"
                                                     << "bmp";
        QTest::newRow("sRGB, JPEG") << "colord/sRGB.icc"
                                    << "jpg";
    }
    void photosShowInScreenColours()
    {
        QFETCH(QString, profile);
        QFETCH(QString, kind);
        ProgramFolderFixture folder;
        const QString photo = folder.file(QStringLiteral("photo.") + kind);
        writeColourfulPicture(folder.file(QStringLiteral("base.png")));
        // Converted from sRGB into the profile's space, the profile embedded.
        convert({ folder.file(QStringLiteral("base.png")), QStringLiteral("-profile"), Srgb,
                  QStringLiteral("-profile"), IccFolder + u'/' + profile,
                  QStringLiteral("-quality"), QStringLiteral("100"), photo });

        const QImage shown = decodedInProcess(folder, QFileInfo(photo).fileName());
        const QImage inSrgb = magickShows(photo, { QStringLiteral("-profile"), Srgb });
        const QImage asStored
            = magickShows(photo, { QStringLiteral("+profile"), QStringLiteral("*") });
        const int difference = largestDifference(shown, inSrgb);
        const int storedDifference = largestDifference(asStored, inSrgb);
        qInfo("largest channel difference from ImageMagick's sRGB rendering: %d (as stored: %d)",
              difference, storedDifference);
        QCOMPARE_LE(difference, 3); // conversions round a little differently
        if (!profile.endsWith(QStringLiteral("sRGB.icc")))
            QCOMPARE_GT(storedDifference, 20);
    }

    void unreadableProfilesLeaveThePhotoAsStored_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<int>("at"); // from the start of the profile
        QTest::newRow("no profile signature") << QByteArray("xxxx") << 36;
        QTest::newRow("a tag table past the end") << QByteArray("\xff\xff\xff\x7f", 4) << 128;
        QTest::newRow("a size of 0") << QByteArray(4, '\0') << 0;
    }
    void unreadableProfilesLeaveThePhotoAsStored()
    {
        QFETCH(QByteArray, damage);
        QFETCH(int, at);
        ProgramFolderFixture folder;
        writeColourfulPicture(folder.file(QStringLiteral("base.png")));
        convert({ folder.file(QStringLiteral("base.png")), QStringLiteral("-profile"), Srgb,
                  QStringLiteral("-profile"),
                  IccFolder + QStringLiteral("/colord/AdobeRGB1998.icc"),
                  QStringLiteral("-quality"), QStringLiteral("100"),
                  folder.file(QStringLiteral("good.jpg")) });
        const QByteArray bytes = bytesOf(folder.file(QStringLiteral("good.jpg")));
        const qsizetype profileAt = bytes.indexOf(QByteArray("ICC_PROFILE\0", 12)) + 14;
        QVERIFY(profileAt > 14);
        folder.write(QStringLiteral("photo.jpg"), withBytes(bytes, profileAt + at, damage));

        const Decoded decoded
            = decodedBy(folder.decoder(), folder.file(QStringLiteral("photo.jpg")));
        QCOMPARE(decoded.failure.description, QString());
        const QImage asStored = magickShows(folder.file(QStringLiteral("good.jpg")),
                                            { QStringLiteral("+profile"), QStringLiteral("*") });
        QCOMPARE_LE(largestDifference(decoded.picture.image, asStored), 2);
    }

    void os2BitmapsWithShortColourTables_data()
    {
        QTest::addColumn<int>("bitCount");
        QTest::newRow("1 bit") << 1;
        QTest::newRow("4 bits") << 4;
        QTest::newRow("8 bits") << 8;
    }
    void os2BitmapsWithShortColourTables()
    {
        QFETCH(int, bitCount);
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("os2.bmp"), os2BitmapWithShortTable(bitCount));
        const QImage shown = decodedInProcess(folder, QStringLiteral("os2.bmp"));
        const QImage expected = magickShows(folder.file(QStringLiteral("os2.bmp")));
        QCOMPARE(largestDifference(shown, expected), 0);
        QVERIFY(expected.pixel(0, 15) == qRgb(255, 0, 0)); // the bottom row's first
    }
};

QTEST_MAIN(TestPhoto)
#include "tst_photo.moc"

// The picture loader: every kind at its size, the bitmaps and metafiles
// other programs write, compared with exact expected pictures, and one table
// of the bad files a user may drop into the program folder, each refused
// with what is wrong with it, quickly and within bounded memory.

#include "bmpwriter.h"
#include "bytewriter.h"
#include "fixtures.h"
#include "gifwriter.h"
#include "hostile.h"
#include "icowriter.h"
#include "picturedecoder.h"
#include "pictureloader.h"
#include "wmfwriter.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The resolution the pictures are loaded for: 96 dots per inch, one pixel a
// point, as on most screens.
const QSizeF Screen96{ 96, 96 };

// The name only goes into the text of a failure, as "Invalid picture: <name>: ", since the kind is
// told from the bytes. The result is converted to ARGB32 so that two pictures compare equal by
// pixels, whichever format each was decoded to. A refusal leaves here as an exception, which
// callers that expect one catch with failureOf().
QImage loaded(const QString &name, const QByteArray &bytes)
{
    return decodePicture(bytes, name, Screen96).image.convertToFormat(QImage::Format_ARGB32);
}

// A picture from rows of letters: . is palette entry 0, R red, G green, B blue.
QImage fromRows(const QStringList &rows, QRgb background)
{
    // The first row sets the width, so there must be at least one row and every later row must be
    // as long as the first.
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            // Any letter other than R, G and B becomes the background, not only the dot.
            image.setPixel(x, y,
                           c == u'R'       ? qRgb(255, 0, 0)
                               : c == u'G' ? qRgb(0, 255, 0)
                               : c == u'B' ? qRgb(0, 0, 255)
                                           : background);
        }
    return image;
}

// Counts the pixels whose grey value is in the darker half, so the faint edges of smoothed letters
// are left out. On white paper with nothing drawn the count is 0.
int darkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

// A GIF header that claims a size and holds a one-pixel image.
QByteArray gifClaiming(int width, int height)
{
    // Only the screen size comes from the arguments; the image descriptor further down always says
    // 1 × 1 at position 0, 0. A reader that trusts the screen size would allocate width × height
    // pixels for a file of about thirty bytes.
    QByteArray gif("GIF89a");
    put16(gif, quint16(width));
    put16(gif, quint16(height));
    // The length is given because the literal holds zero bytes: without it QByteArray would stop
    // at the first one and the header would be too short.
    gif += QByteArray("\0\0\0,", 4);
    put16(gif, 0);
    put16(gif, 0);
    put16(gif, 1);
    put16(gif, 1);
    gif += QByteArray("\0\x02\x02\x44\x01\0;", 7);
    return gif;
}

// A progressive JPEG of a plain grey picture of 4000 × 4000 pixels whose
// smallest scan comes again and again until the file holds about a
// megabyte: each scan is a few bytes, and the JPEG library walks the whole
// picture for every one of them.
QByteArray jpegOfRepeatedScans()
{
    // One plain colour compresses to almost nothing, so the file's size comes from the repeated
    // scans and not from the picture, while 16 million pixels make each pass over it costly.
    QImage grey(4000, 4000, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    // Without progressive writing the picture would be coded without the separate scans for single
    // bands of frequencies that the loop below collects.
    writer.setProgressiveScanWrite(true);
    writer.write(grey);
    // The scans: each a start-of-scan segment and the coded data after it,
    // up to the next marker that is neither a stuffed byte nor a restart.
    QList<QByteArray> scans;
    // Everything before the end-of-image marker is kept, the copies go in at this place, and the
    // marker is put back at the very end; a reader would stop at it if it came before them.
    qsizetype end = jpeg.lastIndexOf("\xff\xd9");
    for (qsizetype at = jpeg.indexOf("\xff\xda"); at >= 0 && at < end;) {
        // The two bytes after the marker are the segment's length, high byte first, and count
        // themselves but not the marker. With a length of 8 the coded data starts at at + 10.
        qsizetype next = at + 2 + ((uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]));
        // In coded data a 0xff byte is followed by 0 when it is plain data and by 0xd0 to 0xd7
        // when it is a restart marker, so neither ends the scan. Anything else after 0xff is the
        // next segment.
        while (next + 1 < jpeg.size()
               && !(uchar(jpeg[next]) == 0xff && uchar(jpeg[next + 1]) != 0
                    && (uchar(jpeg[next + 1]) < 0xd0 || uchar(jpeg[next + 1]) > 0xd7)))
            ++next;
        const QByteArray scan = jpeg.mid(at, next - at);
        // Byte 4 of the scan is its number of components, each taking two bytes after it, and then
        // comes the first frequency the scan codes. With one component that is byte 5 + 2 = 7;
        // with three it is byte 11.
        const int spectralStart = uchar(scan[4 + 1 + 2 * uchar(scan[4])]);
        // A start of 0 marks a scan of the blocks' average values; only scans of the higher
        // frequencies are candidates for repeating.
        if (spectralStart > 0)
            scans << scan;
        // The search goes on from the end of this scan's data and passes over tables that stand
        // between scans, so the collected pieces hold scans alone.
        at = jpeg.indexOf("\xff\xda", next);
    }
    // The smaller the scan, the more of them fit: at 10 bytes each, a megabyte holds about 100
    // 000. Of equal ones the first stays, as only a strictly smaller scan replaces it.
    QByteArray smallest = scans.value(0);
    for (const QByteArray &scan : scans)
        if (scan.size() < smallest.size())
            smallest = scan;
    QByteArray repeated = jpeg.left(end);
    while (repeated.size() < 1000000)
        repeated += smallest;
    return repeated + "\xff\xd9";
}

// A placeable metafile of 200 000 line records, 2 MB.
QByteArray metafileOfManyLines()
{
    // One inch square at 1000 units an inch, which is 96 × 96 pixels at 96 dots per inch: the
    // picture is small and the work lies in its records alone.
    WmfWriter wmf(1000, 1000, 1000);
    wmf.setColours(Qt::black, Qt::black);
    // Each round writes two records of 10 bytes: a four-byte size, a two-byte function and two
    // coordinates. 100 000 rounds therefore make 2 MB. The four moduli are different primes just
    // under 1000, so the lines stay inside the box and their ends do not fall into a short common
    // cycle.
    for (int i = 0; i < 100000; ++i) {
        wmf.record(0x0214, { quint16(i % 997), quint16(i % 991) }); // MoveTo: y, x
        wmf.record(0x0213, { quint16(i % 983), quint16(i % 977) }); // LineTo: y, x
    }
    return wmf.file();
}

// How many descriptors this process holds.
int openDescriptors()
{
    // The System filter adds pipes, sockets and devices, which Files alone leaves out. The tests
    // take one count before a decoder runs and compare it with one taken after, so only a
    // difference matters, not the number itself.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

} // namespace

// QTest runs each private slot as a test, once for every row of the slot of the same name ending
// in _data. The tests reach the pictures in three ways: decodePicture() works on bytes in memory,
// LoadPicture() on a file in this process, and decodedBy() or PictureDecoder on a file through a
// separate decoder program. The last group compares that program with LoadPicture(), then puts
// decoders that misbehave in its place.
class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    // The sizes are multiples of 24, so that size × 2540 / 96 comes out whole (24 pixels are 635),
    // and the widths are multiples of 48, so that halving the result for 192 dots per inch loses
    // nothing either.
    void picturesOfEveryKindLoadAtTheirPixelSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bmp") << "a.bmp" << QSize(96, 48);
        QTest::newRow("jpg") << "b.jpg" << QSize(48, 96);
        QTest::newRow("gif") << "c.gif" << QSize(192, 24);
        QTest::newRow("ico") << "d.ico" << QSize(48, 48);
        QTest::newRow("wmf") << "e.wmf" << QSize(96, 48);
    }
    void picturesOfEveryKindLoadAtTheirPixelSize()
    {
        // At 96 dots per inch 96 pixels are an inch, 2540 hundredths of a
        // millimetre; at 192 the same pixels are half as long, and a
        // metafile, whose size is in inches, draws twice as many.
        QFETCH(QString, name);
        QFETCH(QSize, size);
        ProgramFolderFixture folder;
        folder.addPicture(name, size);
        const Picture picture = LoadPicture(folder.file(name), Screen96);
        QCOMPARE(picture.image.size(), size);
        QCOMPARE(picture.widthHimetric, size.width() * 2540 / 96);
        QCOMPARE(picture.heightHimetric, size.height() * 2540 / 96);
        const Picture sharper = LoadPicture(folder.file(name), QSizeF(192, 192));
        const bool metafile = name.endsWith(QLatin1String(".wmf"));
        // A bitmap has a fixed number of pixels, so a finer screen makes it smaller in length. A
        // metafile has a fixed length, so it gets more pixels.
        QCOMPARE(sharper.image.size(), metafile ? size * 2 : size);
        QCOMPARE(sharper.widthHimetric,
                 metafile ? picture.widthHimetric : picture.widthHimetric / 2);
    }

    void metafileShapesAreFilled()
    {
        // A red square in the top-left quarter and a blue disc in the
        // bottom-right one, on green: a renderer that drops fills fails.
        ProgramFolderFixture folder;
        // Later shapes cover earlier ones, so the green square must come first. A thousand units
        // are 96 pixels, which puts pixel 20 at unit 208, inside the red square, and pixel 72 at
        // unit 750, the centre of the disc.
        WmfWriter wmf(1000, 1000, 1000); // one inch: 96 pixels
        wmf.setColours(Qt::green, Qt::green);
        wmf.rectangle(QRect(0, 0, 1000, 1000));
        wmf.setColours(Qt::red, Qt::red);
        wmf.rectangle(QRect(0, 0, 500, 500));
        wmf.setColours(Qt::blue, Qt::blue);
        wmf.ellipse(QRect(500, 500, 500, 500));
        folder.write(QStringLiteral("shapes.wmf"), wmf.file());
        const QImage image = LoadPicture(folder.file(QStringLiteral("shapes.wmf")), Screen96).image;
        QCOMPARE(image.size(), QSize(96, 96));
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(72, 72), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(72, 20), QColor(Qt::green));
        // Pixel 52 is about unit 542, some 208 units from the disc's centre on each axis and so
        // about 295 in a straight line, more than the radius of 250. It lies within the disc's
        // bounding square, though, so a renderer that filled the square would show blue here.
        QCOMPARE(image.pixelColor(52, 52), QColor(Qt::green)); // outside the disc
    }

    void runLengthBitmapsShowPaletteEntryZeroWhereSkipped_data()
    {
        QTest::addColumn<QByteArray>("bitmap");
        // Entry 0 is neither black nor white, so a decoder that left skipped pixels as zeroed
        // memory or as blank paper would not match.
        const QList<QRgb> palette{ qRgb(10, 20, 30), qRgb(255, 0, 0), qRgb(0, 255, 0),
                                   qRgb(0, 0, 255) };
        // Bottom row: three red, end of line; then a delta to the third row,
        // column 2; two green, end of line; the top row a literal of three,
        // and the codes end without an end-of-bitmap code.
        const QByteArray rle8("\x03\x01\x00\x00"
                              "\x00\x02\x02\x01"
                              "\x02\x02\x00\x00"
                              "\x00\x03\x03\x03\x01\x00",
                              18);
        // The same picture with two pixels to a byte. The run 03 11 is three pixels of entry 1,
        // and the literal 00 03 33 10 holds entries 3, 3 and 1, with the last half byte unused.
        // Those two data bytes already end on a 16-bit boundary, whereas the three of the RLE8
        // literal need a zero byte after them.
        const QByteArray rle4("\x03\x11\x00\x00"
                              "\x00\x02\x02\x01"
                              "\x02\x22\x00\x00"
                              "\x00\x03\x33\x10",
                              16);
        // The fourth argument is the header's compression field: 1 goes with 8 bits a pixel and 2
        // with 4 bits.
        QTest::newRow("RLE8") << bmpFile(6, 4, 8, 1, rle8, palette);
        QTest::newRow("RLE4") << bmpFile(6, 4, 4, 2, rle4, palette);
    }
    void runLengthBitmapsShowPaletteEntryZeroWhereSkipped()
    {
        QFETCH(QByteArray, bitmap);
        // The rows here run from the top down, while the codes start at the bottom row, so the
        // three red pixels written first are in the last string. The third string is the row the
        // delta leaves on its way up, which must be background throughout.
        const QImage expected
            = fromRows({ "BBR...", "..GG..", "......", "RRR..." }, qRgb(10, 20, 30));
        for (int run = 0; run < 3; ++run) // the same every time, whatever memory held
            QCOMPARE(loaded(QStringLiteral("rle.bmp"), bitmap), expected);
    }

    // Each channel must be scaled so that its largest value becomes 255. Moving the bits up is not
    // enough: a 5-bit 31 would end at 248, and white would turn grey.
    void bitFieldChannelsSpanTheFullRange_data()
    {
        QTest::addColumn<int>("bitCount");
        QTest::addColumn<quint32>("compression");
        QTest::addColumn<QList<quint32>>("masks");
        QTest::addColumn<int>("infoSize");
        QTest::addColumn<quint32>("pixel");
        QTest::addColumn<QRgb>("expected");
        const QList<quint32> none;
        QTest::newRow("5-5-5 white") << 16 << 0u << none << 40 << 0x7fffu << qRgb(255, 255, 255);
        // Each channel of 0x4210 is 16 of 31, and 16 × 255 / 31 is 131.6, rounded to 132. A plain
        // shift by three bits would give 128.
        QTest::newRow("5-5-5 level 16") << 16 << 0u << none << 40 << 0x4210u << qRgb(132, 132, 132);
        const QList<quint32> rgb565{ 0xf800, 0x07e0, 0x001f };
        QTest::newRow("5-6-5 white") << 16 << 3u << rgb565 << 40 << 0xffffu << qRgb(255, 255, 255);
        // Green has six bits here, so 0x0400 is level 32 of 63: 32 × 255 / 63 is 129.5, rounded to
        // 130.
        QTest::newRow("5-6-5 green 32") << 16 << 3u << rgb565 << 40 << 0x0400u << qRgb(0, 130, 0);
        // The fourth mask is the alpha channel's. In 0xf0f0 the alpha and green fields are both 15
        // of 15, and so both 255.
        QTest::newRow("4-4-4-4, alpha 15 in a 56-byte header")
            << 16 << 3u << QList<quint32>{ 0x0f00, 0x00f0, 0x000f, 0xf000 } << 56 << 0xf0f0u
            << qRgba(0, 255, 0, 255);
        QTest::newRow("1-5-5-5, alpha bit set")
            << 16 << 6u << QList<quint32>{ 0x7c00, 0x03e0, 0x001f, 0x8000 } << 40 << 0x801fu
            << qRgba(0, 0, 255, 255);
        // The blue has to survive although the pixel is fully transparent, because the comparison
        // is of all four channels; a premultiplied format along the way would have turned it to 0.
        QTest::newRow("1-5-5-5, alpha bit clear")
            << 16 << 6u << QList<quint32>{ 0x7c00, 0x03e0, 0x001f, 0x8000 } << 40 << 0x001fu
            << qRgba(0, 0, 255, 0);
        // All 30 colour bits are set, so each channel is 1023 of 1023. Taking only the low eight
        // bits would pass here by chance, but the test of the middle levels above would not.
        QTest::newRow("10-10-10 white")
            << 32 << 3u << QList<quint32>{ 0x3ff00000, 0x000ffc00, 0x000003ff } << 40 << 0x3fffffffu
            << qRgb(255, 255, 255);
        QTest::newRow("8-8-8 in a 124-byte header")
            << 32 << 3u << QList<quint32>{ 0xff0000, 0xff00, 0xff } << 124 << 0x123456u
            << qRgb(0x12, 0x34, 0x56);
    }
    void bitFieldChannelsSpanTheFullRange()
    {
        QFETCH(int, bitCount);
        QFETCH(quint32, compression);
        QFETCH(QList<quint32>, masks);
        QFETCH(int, infoSize);
        QFETCH(quint32, pixel);
        QFETCH(QRgb, expected);
        // Two pixels make a row of 4 or 8 bytes, a multiple of four as bitmap rows must be, so no
        // padding is needed.
        QByteArray row;
        for (int x = 0; x < 2; ++x)
            bitCount == 16 ? put16(row, quint16(pixel)) : put32(row, pixel);
        const QImage image = loaded(QStringLiteral("fields.bmp"),
                                    bmpFile(2, 1, bitCount, compression, row, {}, masks, infoSize));
        QCOMPARE(image.size(), QSize(2, 1));
        // The second pixel is the one compared, so that a wrong step from pixel to pixel shows
        // too. Hexadecimal text makes a failure readable channel by channel, and its first two
        // digits are alpha: the rows with qRgb() also demand an opaque result.
        QCOMPARE(QString::number(image.pixel(1, 0), 16), QString::number(expected, 16));
    }

    void metafileKeepsItsPlaceInItsFrame()
    {
        // One inch square (96 pixels) with a red square of a fifth of an
        // inch in its middle: small, in the middle, not stretched.
        WmfWriter wmf(1000, 1000, 1000);
        wmf.setColours(Qt::red, Qt::red);
        // Units 400 to 600 are pixels 38.4 to 57.6. The points tested at 40 and 56 lie just inside
        // and those at 36 and 60 just outside, clear of the edge pixels, which may be blended.
        wmf.rectangle(QRect(400, 400, 200, 200));
        const QImage image = loaded(QStringLiteral("small.wmf"), wmf.file());
        QCOMPARE(image.size(), QSize(96, 96));
        QCOMPARE(image.pixelColor(48, 48), QColor(Qt::red));
        QCOMPARE(image.pixelColor(40, 40), QColor(Qt::red));
        QCOMPARE(image.pixelColor(56, 56), QColor(Qt::red));
        // The paper round the shape must be white and opaque. The two points near the corners
        // would turn red if the drawing were stretched to fill its frame.
        for (const QPoint outside : { QPoint(36, 48), QPoint(60, 48), QPoint(48, 36),
                                      QPoint(48, 60), QPoint(5, 5), QPoint(90, 90) })
            QCOMPARE(image.pixelColor(outside), QColor(Qt::white));
    }

    // The bytes mean different letters in different character sets, so the character set has to be
    // used and not only the face. In the accented row, 0x92 is an apostrophe in Windows' Western
    // code page but a control character in Latin-1. The markup row would break a renderer that
    // passed its text on unescaped inside a markup language.
    void metafileTextInEightBitCharacterSetsDraws_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("face");
        QTest::addColumn<int>("charset");
        QTest::newRow("a formula in Symbol") << QByteArray("a+b=g") << QByteArray("Symbol") << 2;
        QTest::newRow("accented letters")
            << QByteArray("Caf\xe9 \xe0 l\x92\xe9t\xe9") << QByteArray("Arial") << 0;
        QTest::newRow("markup characters") << QByteArray("a<b & c>d") << QByteArray("Arial") << 0;
    }
    void metafileTextInEightBitCharacterSetsDraws()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, face);
        QFETCH(int, charset);
        // 2000 × 500 units at 1000 an inch are 2 by ½ inches, hence 192 × 48 pixels. The letters
        // are 200 units high, about 19 pixels.
        WmfWriter wmf(2000, 500, 1000);
        wmf.text(QPoint(100, 300), text, face, 200, charset, Qt::black);
        QImage image;
        const Failure failure
            = failureOf([&] { image = loaded(QStringLiteral("t.wmf"), wmf.file()); });
        QVERIFY2(failure.number == 0, qPrintable(failure.description));
        QCOMPARE(image.size(), QSize(192, 48));
        // Which letters appear depends on the fonts installed, so this asks only that something
        // was drawn; a blank page gives 0.
        QVERIFY(darkPixels(image) > 20);
    }

    void symbolLettersDrawAsGreek()
    {
        // Drawn as Greek, "a" does not look like the Latin letter.
        auto drawing = [](const QByteArray &face, int charset) {
            WmfWriter wmf(1000, 500, 1000);
            wmf.text(QPoint(100, 300), "abg", face, 300, charset, Qt::black);
            return loaded(QStringLiteral("g.wmf"), wmf.file());
        };
        // The text, its place, its height and the canvas are the same in both drawings, so a
        // difference can come only from the face and the character set.
        QVERIFY(drawing("Symbol", 2) != drawing("Arial", 0));
    }

    void aPhotoAtTheLimitLoads()
    {
        // 8000 × 4000 is exactly 32 megapixels: Qt's own allocation limit
        // must not refuse what the loader allows.
        QImage photo(8000, 4000, QImage::Format_RGB32);
        photo.fill(qRgb(40, 90, 160));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(photo.save(&buffer, "jpg", 50));
        // Frees the 128 MB of the source picture before the decoder needs as much again.
        photo = QImage();
        const Picture picture = decodePicture(jpeg, QStringLiteral("photo.jpg"), Screen96);
        QCOMPARE(picture.image.size(), QSize(8000, 4000));
    }

    // The kind must come from the bytes: a reader chosen by the extension would refuse most of
    // these. In the last row the icon's bitmap header starts at byte 22, after 6 bytes of
    // directory and one 16-byte entry, and has its width at 4 and its height at 8. The height is
    // twice the width because an icon's bitmap counts its mask's rows as well.
    void picturesShowByTheirContentWhateverTheirName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a JPEG named .bmp") << "x.bmp" << jpg() << QSize(40, 30);
        QTest::newRow("a BMP named .jpg") << "x.jpg" << bmp() << QSize(40, 30);
        QTest::newRow("a BMP named .gif") << "x.gif" << bmp() << QSize(40, 30);
        QTest::newRow("a GIF named .ico") << "x.ico" << gif() << QSize(30, 20);
        // Built in memory by a lambda called on the spot. The pixels are never filled in, which
        // does no harm, as only the size is compared.
        QTest::newRow("a PNG named .jpg") << "x.jpg" << [] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
            return bytes;
        }() << QSize(8, 8);
        QTest::newRow("an animated GIF: its first image") << "x.gif" << gif(12) << QSize(30, 20);
        QTest::newRow("an icon of 200 images: its first") << "x.ico" << ico(200) << QSize(16, 16);
        // The icon reader takes the size from the icon's directory, not the bitmap.
        QTest::newRow("an icon whose bitmap claims 40000 x 80000")
            << "x.ico" << withBytes(withBytes(ico(1), 22 + 4, le32(40000)), 22 + 8, le32(80000))
            << QSize(16, 16);
    }
    void picturesShowByTheirContentWhateverTheirName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QImage image;
        const Failure failure = failureOf([&] { image = loaded(name, bytes); });
        QVERIFY2(failure.number == 0, qPrintable(failure.description));
        QCOMPARE(image.size(), size);
    }

    // Each row is a file that must be refused. Where the wording is the project's own, the row
    // gives it exactly, which also shows which check caught the file. The rows with an empty text
    // need the right error number and prefix but accept any reason after it.
    void badPicturesSayWhatIsWrong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says"); // after "Invalid picture: <name>: "
        const QString anything; // Qt's readers word their own failures
        const QByteArray huge = le32(40000);

        // Made as a sound 8-bit bitmap first and then patched: the bit count is at byte 28, 14
        // bytes into the info header that follows the 14-byte file header.
        QByteArray sevenBits = bmpFile(4, 4, 8, 0, QByteArray(16, '\0'));
        qToLittleEndian<quint16>(7, sevenBits.data() + 28);
        QTest::newRow("bmp: zero bytes") << "x.bmp" << QByteArray() << anything;
        QTest::newRow("bmp: cut after the header")
            << "x.bmp" << bmp().left(60) << "the file is cut short";
        QTest::newRow("bmp: random bytes") << "x.bmp" << noise(5000) << anything;
        // Width and height are the four-byte numbers at 18 and 22. The file has nowhere near that
        // many pixels, so the expected text also shows that the size is judged before the length
        // of the rows and before memory is taken for them.
        QTest::newRow("bmp: claims 40000 x 40000")
            << "x.bmp" << withBytes(withBytes(bmp(), 18, huge), 22, huge)
            << "40000 × 40000 pixels is more than the 32-megapixel limit";
        QTest::newRow("bmp: 7 bits a pixel")
            << "x.bmp" << sevenBits
            << "7 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)";
        QTest::newRow("bmp: 0 pixels wide") << "x.bmp" << bmpFile(0, 4, 24, 0, QByteArray(16, '\0'))
                                            << "an impossible size of 0 × 4 pixels";
        QTest::newRow("bmp: 0 rows high") << "x.bmp" << bmpFile(4, 0, 24, 0, QByteArray(16, '\0'))
                                          << "an impossible size of 4 × 0 pixels";
        // A row of four 24-bit pixels takes 12 bytes, so four rows need 48, and only 20 are there.
        QTest::newRow("bmp: rows cut short")
            << "x.bmp" << bmpFile(4, 4, 24, 0, QByteArray(20, '\0')) << "the file is cut short";
        QTest::newRow("bmp: RLE8 at 24 bits")
            << "x.bmp" << bmpFile(4, 4, 24, 1, QByteArray(20, '\0'))
            << "compression 1 with 24 bits a pixel, which do not go together";
        // Compression 4 means that the pixel data is a whole JPEG file. The text expected is
        // QImageReader's own, passed on unchanged.
        QTest::newRow("bmp: a JPEG inside that is not one")
            << "x.bmp" << bmpFile(64, 4, 16, 4, QByteArray(8, '\0')) << "Unable to read image data";

        // Other kinds, which a reader installed on the system might take.
        const QString otherKind = QStringLiteral("not a picture of a kind shown here");
        QTest::newRow("an SVG named .gif")
            << "x.gif"
            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='8' "
                          "height='8'><rect width='8' height='8'/></svg>")
            << otherKind;
        // A whole picture of 2 × 2 pixels, three bytes each, so it is refused for its kind and not
        // for damage.
        QTest::newRow("a PPM named .bmp")
            << "x.bmp" << QByteArray("P6 2 2 255\n") + QByteArray(12, 'x') << otherKind;

        // Today's formats, cut short or garbage after their signatures.
        QTest::newRow("png: a signature and noise")
            << "x.png" << QByteArray("\x89PNG\r\n\x1A\n") + noise(2000, 5) << anything;
        QTest::newRow("webp: a header and noise")
            << "x.webp" << QByteArray("RIFF") + le32(2000) + "WEBPVP8 " + noise(1988, 6)
            << anything;
        // The signature ends in a zero byte, hence the length of 4.
        QTest::newRow("tiff: a header and noise")
            << "x.tif" << QByteArray("II*\0", 4) + noise(2000, 7) << anything;
        // The literal is split after \x18 because f is a hexadecimal digit: written in one piece,
        // the escape would swallow the first letter of ftyp. The box is whole, 0x18 = 24 bytes, so
        // the damage begins only after it.
        QTest::newRow("heic: a type box and noise") << "x.heic"
                                                    << QByteArray("\0\0\0\x18"
                                                                  "ftypheic\0\0\0\0mif1heic",
                                                                  24)
                + noise(2000, 8) << anything;
        // Split after \x14 for the same reason. The box is complete at 20 bytes, and the file ends
        // with it.
        QTest::newRow("avif: a type box alone") << "x.avif"
                                                << QByteArray("\0\0\0\x14"
                                                              "ftypavif\0\0\0\0avif",
                                                              20)
                                                << anything;
        QTest::newRow("jxl: a code stream's signature and noise")
            << "x.jxl" << QByteArray("\xFF\x0A") + noise(2000, 9) << anything;
        QTest::newRow("jxl: a container's signature alone")
            << "x.jxl" << QByteArray("\0\0\0\x0CJXL \r\n\x87\n", 12) << anything;

        QTest::newRow("ico: zero bytes") << "x.ico" << QByteArray() << anything;
        // An icon's directory and its single entry are 6 + 16 = 22 bytes, so the entry points at
        // an image that is not there.
        QTest::newRow("ico: cut after the header") << "x.ico" << ico(1).left(22) << anything;
        QTest::newRow("ico: random bytes") << "x.ico" << noise(3000, 2) << anything;

        QTest::newRow("jpg: zero bytes") << "x.jpg" << QByteArray() << anything;
        QTest::newRow("jpg: cut after the header") << "x.jpg" << jpg().left(20) << anything;
        QTest::newRow("jpg: random bytes")
            << "x.jpg" << QByteArray("\xff\xd8\xff") + noise(4000, 3) << anything;
        QTest::newRow("jpg: claims 40000 x 40000") << "x.jpg" << [] {
            QByteArray bytes = jpg();
            // The frame header holds the marker, a two-byte length and one byte of precision, then
            // the height at 5 and the width at 7. JPEG numbers have their high byte first, so
            // 40000 is 9c 40, the other way round from le16().
            const qsizetype sof = bytes.indexOf("\xff\xc0");
            return withBytes(withBytes(bytes, sof + 5, "\x9c\x40"), sof + 7, "\x9c\x40");
        }() << "40000 × 40000 pixels is more than the 32-megapixel limit";

        QTest::newRow("gif: zero bytes") << "x.gif" << QByteArray() << anything;
        // The signature and the screen descriptor are 6 + 7 = 13 bytes; the colours and the image
        // are gone.
        QTest::newRow("gif: cut after the header") << "x.gif" << gif().left(13) << anything;
        QTest::newRow("gif: random bytes")
            << "x.gif" << QByteArray("GIF89a") + noise(2000, 4) << anything;
        QTest::newRow("gif: claims 40000 x 40000") << "x.gif" << [] {
            QByteArray bytes = gif();
            bytes = withBytes(bytes, 6, le16(40000) + le16(40000));
            // The search for the image's comma starts after the 13 header bytes and a colour table
            // of 48, because a colour value may happen to be the same byte.
            const qsizetype image = bytes.indexOf(',', 13 + 48);
            // After the comma come two bytes each for left and top, so the image's own size starts
            // at 5. It is changed together with the screen's, so that the two agree.
            return withBytes(bytes, image + 5, le16(40000) + le16(40000));
        }() << "40000 × 40000 pixels is more than the 32-megapixel limit";
        QTest::newRow("gif: a 48-megapixel screen")
            << "x.gif" << gifClaiming(8000, 6000)
            << "8000 × 6000 pixels is more than the 32-megapixel limit";
        // 8000 × 4001 is 32 008 000 pixels, one row more than the photo that
        // aPhotoAtTheLimitLoads() must accept. Together the two tests pin the limit from both
        // sides.
        QTest::newRow("gif: one row past the limit")
            << "x.gif" << gifClaiming(8000, 4001)
            << "8000 × 4001 pixels is more than the 32-megapixel limit";
        // Only 200 000 pixels, far below the limit on the area, so the separate limit on each side
        // has to catch it.
        QTest::newRow("gif: too wide on one side")
            << "x.gif" << gifClaiming(20000, 10)
            << "20000 × 10 pixels is more than the limit of 16384 pixels a side";

        QTest::newRow("wmf: zero bytes") << "x.wmf" << QByteArray() << "not a metafile";
        QTest::newRow("wmf: a text file")
            << "notes.WMF" << QByteArray("shopping list: tea, biscuits\n") << "not a metafile";
        // The placeable header is 22 bytes long; what is left is an ordinary metafile that begins
        // with its standard header.
        QTest::newRow("wmf: no placeable header")
            << "x.wmf" << wmf().mid(22)
            << "a metafile without a placeable header, which gives no size to show it at";
        // The units per inch are at byte 14 of the placeable header. The size in inches is the box
        // divided by them, so a zero must be caught before the division.
        QTest::newRow("wmf: zero units per inch")
            << "x.wmf" << withBytes(wmf(), 14, le16(0)) << "zero units per inch";
        // Byte 10 is the right edge of the box; moved to 0 it leaves no width.
        QTest::newRow("wmf: empty bounding box")
            << "x.wmf" << withBytes(wmf(), 10, le16(0)) << "an empty bounding box";
        // 32000 units at one unit an inch are 32000 inches, or 3 072 000 pixels at 96 dots per
        // inch.
        QTest::newRow("wmf: enormous bounding box")
            << "x.wmf" << wmf(32000, 32000, 1)
            << "3072000 × 3072000 pixels is more than the 32-megapixel limit";
        QTest::newRow("wmf: records past the end")
            << "x.wmf" << wmf().chopped(10) << "the records run past the end of the file";
        // The first record comes after the 22-byte and the 18-byte header, at 40, and starts with
        // its size. A reader that moved on by a size of 0 would stay at this record for ever.
        QTest::newRow("wmf: a record of size zero")
            << "x.wmf" << withBytes(wmf(), 40, le32(0)) << "a record of size 0";
        // Sizes count 16-bit words, so this one is 2^32 bytes. Doubled in 32 bits it would wrap to
        // 0 and seem to fit.
        QTest::newRow("wmf: a record claiming 2^31 words")
            << "x.wmf" << withBytes(wmf(), 40, le32(0x80000000u))
            << "the records run past the end of the file";
        // Both headers are kept, so the noise is read as records. Which check refuses it depends
        // on the noise, so any reason will do.
        QTest::newRow("wmf: random records")
            << "x.wmf" << wmf().left(40) + noise(3000, 5) << anything;
        WmfWriter hugeBitmap(1000, 1000, 1000);
        // StretchDIB: operation, colour use, eight coordinates, then a
        // bitmap header claiming 30000 × 30000 pixels with no pixels after it.
        QList<quint16> stretchDib{ 0x0020, 0x00cc, 0, 1, 1, 0, 0, 100, 100, 0, 0 };
        // The start of a 40-byte bitmap header in 16-bit words, the low word of each 32-bit field
        // first: header size, width, height, one plane, 24 bits a pixel. These 8 words and the 12
        // zeros after them make the 20 words of the header.
        stretchDib << 40 << 0 << 30000 << 0 << 30000 << 0 << 1 << 24;
        stretchDib << QList<quint16>(12, 0);
        hugeBitmap.record(0x0f43, stretchDib);
        QTest::newRow("wmf: a huge embedded bitmap")
            << "x.wmf" << hugeBitmap.file() << "an embedded bitmap of 30000 × 30000 pixels";
        WmfWriter manyColours(1000, 1000, 1000);
        // The same record with a 2 × 2 bitmap, whole, whose header claims a
        // colour table of a thousand million entries.
        QList<quint16> colourTable{ 0x0020, 0x00cc, 0, 2, 2, 0, 0, 100, 100, 0, 0 };
        // The 8 zeros fill the four 32-bit fields between the bit count and the number of colours.
        colourTable << 40 << 0 << 2 << 0 << 2 << 0 << 1 << 24 << QList<quint16>(8, 0);
        // 0x3b9aca00 is 1 000 000 000, the number of colours. The last 8 words are the pixels: two
        // rows of 6 bytes, each padded to 8. At four bytes an entry the claimed table would be 4
        // GB, so the claim must be checked before it is used to find the pixels or to reserve
        // memory.
        colourTable << 0xca00 << 0x3b9a << 0 << 0 << QList<quint16>(8, 0);
        manyColours.record(0x0f43, colourTable);
        QTest::newRow("wmf: a bitmap claiming a huge colour table")
            << "x.wmf" << manyColours.file() << "an embedded bitmap claiming 1000000000 colours";
    }
    // The limits on time and memory are checked before the wording, so a file that is refused with
    // the right text but too slowly still fails.
    void badPicturesSayWhatIsWrong()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        QElapsedTimer clock;
        clock.start();
        const Failure failure = failureOf([&] { decodePicture(bytes, name, Screen96); });
        QVERIFY2(clock.elapsed() < MaxAnswerMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(withinMemoryBound());
        QCOMPARE(failure.number, 481);
        const QString prefix = QStringLiteral("Invalid picture: %1: ").arg(name);
        QVERIFY2(failure.description.startsWith(prefix), qPrintable(failure.description));
        // An empty text stands for any reason; the prefix and the number were already checked.
        if (!says.isEmpty())
            QCOMPARE(failure.description.mid(prefix.size()), says);
    }

    // Unlike the round sizes of the first test, 97 and 61 are odd: 97 × 2540 / 96 is 2566.46, so
    // both ways must round alike, and a row length confused with its padded length would show as a
    // slant.
    void theDecoderShowsWhatTheLoaderShows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bmp") << "a.bmp" << QSize(97, 45);
        QTest::newRow("jpg") << "b.jpg" << QSize(48, 96);
        QTest::newRow("gif") << "c.gif" << QSize(61, 24);
        QTest::newRow("ico") << "d.ico" << QSize(48, 48);
        QTest::newRow("wmf") << "e.wmf" << QSize(96, 48);
    }
    // The picture loaded in this process is the measure for the one that comes from the decoder
    // program, in pixels as well as in size.
    void theDecoderShowsWhatTheLoaderShows()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        ProgramFolderFixture folder;
        folder.addPicture(name, size, QColor(30, 140, 210));
        // Counted before the first decoder is started. The counts in the loop are taken while the
        // decoded picture is still held, so a descriptor kept for as long as the picture lives
        // would be noticed as well.
        const int descriptors = openDescriptors();
        const Picture here = LoadPicture(folder.file(name), Screen96);
        // Started for the picture, or ahead of time and waiting for it.
        for (const bool ahead : { false, true }) {
            const Decoded decoded = decodedBy(folder.decoder(), folder.file(name), ahead);
            QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
            QCOMPARE(decoded.picture.image.convertToFormat(QImage::Format_ARGB32),
                     here.image.convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(decoded.picture.widthHimetric, here.widthHimetric);
            QCOMPARE(decoded.picture.heightHimetric, here.heightHimetric);
            QCOMPARE(openDescriptors(), descriptors); // the mapping keeps no descriptor
        }
    }

    // The bytes are written to x.jpg in every row, whatever they are, so a message must come
    // through the decoder program unchanged even when the name and the content disagree.
    void theDecoderSaysWhatTheLoaderSays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a bitmap cut short") << bmp().left(60);
        QTest::newRow("noise named .jpg") << noise(3000, 4);
        QTest::newRow("a bitmap beyond the limit")
            << withBytes(withBytes(bmp(), 18, le32(40000)), 22, le32(40000));
    }
    void theDecoderSaysWhatTheLoaderSays()
    {
        QFETCH(QByteArray, bytes);
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.jpg"), bytes);
        const Failure here
            = failureOf([&] { LoadPicture(folder.file(QStringLiteral("x.jpg")), Screen96); });
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.jpg")));
        QCOMPARE(decoded.failure.number, here.number);
        QCOMPARE(decoded.failure.description, here.description);
    }

    // Each mode is one way in which the decoder program can fail or answer wrongly. The program
    // checks every part of an answer before it uses any of it: the form, the length, the size, the
    // error number and the one descriptor with the pixels.
    void misbehavingDecodersAreRefused_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("says"); // after "Invalid picture: <path>: "
        const QString damaged = QStringLiteral("the picture decoder's answer is damaged: ");
        QTest::newRow("crashes") << QByteArray("crash")
                                 << "the picture decoder crashed (signal 11, Segmentation fault)";
        QTest::newRow("never answers")
            << QByteArray("silent") << "it took longer than 10 seconds to decode";
        QTest::newRow("ends without an answer")
            << QByteArray("exit") << damaged + "it is no answer at all";
        QTest::newRow("answers garbage")
            << QByteArray("garbage") << damaged + "it is no answer at all";
        QTest::newRow("talks on and on") << QByteArray("chatty") << damaged + "it is too long";
        QTest::newRow("a wrong size")
            << QByteArray("huge") << "100000 × 100000 pixels is more than the 32-megapixel limit";
        // 2147483647 is the largest 32-bit signed number, so any sum with it would overflow. A
        // width so far from what 64 pixels allow is refused, while aSizeWithinAPixelIsKept() shows
        // how much may differ.
        QTest::newRow("a picture 21 km wide") << QByteArray("far")
                                              << damaged
                + "it gives 64 × 32 pixels a size of 2147483647 × 1000 hundredths of a millimetre";
        // 64 × 32 pixels of four bytes need 8192 bytes, twice what is there. Reading past the end
        // of a mapped file would kill this process, so the length has to be checked first.
        QTest::newRow("a short memfd")
            << QByteArray("short") << damaged + "4096 bytes of pixels for 64 × 32";
        // Without seals the decoder could rewrite or shorten the memory after it was checked,
        // while this process is reading it.
        QTest::newRow("an unsealed memfd")
            << QByteArray("unsealed") << damaged + "its pixels may still change (seals 0)";
        QTest::newRow("pixels in a pipe")
            << QByteArray("not-memfd") << damaged + "its pixels are not in a memfd";
        QTest::newRow("two memfds")
            << QByteArray("two") << damaged + "more than one descriptor came with it";
        QTest::newRow("an error no decoder gives")
            << QByteArray("error-68") << damaged + "error number 68";
    }
    // A bad answer must become an ordinary error 481 that names the file, with no descriptor left
    // behind and the event loop running throughout. The loop is measured by counted ticks: one is
    // due every 50 ms, and half of them are enough, so that a busy machine does not fail the test.
    void misbehavingDecodersAreRefused()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, says);
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        folder.useStandInDecoder(mode);
        const int descriptors = openDescriptors();
        // Started for the picture, or ahead of time (the deadline, ten
        // seconds, is the same either way).
        for (const bool ahead : { false, true }) {
            // This mode takes the full ten seconds, so it is run once and not twice.
            if (ahead && mode == "silent")
                continue;
            QElapsedTimer clock;
            clock.start();
            const Decoded decoded
                = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.bmp")), ahead);
            QCOMPARE(decoded.failure.number, 481);
            QCOMPARE(decoded.failure.description,
                     QStringLiteral("Invalid picture: %1: %2")
                         .arg(folder.file(QStringLiteral("x.bmp")), says));
            // The events ran all the while, and nothing of the decoder is left.
            QVERIFY2(decoded.ticks >= clock.elapsed() / 50 / 2,
                     qPrintable(QString::number(decoded.ticks)));
            QCOMPARE(openDescriptors(), descriptors);
        }
    }

    // The lengths may differ by about one pixel in either direction, here 2540 / 96 = 26 more in
    // width (1693 + 26 = 1719) and 26 less in height (846 - 26 = 820). They must come back as the
    // decoder gave them and not be computed anew from the pixels.
    void aSizeWithinAPixelIsKept()
    {
        // As a metafile's own size in inches may be.
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        folder.useStandInDecoder("a-pixel-more");
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.bmp")));
        QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
        QCOMPARE(decoded.picture.widthHimetric, 64 * 2540 / 96 + 2540 / 96);
        QCOMPARE(decoded.picture.heightHimetric, 32 * 2540 / 96 - 2540 / 96);
    }

    void theDecoderWaitingIsTheOneThatAnswers()
    {
        // Its way of answering is read as it starts: one that waits says
        // what it read then, whatever a decoder started now would say.
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        folder.useStandInDecoder("good");
        PictureDecoder decoder(nullptr);
        QSignalSpy finished(&decoder, &PictureDecoder::finished);
        decoder.prepare(folder.decoder());
        // The wait matters: the mode is changed just after it, and a decoder that had not yet read
        // its own by then would crash too.
        QTest::qWait(300); // started, and waiting
        folder.useStandInDecoder("crash");
        decoder.start(folder.decoder(), folder.file(QStringLiteral("x.bmp")), QSizeF(96, 96));
        // wait() counts only signals that come after it is called, so finished() has to arrive
        // through the event loop and not from inside start().
        QVERIFY(finished.wait(5000));
        QCOMPARE(decoder.takePicture().image.size(), QSize(64, 32));
        // Another decoder program than the one waiting (which would crash):
        // that one is ended, and the other started.
        decoder.prepare(folder.decoder());
        // The decoder prepared just above read the crash mode, so a good picture here can come
        // only from the second program.
        const QString other = folder.standInDecoder(QStringLiteral("other-decoder"), "good");
        decoder.start(other, folder.file(QStringLiteral("x.bmp")), QSizeF(96, 96));
        QVERIFY(finished.wait(5000));
        QCOMPARE(decoder.takePicture().image.size(), QSize(64, 32));
    }

    void aCancelledAnswerIsDroppedWithItsPixels()
    {
        // A picture decoded and not yet taken (one decoded ahead of its
        // step) goes with cancel(): nothing of it is kept or shown later.
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        PictureDecoder decoder(nullptr);
        QSignalSpy finished(&decoder, &PictureDecoder::finished);
        decoder.start(folder.decoder(), folder.file(QStringLiteral("x.bmp")), QSizeF(96, 96));
        QVERIFY(finished.wait(5000));
        // finished() has already come, so this cancels a picture that is waiting to be taken and
        // not a decoder at work. takePicture() throws when it has nothing to give.
        decoder.cancel();
        QVERIFY_THROWS_EXCEPTION(PausaError, decoder.takePicture());
    }

    void aStandInThatAnswersRightIsShown()
    {
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        folder.useStandInDecoder("good");
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.bmp")));
        QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
        QCOMPARE(decoded.picture.image.size(), QSize(64, 32));
        // The last pixel of the last row, at 31 × 64 + 63 = 2047 of 2048, so the answer must be
        // readable to its very end.
        QCOMPARE(decoded.picture.image.pixel(63, 31), qRgb(200, 100, 50));
    }

    void textFromADecoderIsShownWithoutControlCharacters()
    {
        // Text a terminal would act on: a new title, a cleared screen.
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        folder.useStandInDecoder("controls");
        // The expected message has to be announced before the decoder runs, and the test fails if
        // it does not come. Each control character is replaced by one U+FFFD and the harmless rest
        // of its sequence stays, so the reader can see that something was there.
        QTest::ignoreMessage(QtWarningMsg,
                             "pausa-decoder: \uFFFD]0;a new title\uFFFD\uFFFD[2Jcleared");
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.bmp")));
        QCOMPARE(decoded.failure.description,
                 QStringLiteral("Invalid picture: %1: \uFFFD[31mred\uFFFD")
                     .arg(folder.file(QStringLiteral("x.bmp"))));
    }

    void aDecoderThatTalksOnCostsNothing()
    {
        // Its first 4 KB are said; the rest is not even read.
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        folder.useStandInDecoder("flood");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^pausa-decoder: w+$")));
        QTest::ignoreMessage(QtWarningMsg,
                             "pausa-decoder: (more than 4096 bytes; the rest is left out)");
        // A program that read on would take the decoder's writes for all
        // three seconds, hundreds of thousands of them; one that stopped
        // reading takes only what the pipe holds (64 KB) besides the first
        // 4 KB. The decoder counts its writes that were taken. (Processor
        // time is no measure here: in a virtual machine under load the
        // kernel's time charged to a process that waits varies tenfold.)
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.bmp")));
        // Flooding its error output does not spoil the decoder's answer; the picture is still
        // accepted.
        QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
        QCOMPARE(decoded.picture.image.size(), QSize(64, 32));
        // The count comes back as the colour of the first pixel; the mask takes off the alpha
        // byte.
        const quint32 taken = decoded.picture.image.pixel(0, 0) & 0xffffffu;
        qInfo("the program took %u of the decoder's 1 KB writes", taken);
        // The first 4 KB and a full pipe of 64 KB come to 68 writes of 1 KB; the bound of 128
        // leaves room for a read or two more, and reading on would go far beyond it.
        QVERIFY2(taken <= 128, qPrintable(QString::number(taken)));
    }

    void aDecoderSaysAFewWordsAndNoOverride()
    {
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        folder.useStandInDecoder("long-reversed");
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.bmp")));
        const QString path = folder.file(QStringLiteral("x.bmp"));
        const QString start = QStringLiteral("Invalid picture: %1: gpj.exe ").arg(path);
        // The whole message is cut at 240 characters plus the length of the path, so a long path
        // does not eat up the reason. The fixed words around the path are 27 characters, which
        // leaves 213 of the w, and then one ellipsis. The expected text has no character that
        // turns the writing direction; read backwards, gpj.exe would pass for exe.jpg.
        QCOMPARE(decoded.failure.description,
                 start + QString(path.size() + 240 - start.size(), u'w') + QChar(0x2026));
    }

    void anOldLandlockIsSaidOnce()
    {
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        folder.useStandInDecoder("old-landlock");
        QTest::ignoreMessage(QtWarningMsg,
                             "Pictures are decoded with a Landlock older than version 6, which "
                             "does not keep the decoder from signalling other processes or "
                             "reaching abstract sockets; the system-call filter refuses both "
                             "instead.");
        // ignoreMessage() uses up one message only, so a second warning from the second round
        // would reach this and fail the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Landlock")));
        for (int time = 0; time < 2; ++time) {
            const Decoded decoded
                = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.bmp")));
            QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
        }
    }

    void picturesThatHoldADecoderLong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says"); // after "Invalid picture: <path>: "; empty: shown
        QTest::newRow("a JPEG whose scans repeat")
            << "scans.jpg" << jpegOfRepeatedScans() << "it took longer than 10 seconds to decode";
        QTest::newRow("a metafile of 200 000 lines") << "lines.wmf" << metafileOfManyLines() << "";
    }
    // Hard but honest work: one picture must be stopped at the deadline, and the other must be
    // finished before it.
    void picturesThatHoldADecoderLong()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        ProgramFolderFixture folder;
        folder.write(name, bytes);
        QElapsedTimer clock;
        clock.start();
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(name));
        if (says.isEmpty())
            QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
        else
            QCOMPARE(decoded.failure.description,
                     QStringLiteral("Invalid picture: %1: %2").arg(folder.file(name), says));
        qInfo() << name << "took" << clock.elapsed() << "ms";
        // Two seconds beyond the deadline are allowed for starting the decoder, ending it and
        // reporting, 12 in all.
        QVERIFY(clock.elapsed() < (PictureDecoder::DeadlineSeconds + 2) * 1000);
        // One tick is due every 50 ms and half of them are enough: after 10 seconds, 100 of 200. A
        // program that blocked while it waited for the decoder would have next to none.
        QVERIFY2(decoded.ticks >= clock.elapsed() / 50 / 2,
                 qPrintable(QString::number(decoded.ticks)));
    }

    void thingsThatAreNotPlainFilesFail()
    {
        ProgramFolderFixture folder;
        QDir(folder.path()).mkdir(QStringLiteral("x.bmp"));
        // Opening a pipe for reading normally waits until something opens it for writing. Nothing
        // does here, so a loader that simply opened the file would hang.
        QVERIFY(::mkfifo(QFile::encodeName(folder.file(QStringLiteral("x.gif"))).constData(), 0600)
                == 0);
        // The link leads to a device that never ends, so reading to the end of the file would
        // never return. What counts is what the link points to, not the link.
        QFile::link(QStringLiteral("/dev/zero"), folder.file(QStringLiteral("x.jpg")));
        for (const char *name : { "x.bmp", "x.gif", "x.jpg" })
            QCOMPARE(
                failureOf([&] { LoadPicture(folder.file(QLatin1String(name)), Screen96); }).number,
                75);
        // A file that does not exist has its own number, apart from the 75 for something that
        // exists but is not a plain file.
        QCOMPARE(failureOf([&] {
                     LoadPicture(folder.file(QStringLiteral("gone.bmp")), Screen96);
                 }).number,
                 53);
    }
};

// Besides main() this sets up the application object whose event loop the waits for a decoder
// need. The class is declared in a .cpp file, so the code moc generates for it is included after
// this, where the class is already known.
QTEST_MAIN(TestPicture)
#include "tst_picture.moc"

// Pictures and clips made the way other programs make them: run-length and
// bit-field bitmaps, metafiles whose drawing does not fill their frame or
// whose text is in 8-bit character sets, pictures beyond the size limit,
// clips with palette changes and 15-bit clips, and the README's conversion
// command run through Debian's ffmpeg. Each is compared with an exact
// expected picture.

#include "avireader.h"
#include "aviwriter.h"
#include "bmpwriter.h"
#include "bytewriter.h"
#include "fixtures.h"
#include "gifwriter.h"
#include "pausaerror.h"
#include "pictureloader.h"
#include "wmfwriter.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Lets an AviEncoding travel through a QTest data column: addColumn and QFETCH need the type to be
// known to Qt's meta-type system.
Q_DECLARE_METATYPE(AviEncoding)

namespace {

// Turns a thrown PausaError into its description, so that a test can compare the text. An empty
// result means that the step threw nothing; other kinds of exception pass through and fail the
// test by themselves.
QString failureOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const PausaError &e) {
        return e.description;
    }
    return {};
}

// Decodes through the same entry point for pictures of each kind, then brings the result to
// ARGB32. QImage's comparison looks at the format as well as the pixels, so this must match the
// format fromRows builds.
QImage loaded(const QString &name, const QByteArray &bytes)
{
    return decodePicture(bytes, name).image.convertToFormat(QImage::Format_ARGB32);
}

// A picture from rows of letters: . is palette entry 0, R red, G green, B blue.
QImage fromRows(const QStringList &rows, QRgb background)
{
    // The first row sets the width, so the other rows must be at least as long.
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A letter other than R, G or B gives the background, not only the dot. A mistyped
            // letter therefore passes as background without any message.
            const QChar c = rows[y][x];
            image.setPixel(x, y,
                           c == u'R'       ? qRgb(255, 0, 0)
                               : c == u'G' ? qRgb(0, 255, 0)
                               : c == u'B' ? qRgb(0, 0, 255)
                                           : background);
        }
    return image;
}

// Counts pixels whose grey value is under 128. qGray leaves alpha out, so a transparent black
// pixel counts as dark too.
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
    QByteArray gif("GIF89a");
    put16(gif, quint16(width));
    put16(gif, quint16(height));
    // The length is given because the bytes contain zeros; without it QByteArray would stop at the
    // first one and the GIF would lose its remaining fields.
    gif += QByteArray("\0\0\0,", 4);
    put16(gif, 0);
    put16(gif, 0);
    // The image inside is one pixel by one, whatever the header claims, so a test can claim an
    // enormous picture with a few bytes of data.
    put16(gif, 1);
    put16(gif, 1);
    gif += QByteArray("\0\x02\x02\x44\x01\0;", 7);
    return gif;
}

QList<QImage> framesWithTheirOwnPalettes()
{
    // The same indices each time, in other colours: only the palette changes.
    QList<QImage> frames;
    const QList<QList<QRgb>> palettes{
        { qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255) },
        { qRgb(10, 200, 10), qRgb(255, 255, 0), qRgb(255, 255, 255) },
        { qRgb(90, 90, 90), qRgb(0, 128, 255), qRgb(200, 0, 200) },
    };
    for (const QList<QRgb> &palette : palettes) {
        // Nine pixels a row is not a multiple of four, so rows stored with 8 bits a pixel need
        // three bytes of padding. Code that forgets the padding slants the picture.
        QImage frame(9, 5, QImage::Format_Indexed8);
        // The colour table has to be set before the pixels: setPixel on an indexed image refuses
        // an index the table does not hold.
        frame.setColorTable(palette);
        frame.fill(0);
        // Four equal pixels in a row and one single pixel near the end of another row give a
        // run-length encoder both runs and lone pixels to handle.
        for (int x = 2; x < 6; ++x)
            frame.setPixel(x, 2, 1);
        frame.setPixel(7, 4, 2);
        frames << frame;
    }
    return frames;
}

} // namespace

// Builds files in memory with the writer helpers, decodes them through decodePicture or AviReader,
// and compares the result with pixels or error text worked out by hand. Qt Test pairs a slot with
// the one of the same name ending in _data and runs it once for each row given there, so the two
// names and the column names in QFETCH must stay in step. The slots share no state. The last one
// checks against ffmpeg's own decoding instead of a picture built here.
class TestRealWorld : public QObject
{
    Q_OBJECT

private slots:
    void runLengthBitmapsShowPaletteEntryZeroWhereSkipped_data()
    {
        QTest::addColumn<QByteArray>("bitmap");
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
        // The same drawing with two pixels to a byte. Counts are still in pixels, so a run of
        // three with 0x11 gives three pixels of entry 1, and a literal of three takes two bytes,
        // the last half byte being filler.
        const QByteArray rle4("\x03\x11\x00\x00"
                              "\x00\x02\x02\x01"
                              "\x02\x22\x00\x00"
                              "\x00\x03\x33\x10",
                              16);
        QTest::newRow("RLE8") << bmpFile(6, 4, 8, 1, rle8, palette);
        QTest::newRow("RLE4") << bmpFile(6, 4, 4, 2, rle4, palette);
    }
    void runLengthBitmapsShowPaletteEntryZeroWhereSkipped()
    {
        QFETCH(QByteArray, bitmap);
        // Rows are listed from the top, while the bitmap stores the bottom row first, so the first
        // run in the codes is the last string here. Entry 0 is deliberately not black: skipped
        // pixels left as zeroed memory would not match.
        const QImage expected
            = fromRows({ "BBR...", "..GG..", "......", "RRR..." }, qRgb(10, 20, 30));
        for (int run = 0; run < 3; ++run) // the same every time, whatever memory held
            QCOMPARE(loaded(QStringLiteral("rle.bmp"), bitmap), expected);
    }

    void bitFieldChannelsSpanTheFullRange_data()
    {
        QTest::addColumn<int>("bitCount");
        QTest::addColumn<quint32>("compression");
        QTest::addColumn<QList<quint32>>("masks");
        QTest::addColumn<int>("infoSize");
        QTest::addColumn<quint32>("pixel");
        QTest::addColumn<QRgb>("expected");
        // Without compression a 16-bit bitmap carries no masks, and the 5-5-5 layout is assumed.
        const QList<quint32> none;
        QTest::newRow("5-5-5 white") << 16 << 0u << none << 40 << 0x7fffu << qRgb(255, 255, 255);
        // 0x4210 holds level 16 in each channel. Repeating the top bits below gives (16 << 3) |
        // (16 >> 2) = 132, where a plain shift would give 128.
        QTest::newRow("5-5-5 level 16") << 16 << 0u << none << 40 << 0x4210u << qRgb(132, 132, 132);
        const QList<quint32> rgb565{ 0xf800, 0x07e0, 0x001f };
        QTest::newRow("5-6-5 white") << 16 << 3u << rgb565 << 40 << 0xffffu << qRgb(255, 255, 255);
        // Green has six bits here: 0x0400 is level 32, and (32 << 2) | (32 >> 4) = 130.
        QTest::newRow("5-6-5 green 32") << 16 << 3u << rgb565 << 40 << 0x0400u << qRgb(0, 130, 0);
        QTest::newRow("4-4-4-4, alpha 15 in a 56-byte header")
            << 16 << 3u << QList<quint32>{ 0x0f00, 0x00f0, 0x000f, 0xf000 } << 56 << 0xf0f0u
            << qRgba(0, 255, 0, 255);
        QTest::newRow("1-5-5-5, alpha bit set")
            << 16 << 6u << QList<quint32>{ 0x7c00, 0x03e0, 0x001f, 0x8000 } << 40 << 0x801fu
            << qRgba(0, 0, 255, 255);
        // The same blue as the row before with only the top bit cleared. The colour must survive
        // with alpha 0, so alpha is read from its mask and not assumed to be full.
        QTest::newRow("1-5-5-5, alpha bit clear")
            << 16 << 6u << QList<quint32>{ 0x7c00, 0x03e0, 0x001f, 0x8000 } << 40 << 0x001fu
            << qRgba(0, 0, 255, 0);
        QTest::newRow("10-10-10 white")
            << 32 << 3u << QList<quint32>{ 0x3ff00000, 0x000ffc00, 0x000003ff } << 40 << 0x3fffffffu
            << qRgb(255, 255, 255);
        // There is no alpha mask and the top byte of the pixel is zero, yet the result must be
        // opaque: qRgb gives alpha 255.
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
        // Two pixels make 4 bytes at 16 bits and 8 bytes at 32, so the row already ends on the
        // four-byte boundary that bitmaps require.
        QByteArray row;
        for (int x = 0; x < 2; ++x)
            bitCount == 16 ? put16(row, quint16(pixel)) : put32(row, pixel);
        const QImage image = loaded(QStringLiteral("fields.bmp"),
                                    bmpFile(2, 1, bitCount, compression, row, {}, masks, infoSize));
        QCOMPARE(image.size(), QSize(2, 1));
        // Reads the second pixel, so a wrong step from one pixel to the next shows as well.
        // Comparing as hexadecimal text makes a failure print the channels legibly.
        QCOMPARE(QString::number(image.pixel(1, 0), 16), QString::number(expected, 16));
    }

    void metafileKeepsItsPlaceInItsFrame()
    {
        // One inch square (96 pixels) with a red square of a fifth of an
        // inch in its middle: small, in the middle, not stretched.
        WmfWriter wmf(1000, 1000, 1000);
        wmf.setColours(Qt::red, Qt::red);
        wmf.rectangle(QRect(400, 400, 200, 200));
        const QImage image = loaded(QStringLiteral("small.wmf"), wmf.file());
        QCOMPARE(image.size(), QSize(96, 96));
        // The square runs from 400 to 600 units, which is 38.4 to 57.6 pixels. The points at 40
        // and 56 lie inside and those at 36 and 60 outside, leaving room for the edges to round
        // either way.
        QCOMPARE(image.pixelColor(48, 48), QColor(Qt::red));
        QCOMPARE(image.pixelColor(40, 40), QColor(Qt::red));
        QCOMPARE(image.pixelColor(56, 56), QColor(Qt::red));
        for (const QPoint outside : { QPoint(36, 48), QPoint(60, 48), QPoint(48, 36),
                                      QPoint(48, 60), QPoint(5, 5), QPoint(90, 90) })
            QCOMPARE(image.pixelColor(outside), QColor(Qt::white));
    }

    void metafileTextInEightBitCharacterSetsDraws_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("face");
        QTest::addColumn<int>("charset");
        QTest::newRow("a formula in Symbol") << QByteArray("a+b=g") << QByteArray("Symbol") << 2;
        // The bytes are Windows-1252, where 0x92 is a curly apostrophe. Read as UTF-8 they would
        // be invalid. A hex escape takes in all hex digits after it, so a letter from a to f must
        // not directly follow one.
        QTest::newRow("accented letters")
            << QByteArray("Caf\xe9 \xe0 l\x92\xe9t\xe9") << QByteArray("Arial") << 0;
        QTest::newRow("markup characters") << QByteArray("a<b & c>d") << QByteArray("Arial") << 0;
    }
    void metafileTextInEightBitCharacterSetsDraws()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, face);
        QFETCH(int, charset);
        WmfWriter wmf(2000, 500, 1000);
        wmf.text(QPoint(100, 300), text, face, 200, charset, Qt::black);
        // Declared outside the lambda so that the picture outlives it. If decoding throws, it
        // stays null and the failure text is reported before the picture is looked at.
        QImage image;
        const QString failure
            = failureOf([&] { image = loaded(QStringLiteral("t.wmf"), wmf.file()); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(image.size(), QSize(192, 48));
        // Glyph shapes depend on the fonts installed, so this asks only that something dark was
        // drawn, not for an exact picture.
        QVERIFY(darkPixels(image) > 20);
    }

    void symbolLettersDrawAsGreek()
    {
        // Drawn as Greek, "a" does not look like the Latin letter.
        auto drawing = [](const QByteArray &face, int charset) {
            // Text, place and height are the same in both drawings; only the face and character
            // set differ.
            WmfWriter wmf(1000, 500, 1000);
            wmf.text(QPoint(100, 300), "abg", face, 300, charset, Qt::black);
            return loaded(QStringLiteral("g.wmf"), wmf.file());
        };
        QVERIFY(drawing("Symbol", 2) != drawing("Arial", 0));
    }

    void picturesBeyondTheLimitSayTheirSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("a 48-megapixel photo")
            << gifClaiming(8000, 6000) << "8000 × 6000 pixels is more than the 32-megapixel limit";
        // 8000 × 4001 is 32,008,000 pixels, 8,000 over the limit. With aPhotoAtTheLimitLoads this
        // pins the boundary from both sides.
        QTest::newRow("one row past the limit")
            << gifClaiming(8000, 4001) << "8000 × 4001 pixels is more than the 32-megapixel limit";
        // Only 200,000 pixels in all, so the pixel count passes and the limit on a side has to
        // catch it.
        QTest::newRow("too wide on one side")
            << gifClaiming(20000, 10)
            << "20000 × 10 pixels is more than the limit of 16384 pixels a side";
        // Starts from a valid one-pixel bitmap and overwrites the width at byte 18 and the height
        // at byte 22. This size breaks both limits, and the expected text shows that the megapixel
        // message takes precedence.
        QByteArray bmp = bmpFile(1, 1, 24, 0, QByteArray(4, '\0'));
        qToLittleEndian<qint32>(40000, bmp.data() + 18);
        qToLittleEndian<qint32>(40000, bmp.data() + 22);
        QTest::newRow("a bitmap header claiming 40000 × 40000")
            << bmp << "40000 × 40000 pixels is more than the 32-megapixel limit";
    }
    void picturesBeyondTheLimitSayTheirSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        // If decoding succeeds, the failure is empty and the endsWith check fails, so a picture
        // that loads is caught too.
        const QString failure = failureOf([&] { decodePicture(bytes, QStringLiteral("big")); });
        QVERIFY2(failure.endsWith(says), qPrintable(failure));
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
        // Frees 128 million bytes of pixels (8000 × 4000 × 4) before the decoder needs as much
        // again.
        photo = QImage();
        const Picture picture = decodePicture(jpeg, QStringLiteral("photo.jpg"));
        // JPEG loses detail, so the size is compared and not the pixels.
        QCOMPARE(picture.image.size(), QSize(8000, 4000));
    }

    void badFilesSayWhatIsWrong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QByteArray sevenBits = bmpFile(4, 4, 8, 0, QByteArray(16, '\0'));
        // Byte 28 of the file is the bits-a-pixel field. The rest stays a valid 8-bit bitmap, so
        // this field alone causes the refusal.
        qToLittleEndian<quint16>(7, sevenBits.data() + 28);
        QTest::newRow("bitmap with 7 bits a pixel")
            << "a.bmp" << sevenBits
            << "7 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)";
        QTest::newRow("bitmap 0 pixels wide")
            << "a.bmp" << bmpFile(0, 4, 24, 0, QByteArray(16, '\0'))
            << "an impossible size of 0 × 4 pixels";
        QTest::newRow("bitmap 0 rows high") << "a.bmp" << bmpFile(4, 0, 24, 0, QByteArray(16, '\0'))
                                            << "an impossible size of 4 × 0 pixels";
        // Four rows of 12 bytes need 48 bytes of pixels, and only 20 are there.
        QTest::newRow("bitmap cut short")
            << "a.bmp" << bmpFile(4, 4, 24, 0, QByteArray(20, '\0')) << "the file is cut short";
        QTest::newRow("RLE8 at 24 bits")
            << "a.bmp" << bmpFile(4, 4, 24, 1, QByteArray(20, '\0'))
            << "compression 1 with 24 bits a pixel, which do not go together";
        QTest::newRow("bitmap with a JPEG inside that is not one")
            << "a.bmp" << bmpFile(64, 4, 16, 4, QByteArray(8, '\0')) << "Unable to read image data";
        // The placeable header is the first 22 bytes. Cutting it off leaves an ordinary metafile.
        QTest::newRow("metafile without a placeable header")
            << "a.wmf" << WmfWriter(100, 100, 100).file().mid(22)
            << "a metafile without a placeable header, which gives no size to show it at";
        WmfWriter hugeBitmap(1000, 1000, 1000);
        // StretchDIB: operation, colour use, eight coordinates, then a
        // bitmap header claiming 30000 × 30000 pixels with no pixels after it.
        QList<quint16> stretchDib{ 0x0020, 0x00cc, 0, 1, 1, 0, 0, 100, 100, 0, 0 };
        // Fields of 32 bits are written as two words, low word first, so 30000 is followed by 0.
        // These eight words and the twelve zeros below make up the 40-byte bitmap header.
        stretchDib << 40 << 0 << 30000 << 0 << 30000 << 0 << 1 << 24;
        stretchDib << QList<quint16>(12, 0);
        hugeBitmap.record(0x0f43, stretchDib);
        QTest::newRow("metafile with a huge embedded bitmap")
            << "a.wmf" << hugeBitmap.file() << "an embedded bitmap of 30000 × 30000 pixels";
        WmfWriter manyColours(1000, 1000, 1000);
        // The same record with a 2 × 2 bitmap, whole, whose header claims a
        // colour table of a thousand million entries.
        QList<quint16> colourTable{ 0x0020, 0x00cc, 0, 2, 2, 0, 0, 100, 100, 0, 0 };
        colourTable << 40 << 0 << 2 << 0 << 2 << 0 << 1 << 24 << QList<quint16>(8, 0);
        // 0xca00 then 0x3b9a is 0x3b9aca00, or 1,000,000,000, in the field for colours used. The
        // last eight words are the pixels: two rows of 6 bytes, each padded to 8.
        colourTable << 0xca00 << 0x3b9a << 0 << 0 << QList<quint16>(8, 0);
        manyColours.record(0x0f43, colourTable);
        QTest::newRow("metafile with a bitmap claiming a huge colour table")
            << "a.wmf" << manyColours.file() << "an embedded bitmap claiming 1000000000 colours";
        // The upper-case extension must still have the file treated as a metafile; otherwise the
        // message would be another one.
        QTest::newRow("text file named .wmf")
            << "notes.WMF" << QByteArray("shopping list: tea, biscuits\n") << "not a metafile";
    }
    void badFilesSayWhatIsWrong()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const QString failure = failureOf([&] { decodePicture(bytes, name); });
        // The whole message is compared, including the file name as it was passed in, so a change
        // to the loader's wording must be made in the rows above too.
        QCOMPARE(failure, QStringLiteral("Invalid picture: %1: %2").arg(name, says));
    }

    void clipPaletteChangesApplyInTheirPlace_data()
    {
        QTest::addColumn<AviEncoding>("encoding");
        QTest::newRow("8-bit palette") << AviEncoding::Raw8;
        QTest::newRow("RLE8") << AviEncoding::Rle8;
    }
    void clipPaletteChangesApplyInTheirPlace()
    {
        QFETCH(AviEncoding, encoding);
        const QList<QImage> frames = framesWithTheirOwnPalettes();
        const QByteArray clip = aviFile(frames, encoding, 10);
        // Makes sure that the writer really stored palette-change chunks; without them the
        // comparisons below would not exercise the reader's handling of them.
        QVERIFY(clip.contains("00pc"));
        QBuffer buffer;
        buffer.setData(clip);
        buffer.open(QIODevice::ReadOnly);
        AviReader reader;
        reader.open(&buffer, QStringLiteral("clip"));
        // Three frames, then the loop: the first frame in the stream's palette again.
        for (int shown = 0; shown < 7; ++shown) {
            // Opening already puts the first frame in currentFrame, so nextFrame is called only
            // from the second one on.
            const QImage &frame = shown == 0 ? reader.currentFrame() : reader.nextFrame();
            QCOMPARE(frame.convertToFormat(QImage::Format_RGB32),
                     frames[shown % 3].convertToFormat(QImage::Format_RGB32));
        }
    }

    void fifteenBitClipsExpandLikeOtherDecoders()
    {
        QImage frame(4, 2, QImage::Format_RGB32);
        const int levels[4] = { 0, 1, 16, 31 }; // 5-bit levels
        // The levels sit in the top five bits of each channel, so reducing them to 5 bits loses
        // nothing. Green runs in the opposite order to red and blue, so a misplaced green channel
        // shows.
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y)
                frame.setPixel(x, y, qRgb(levels[x] << 3, levels[3 - x] << 3, levels[x] << 3));
        QBuffer buffer;
        buffer.setData(aviFile({ frame }, AviEncoding::Raw16, 10));
        buffer.open(QIODevice::ReadOnly);
        AviReader reader;
        reader.open(&buffer, QStringLiteral("clip"));
        // Fills the low three bits from the top ones: level 1 becomes 8, 16 becomes 132 and 31
        // becomes 255, so full white stays full white.
        auto spread = [](int level) { return (level << 3) | (level >> 2); };
        for (int x = 0; x < 4; ++x)
            QCOMPARE(QColor(reader.currentFrame().pixel(x, 1)),
                     QColor(spread(levels[x]), spread(levels[3 - x]), spread(levels[x])));
    }

    void theReadmeConversionCommandMakesAClipThatPlays()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed (scripts/install-deps.sh installs it)");
        QFile readme(QStringLiteral(PAUSA_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        QString command;
        // Indentation is ignored, and if several lines match, the last one wins. The command must
        // fit on one line and write pausa.avi, the name used below.
        for (const QByteArray &line : readme.readAll().split('\n'))
            if (line.trimmed().startsWith("ffmpeg -i in.mp4"))
                command = QString::fromUtf8(line.trimmed());
        QVERIFY2(!command.isEmpty(), "no conversion command in the README");

        // Holds the files made by the commands and removes them when the test ends, even when a
        // check returns early.
        QTemporaryDir dir;
        // Runs a shell command in the temporary directory and returns what it printed, or nothing
        // if its exit code was not 0. Commands that print nothing by themselves end in an echo
        // after &&, so empty output can stand for failure.
        auto run = [&](const QString &shellCommand) {
            QProcess process;
            process.setWorkingDirectory(dir.path());
            process.start(QStringLiteral("sh"), { QStringLiteral("-c"), shellCommand });
            process.waitForFinished(60000);
            return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
        };
        // A short moving test picture, as a camera or screen recorder would give.
        QVERIFY(!run(QStringLiteral("ffmpeg -v error -f lavfi -i testsrc=size=320x240:rate=25 -t 1 "
                                    "-pix_fmt yuv420p in.mp4 && echo made"))
                     .isEmpty());
        // The README's command is run as written, with options added at its end: -y keeps ffmpeg
        // from asking before it overwrites a file.
        QVERIFY(!run(QStringLiteral("%1 -v error -y && echo converted").arg(command)).isEmpty());
        // ffmpeg decodes the same clip to bare RGB bytes on standard output, which serve as the
        // expected pictures.
        const QByteArray decoded
            = run(QStringLiteral("ffmpeg -v error -i pausa.avi -f rawvideo -pix_fmt rgb24 -"));
        QVERIFY(!decoded.isEmpty());

        AviReader reader;
        reader.open(dir.filePath(QStringLiteral("pausa.avi")));
        const QSize size = reader.frameSize();
        // Raw frames have three bytes a pixel and no row padding. The cast comes first so that the
        // multiplication is done in qsizetype.
        const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
        // A remainder would mean that the reader and ffmpeg disagree about the frame size, and the
        // slices below would be out of step.
        QCOMPARE(decoded.size() % frameBytes, 0);
        const qsizetype count = decoded.size() / frameBytes;
        // Makes sure the loop goes beyond the first frame and compares several that come from
        // nextFrame.
        QVERIFY(count >= 4);
        for (qsizetype i = 0; i < count; ++i) {
            const QImage &frame = i == 0 ? reader.currentFrame() : reader.nextFrame();
            // Wraps the bytes in place without copying, so decoded must outlive the image. The row
            // length is passed because QImage would otherwise assume rows aligned to four bytes,
            // which is wrong when width × 3 is not a multiple of four.
            const QImage expected(
                reinterpret_cast<const uchar *>(decoded.constData()) + i * frameBytes, size.width(),
                size.height(), size.width() * 3, QImage::Format_RGB888);
            QCOMPARE(frame.convertToFormat(QImage::Format_RGB888), expected);
        }
    }
};

// Creates the application object before the slots run; drawing metafile text with Qt's fonts
// depends on a GUI application.
QTEST_MAIN(TestRealWorld)
#include "tst_realworld.moc"

// The clip reader and the animation control: every encoding decoded exactly
// across the loop, each frame saying what it changed, frames reaching the
// window, clips made the way other programs make them (palette changes,
// 15-bit colour, the README's ffmpeg command), and one table of damaged
// clips, each refused with what is wrong or played as far as it goes.

#include "animationcontrol.h"
#include "avireader.h"
#include "aviwriter.h"
#include "bitmapformat.h"
#include "changedtiles.h"
#include "clipwatch.h"
#include "fixtures.h"
#include "hostile.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

// Makes the enum storable in a QVariant, which is how QTest::addColumn and QFETCH carry a row's
// encoding from a data slot to its test.
Q_DECLARE_METATYPE(AviEncoding)

namespace {

// Four frames: a square moving over a background, in palette colours.
QList<QImage> movingSquare(QSize size)
{
    QList<QImage> frames;
    // The arguments run 5, 3, 5, 3 and 1, 2, 3, 4 while the point goes from (2, 1) to (11, 4), so
    // no two neighbouring frames are built alike and a repeated or skipped frame shows up in a
    // comparison.
    for (int i = 0; i < 4; ++i)
        frames << indexedFrame(size, i % 2 ? 3 : 5, 1 + i % 4, QPoint(2 + 3 * i, 1 + i));
    return frames;
}

// Counts the pixels of a region for the failure messages. The rectangles of a QRegion never
// overlap, so their areas can simply be added; an empty region gives 0.
int area(const QRegion &region)
{
    int pixels = 0;
    for (const QRect &rect : region)
        pixels += rect.width() * rect.height();
    return pixels;
}

// The tiles a picture is cut into that hold any of the pixels.
QRegion tilesAround(const QRegion &pixels, const QRect &picture)
{
    const int side = 1 << ChangedTiles::Shift;
    QRegion tiles;
    // Integer division followed by multiplication rounds a coordinate down to the tile border.
    // With a side of 16, a rectangle from x = 14 to 17 starts at 0 and also visits 16, so both
    // tiles are taken. The intersection with the picture trims the tiles that hang over its right
    // and bottom edges, and the union absorbs a tile reached from two rectangles.
    for (const QRect &rect : pixels)
        for (int y = rect.top() / side * side; y <= rect.bottom(); y += side)
            for (int x = rect.left() / side * side; x <= rect.right(); x += side)
                tiles |= QRect(x, y, side, side) & picture;
    return tiles;
}

// Supplies the three small frames behind clip(), at points (0, 2), (3, 2) and (6, 2). The damaged
// clips are cut or patched from these, so changing the size or count here also changes what those
// tests must expect.
QList<QImage> frames(QSize size = QSize(24, 12))
{
    QList<QImage> list;
    for (int i = 0; i < 3; ++i)
        list << indexedFrame(size, i, 2 + i, QPoint(i * 3, 2));
    return list;
}

// Builds the intact three-frame clip, at 25 frames a second, that the damage tables start from.
// Each call writes a new one, so a row can cut or patch its own bytes.
QByteArray clip(AviEncoding encoding = AviEncoding::Rle8)
{
    return aviFile(frames(), encoding, 25);
}

// Overwrites four bytes, little-endian as RIFF stores numbers, at an offset counted from the first
// occurrence of a marker. Chunk data begins 8 bytes after the marker, past the four-character code
// and the size, hence the 8 + n offsets in the callers. The marker has to be present, with four
// bytes at the offset. The array is taken by value, so the caller's clip stays as it was.
QByteArray patched(QByteArray bytes, const QByteArray &after, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + bytes.indexOf(after) + offset);
    return bytes;
}

// An RLE8 frame whose runs go past the line and past the frame.
QByteArray runawayRle()
{
    QByteArray bytes = clip();
    // Skips the chunk's code and its four-byte size, so the codes land on the first byte of frame
    // data and the size field keeps its old value.
    const qsizetype frame = bytes.indexOf("00dc") + 8;
    QByteArray runs;
    for (int i = 0; i < 40; ++i)
        runs += QByteArray("\xff\x03", 2); // 255 pixels on a 24-pixel line
    // The lengths are passed explicitly because these codes contain zero bytes, at which a plain C
    // string would end.
    runs += QByteArray("\x00\x02\xff\xff", 4); // a move far past the frame
    runs += QByteArray("\x00\x05\x01\x02", 4); // a literal run cut short
    // Replaces exactly as many bytes as it inserts: 40 runs of 2 bytes plus two codes of 4 bytes,
    // 88 in all. The file keeps its length and whatever follows stays at its old offset.
    return bytes.replace(frame, runs.size(), runs);
}

// Palette indexes far beyond a two-colour palette.
QByteArray shortPalette()
{
    QByteArray bytes = clip(AviEncoding::Raw8);
    // Offset 32 in the bitmap header is the number of palette colours used. The pixel data is left
    // alone, so its indexes now exceed the count the header declares.
    return patched(bytes, "strf", 8 + 32, 2);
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
        // A width of 9 is no multiple of four, so bitmap rows are padded to 12 bytes and the
        // palette tests cover padding as well.
        QImage frame(9, 5, QImage::Format_Indexed8);
        // The colour table has to be set before the pixels: QImage::setPixel rejects an index that
        // the table does not hold.
        frame.setColorTable(palette);
        frame.fill(0);
        for (int x = 2; x < 6; ++x)
            frame.setPixel(x, 2, 1);
        frame.setPixel(7, 4, 2);
        frames << frame;
    }
    return frames;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once for each row, reading its values
// with QFETCH. Most tests write a clip with aviFile, open it in an AviReader from a file or a
// buffer, and step through it with nextFrame().
class TestClip : public QObject
{
    Q_OBJECT

private slots:
    void clipFramesDecodeExactlyAcrossTheLoop_data()
    {
        QTest::addColumn<AviEncoding>("encoding");
        QTest::addColumn<QSize>("size");
        // Odd widths bring in row padding: 37 pixels at 8 bits take 40 bytes a row, 33 take 36,
        // and 31 pixels at 24 bits are 93 bytes padded to 96. A decoder that ignored the padding
        // would slant the picture.
        QTest::newRow("RLE8") << AviEncoding::Rle8 << QSize(37, 21);
        QTest::newRow("RLE4") << AviEncoding::Rle4 << QSize(30, 12);
        QTest::newRow("8-bit palette") << AviEncoding::Raw8 << QSize(33, 17);
        QTest::newRow("24-bit") << AviEncoding::Raw24 << QSize(31, 9);
        QTest::newRow("32-bit") << AviEncoding::Raw32 << QSize(16, 16);
        // Too large to be held in memory: read frame by frame from the file.
        QTest::newRow("24-bit, large") << AviEncoding::Raw24 << QSize(400, 300);
    }
    void clipFramesDecodeExactlyAcrossTheLoop()
    {
        QFETCH(AviEncoding, encoding);
        QFETCH(QSize, size);
        ProgramFolderFixture folder;
        const QList<QImage> frames = movingSquare(size);
        folder.write(QStringLiteral("clip.avi"), aviFile(frames, encoding, 10));

        AviReader reader;
        reader.open(folder.file(QStringLiteral("clip.avi")));
        QCOMPARE(reader.frameSize(), size);
        // Ten frames a second make 1000 / 10 = 100 ms a frame.
        QCOMPARE(reader.frameIntervalMs(), 100);
        // Frame 0 at open, then 1, 2, 3, and 0, 1 again after the loop point.
        for (int shown = 0; shown < 6; ++shown) {
            // Opening already decodes frame 0, so the first round looks at the current frame;
            // calling nextFrame() there would skip it.
            const QImage &frame = shown == 0 ? reader.currentFrame() : reader.nextFrame();
            // QImage counts pictures of different formats as unequal, so both sides are brought to
            // RGB32 and compared by colour instead of by palette index.
            const QImage expected = frames[shown % 4].convertToFormat(QImage::Format_RGB32);
            QCOMPARE(frame.convertToFormat(QImage::Format_RGB32), expected);
            // The flag belongs to the frame that starts a new loop: it is set when frame 0 returns
            // and cleared again by the frame after it.
            QCOMPARE(reader.wrapped(), shown == 4);
        }
    }

    void framesSayWhatTheyChanged_data()
    {
        QTest::addColumn<AviEncoding>("encoding");
        QTest::newRow("RLE8") << AviEncoding::Rle8;
        QTest::newRow("RLE4") << AviEncoding::Rle4;
        QTest::newRow("8-bit palette") << AviEncoding::Raw8;
        QTest::newRow("24-bit") << AviEncoding::Raw24;
    }
    void framesSayWhatTheyChanged()
    {
        // The square moves, a far corner changes with it once, the picture
        // stands still for a frame, then the loop starts over: a frame's
        // changed region is the tiles holding pixels that differ from the
        // frame before (not the box around them), empty when none does, the
        // first frame of a new loop too.
        QFETCH(AviEncoding, encoding);
        QList<QImage> frames;
        for (int i = 0; i < 4; ++i)
            frames << indexedFrame(QSize(56, 40), 5, 1 + i, QPoint(2 + 3 * i, 1 + i));
        // The bottom right corner of the 56 x 40 picture lies far from the square, so this step
        // changes two separate areas. A reader reporting one bounding box would claim the tiles
        // between them too.
        frames[1].setPixel(55, 39, 2);
        // Doubles frame 1, giving five frames of which the second and third are equal. The step
        // between them must report an empty region.
        frames.insert(2, frames[1]);
        QBuffer buffer;
        buffer.setData(aviFile(frames, encoding, 10));
        buffer.open(QIODevice::ReadOnly);
        AviReader reader;
        reader.open(&buffer, QStringLiteral("clip"));
        // Starts at 1 because frame 0 is already current after opening. The last round has shown =
        // 5, and 5 % 5 = 0 makes the first frame the expected one, so the step across the loop
        // point is checked like the others.
        for (int shown = 1; shown <= frames.size(); ++shown) {
            reader.nextFrame();
            const QImage before = frames[shown - 1].convertToFormat(QImage::Format_RGB32);
            const QImage after
                = frames[shown % frames.size()].convertToFormat(QImage::Format_RGB32);
            // The expected region comes from comparing the source pictures pixel by pixel,
            // independently of how the encoding stored the change.
            QRegion differing;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    if (before.pixel(x, y) != after.pixel(x, y))
                        differing |= QRect(x, y, 1, 1);
            const QRegion tiles = tilesAround(differing, after.rect());
            const QRegion reported = reader.changedRegion();
            // The exclusive-or leaves the pixels that are in just one of the regions. It is empty
            // exactly when both cover the same pixels, however each is cut into rectangles.
            QVERIFY2(
                (reported ^ tiles).isEmpty(),
                qPrintable(QStringLiteral("frame %1: %2 rectangles over %3 pixels, expected %4")
                               .arg(shown)
                               .arg(reported.rectCount())
                               .arg(area(reported))
                               .arg(area(tiles))));
        }
    }

    void runLengthCodesSayWhatTheyChanged_data()
    {
        // Codes over a 40 x 2 picture of palette entry 0, with entry 1 in
        // the part `already`; `changed` holds the pixels whose colour the
        // codes change (the codes start at the bottom row, y = 1).
        QTest::addColumn<QByteArray>("codes");
        QTest::addColumn<bool>("fourBit");
        QTest::addColumn<QRect>("already");
        QTest::addColumn<QRegion>("changed");
        // In these codes a pair is a count and a colour, and a zero first byte introduces a
        // command: 00 00 ends the row, 00 01 ends the picture, 00 02 moves by the next two bytes,
        // and 00 with 3 or more starts a literal. Here six pixels of entry 0 are drawn over entry
        // 0, so nothing may be marked. The explicit lengths keep the zero bytes in the array.
        QTest::newRow("a run of the colour already there")
            << QByteArray("\x06\x00\x00\x01", 4) << false << QRect() << QRegion();
        QTest::newRow("a run") << QByteArray("\x04\x01\x00\x01", 4) << false << QRect()
                               << QRegion(0, 1, 4, 1);
        // 0x1e is a run of 30 pixels, x = 0 to 29. Columns 16 to 39 already have the colour, which
        // leaves 0 to 15 as changed. Marking the run's whole extent would fail here.
        QTest::newRow("a run whose end is already there")
            << QByteArray("\x1e\x01\x00\x01", 4) << false << QRect(16, 0, 24, 2)
            << QRegion(0, 1, 16, 1);
        // The same 30 pixels with columns 0 to 19 already coloured: the change is x = 20 to 29.
        QTest::newRow("a run whose start is already there")
            << QByteArray("\x1e\x01\x00\x01", 4) << false << QRect(0, 0, 20, 2)
            << QRegion(20, 1, 10, 1);
        // The delta moves 0x0e = 14 pixels right and no rows up, so the four pixels fall at x = 14
        // to 17.
        QTest::newRow("a run over two tiles, after a delta")
            << QByteArray("\x00\x02\x0e\x00\x04\x01\x00\x01", 8) << false << QRect()
            << QRegion(14, 1, 4, 1);
        // After two pixels the position is 2; the delta of 0x1e = 30 takes it to 32 for the second
        // run. The tiles jumped over must stay unmarked.
        QTest::newRow("two runs, the tiles between unchanged")
            << QByteArray("\x02\x01\x00\x02\x1e\x00\x02\x01\x00\x01", 10) << false << QRect()
            << (QRegion(0, 1, 2, 1) | QRegion(32, 1, 2, 1));
        // The delta of 0x2a = 42 leaves the 40-pixel row, so the run that follows has no pixel to
        // draw and marks nothing.
        QTest::newRow("a run past the end of the row, after a delta")
            << QByteArray("\x00\x02\x2a\x00\x03\x01\x00\x01", 8) << false << QRect() << QRegion();
        // The delta leads to x = 39, the last column. Of the three literal pixels one fits and two
        // are dropped. The zero after them pads the odd-length literal to an even number of bytes,
        // and the end code comes after that.
        QTest::newRow("a literal cut at the end of the row")
            << QByteArray("\x00\x02\x27\x00\x00\x03\x01\x01\x01\x00\x00\x01", 12) << false
            << QRect() << QRegion(39, 1, 1, 1);
        // A four-bit run alternates between the two halves of its colour byte: three pixels of
        // 0x10 are entries 1, 0, 1, so x = 0 and x = 2 change and x = 1 does not. After the end of
        // the row, one pixel of entry 2 lands at (0, 0) in the upper row.
        QTest::newRow("four-bit run whose second colour is already there")
            << QByteArray("\x03\x10\x00\x00\x01\x20\x00\x01", 8) << true << QRect()
            << (QRegion(0, 1, 1, 1) | QRegion(2, 1, 1, 1) | QRegion(0, 0, 1, 1));
    }
    void runLengthCodesSayWhatTheyChanged()
    {
        QFETCH(QByteArray, codes);
        QFETCH(bool, fourBit);
        QFETCH(QRect, already);
        QFETCH(QRegion, changed);
        QList<QRgb> palette(256, qRgb(0, 0, 0));
        palette[1] = qRgb(255, 0, 0);
        palette[2] = qRgb(0, 255, 0);
        QImage picture(40, 2, QImage::Format_RGB32);
        picture.fill(palette[0]);
        // A default QRect has its bottom and right at -1, so the rows without an `already` part
        // skip these loops and leave the picture in entry 0.
        for (int y = already.top(); y <= already.bottom(); ++y)
            for (int x = already.left(); x <= already.right(); ++x)
                picture.setPixel(x, y, palette[1]);
        ChangedTiles tiles;
        // The tiles are laid out for the picture's size before the codes mark any of them.
        tiles.reset(picture.width(), picture.height());
        // Calls the decoder directly, without a clip around the codes, so a row tests one code
        // sequence against a known picture.
        Bitmap::drawRunLengthCodes(reinterpret_cast<const uchar *>(codes.constData()), codes.size(),
                                   fourBit, palette.constData(), picture, &tiles);
        QVERIFY2((tiles.region() ^ tilesAround(changed, picture.rect())).isEmpty(),
                 qPrintable(QStringLiteral("%1 pixels marked").arg(area(tiles.region()))));
    }

    void aClipOfOneFrameIsDrawnOnce_data()
    {
        QTest::addColumn<AviEncoding>("encoding");
        QTest::newRow("RLE8") << AviEncoding::Rle8;
        QTest::newRow("24-bit") << AviEncoding::Raw24;
    }
    void aClipOfOneFrameIsDrawnOnce()
    {
        // Its loops change nothing, so they paint nothing and the picture stays.
        QFETCH(AviEncoding, encoding);
        const QImage only = movingSquare(QSize(24, 12)).at(1).convertToFormat(QImage::Format_RGB32);
        QBuffer buffer;
        buffer.setData(aviFile({ only }, encoding, 10));
        buffer.open(QIODevice::ReadOnly);
        AviReader reader;
        reader.open(&buffer, QStringLiteral("clip"));
        // A deep copy keeps the picture as it was at opening, whatever the reader later draws into
        // its own frame.
        const QImage shown = reader.currentFrame().copy();
        for (int loop = 0; loop < 3; ++loop) {
            // With a single frame, each step is also the start of a new loop, so the flag must be
            // set every time while the changed region stays empty.
            QCOMPARE(reader.nextFrame(), shown);
            QVERIFY(reader.wrapped());
            QVERIFY(reader.changedRegion().isEmpty());
        }
    }

    void theDefaultClipKeepsOneBackground()
    {
        // Every frame of the loop, the first too, shows the same background
        // colour in its corners: no frame flashes another colour.
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        AviReader reader;
        reader.open(folder.file(QStringLiteral("pausa.avi")));
        const QImage first = reader.currentFrame().copy();
        const QRgb background = first.pixel(0, 0);
        QCOMPARE(first.pixel(first.width() - 1, 0), background);
        // The condition is tested after a frame has been checked, so the first frame of the second
        // loop is still compared before the test ends. That is where a flash at the loop point
        // would show.
        for (int shown = 1; !reader.wrapped(); ++shown) {
            const QImage &frame = reader.nextFrame();
            QVERIFY2(frame.pixel(0, 0) == background
                         && frame.pixel(frame.width() - 1, frame.height() - 1) == background,
                     qPrintable(QStringLiteral("frame %1: %2 where the first shows %3")
                                    .arg(shown)
                                    .arg(frame.pixel(0, 0), 8, 16)
                                    .arg(background, 8, 16)));
        }
    }

    void theDefaultClipLoopsInThePlayer()
    {
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        QWidget window;
        AnimationControl player(&window);
        // Set before Open, so that opening the clip is what starts it playing, which the check
        // after Open confirms.
        player.setAutoPlay(true);
        player.Open(folder.file(QStringLiteral("pausa.avi")));
        QVERIFY(player.isPlaying());
        // The spy is attached after Open, so a frame shown while opening is not counted towards
        // the 30.
        QSignalSpy frames(&player, &AnimationControl::frameShown);
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 30,
                                 10000); // 24 frames at 8 a second: past the loop
        // Turning automatic play off stops the clip but leaves it open; closing is a separate
        // step, checked below.
        player.setAutoPlay(false);
        QVERIFY(!player.isPlaying());
        QVERIFY(player.isOpen());
        player.Close();
        QVERIFY(!player.isOpen());
    }

    void framesReachTheWindowAsPainted_data()
    {
        QTest::addColumn<bool>("covered");
        QTest::newRow("in the open") << false;
        QTest::newRow("partly under a sibling") << true;
    }
    void framesReachTheWindowAsPainted()
    {
        // Once the area is painted, each frame reaches the window without a
        // paint event, and the window shows the frame, across the loop; a
        // widget lying over the clip keeps its own pixels.
        QFETCH(bool, covered);
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("clip.avi"),
                     aviFile(movingSquare(QSize(24, 12)), AviEncoding::Rle8, 10));
        QWidget window;
        window.resize(80, 60);
        AnimationControl player(&window);
        // The clip is centred in the control: (40 - 24) / 2 = 8 and (30 - 12) / 2 = 9, added to
        // the control's corner at (10, 10). The rectangle given to the watch below depends on this
        // geometry.
        player.setGeometry(10, 10, 40, 30); // the clip lands at 18, 19 in the window
        // Created after the player, so it lies above it among the window's children. At (20, 15)
        // and 10 x 10 it hides the clip's window pixels x = 20 to 29 and y = 19 to 24, leaving the
        // rest of the clip in view.
        QWidget cover(&window);
        cover.setGeometry(20, 15, 10, 10);
        // Without this the widget would not fill itself with its palette's colour, and the red
        // expected by the watch would not be there.
        cover.setAutoFillBackground(true);
        cover.setPalette(QPalette(Qt::red));
        cover.setVisible(covered);
        player.Open(folder.file(QStringLiteral("clip.avi")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Set up once the window is exposed and before play starts, so it sees the run from its
        // first frame. The rectangles are in window coordinates; an empty one tells it that
        // nothing covers the clip.
        ClipWatch watch(player, window, QRect(QPoint(18, 19), QSize(24, 12)),
                        covered ? cover.geometry() : QRect(), qRgb(255, 0, 0));
        player.setAutoPlay(true);
        QTRY_VERIFY_WITH_TIMEOUT(watch.framesShown >= 6, 5000); // four frames: past the loop
        // Play is stopped before the results are read, so the two checks below judge the same run
        // of frames.
        player.setAutoPlay(false);
        QVERIFY2(watch.wrong.isEmpty(), qPrintable(watch.wrong.join(u", ")));
        QCOMPARE(watch.paintsSinceFirstFrame(), 0);
    }

    void badClipsSayWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says"); // after "Invalid file format: <path>: "
        QByteArray noFrames = clip();
        // Replaces all occurrences with a code of the same length, so chunk sizes and offsets
        // still hold and the frame data simply belongs to stream 01.
        noFrames.replace("00dc", "01wb");
        QTest::newRow("empty") << QByteArray() << "not a RIFF AVI file";
        QTest::newRow("not RIFF") << noise(4000) << "not a RIFF AVI file";
        QTest::newRow("RIFF but not AVI")
            << QByteArray("RIFF\x20\0\0\0WAVEfmt ") + noise(24) << "not a RIFF AVI file";
        // The list type "movi" follows the code "LIST" and a four-byte size, so cutting 8 bytes
        // before it removes the whole frame list.
        QTest::newRow("headers only") << clip().left(clip().indexOf("movi") - 8) << "no frames";
        // Four bytes further keeps the list's header and type, with no chunk inside.
        QTest::newRow("an empty frame list")
            << clip().left(clip().indexOf("movi") + 4) << "no frames";
        QTest::newRow("frames of another stream only") << noFrames << "no frames";
        // Leaves the first frame chunk's 8-byte header and 4 bytes of its data, so the chunk
        // claims more than the file holds.
        QTest::newRow("frame chunks past the end")
            << clip().chopped(clip().size() - clip().indexOf("00dc") - 12) << "no frames";
        QTest::newRow("random after the headers")
            << clip().left(clip().indexOf("movi") + 4) + noise(20000, 7) << "no frames";
        // Offsets 4 and 8 in the bitmap header are the width and the height. The claimed size has
        // to be refused from the header, within the limits on time and memory.
        QTest::newRow("claims 100000 x 100000")
            << patched(patched(clip(), "strf", 8 + 4, 100000), "strf", 8 + 8, 100000)
            << "frames of 100000 × 100000 pixels are not supported";
        // Offset 16 is the compression code. Stored little-endian, 0x44495658 becomes the bytes 58
        // 56 49 44, the letters XVID quoted in the message.
        QTest::newRow("unsupported compression")
            << patched(clip(), "strf", 8 + 16, 0x44495658)
            << "unsupported compression 'XVID' at 8 bits per pixel";
    }
    void badClipsSayWhatIsWrong()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        ProgramFolderFixture folder;
        const QString path = folder.file(QStringLiteral("pausa.avi"));
        folder.write(QStringLiteral("pausa.avi"), bytes);
        AviReader reader;
        QElapsedTimer clock;
        // Started just before opening, so the limit covers the time the reader takes to refuse the
        // clip and not the writing of the file.
        clock.start();
        const Failure failure = failureOf([&] { reader.open(path); });
        QVERIFY(clock.elapsed() < MaxAnswerMs);
        QVERIFY(withinMemoryBound());
        QCOMPARE(failure.number, 321);
        QCOMPARE(failure.description,
                 QStringLiteral("Invalid file format: %1: %2").arg(path, says));
        // A refused clip must not leave the reader half open.
        QVERIFY(!reader.isOpen());
    }

    void missingClipIsFileNotFound()
    {
        // A path that leads nowhere gives error 53, distinct from the 321 of a file that exists
        // but cannot be read as a clip.
        AviReader reader;
        QCOMPARE(failureOf([&] { reader.open(QStringLiteral("/nonexistent/pausa.avi")); }).number,
                 53);
    }

    void damagedFramesPlayAsFarAsTheyGo_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Offset 16 in the main header is the total number of frames. The clip really holds three,
        // so a reader that reserved room for the claimed count would break the memory bound.
        QTest::newRow("claims 2^31 frames") << patched(clip(), "avih", 8 + 16, 0x80000000u);
        QTest::newRow("RLE runs past the line and the frame") << runawayRle();
        QTest::newRow("palette indexes beyond the palette") << shortPalette();
    }
    void damagedFramesPlayAsFarAsTheyGo()
    {
        QFETCH(QByteArray, bytes);
        // The buffer reads directly from the fetched array instead of holding its own, so the
        // array has to outlive it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        AviReader reader;
        QElapsedTimer clock;
        clock.start();
        // The steps are inside the guarded call along with the opening, so an error raised by a
        // later frame is caught too. Ten steps from frame 0 of three pass the loop point at steps
        // 3, 6 and 9.
        const Failure failure = failureOf([&] {
            reader.open(&buffer, QStringLiteral("clip"));
            for (int shown = 0; shown < 10; ++shown) // three loops
                reader.nextFrame();
        });
        // Number 0 stands for a run in which nothing was raised. The colours of the damaged frames
        // are not compared, just the clip's size further down.
        QVERIFY2(failure.number == 0, qPrintable(failure.description));
        QVERIFY(clock.elapsed() < MaxAnswerMs);
        QVERIFY(withinMemoryBound());
        QCOMPARE(reader.frameSize(), QSize(24, 12));
    }

    void truncatedClipPlaysWhatItHas()
    {
        ProgramFolderFixture folder;
        const QList<QImage> frames = movingSquare(QSize(20, 10));
        const QByteArray whole = aviFile(frames, AviEncoding::Raw8, 10);
        // Cut in the middle of the third frame: two whole frames remain.
        const qsizetype third
            = whole.indexOf("00dc", whole.indexOf("00dc", whole.indexOf("00dc") + 1) + 1);
        // Keeps the chunk's 8-byte header and 12 of the frame's 20 x 10 = 200 bytes.
        folder.write(QStringLiteral("cut.avi"), whole.left(third + 20));
        AviReader reader;
        reader.open(folder.file(QStringLiteral("cut.avi")));
        QCOMPARE(reader.nextFrame().convertToFormat(QImage::Format_RGB32),
                 frames[1].convertToFormat(QImage::Format_RGB32));
        // The loop goes from frame 1 straight back to frame 0: the cut frame is neither shown in
        // part nor reported as an error.
        QCOMPARE(reader.nextFrame().convertToFormat(QImage::Format_RGB32),
                 frames[0].convertToFormat(QImage::Format_RGB32));
        QVERIFY(reader.wrapped());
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
        // Confirms that the clip really contains a palette change chunk; without one, the
        // comparisons below would not exercise palette changes at all.
        QVERIFY(clip.contains("00pc"));
        QBuffer buffer;
        buffer.setData(clip);
        buffer.open(QIODevice::ReadOnly);
        AviReader reader;
        reader.open(&buffer, QStringLiteral("clip"));
        // Three frames, then the loop: the first frame in the stream's palette again.
        for (int shown = 0; shown < 7; ++shown) {
            const QImage &frame = shown == 0 ? reader.currentFrame() : reader.nextFrame();
            QCOMPARE(frame.convertToFormat(QImage::Format_RGB32),
                     frames[shown % 3].convertToFormat(QImage::Format_RGB32));
        }
    }

    void fifteenBitClipsExpandLikeOtherDecoders()
    {
        QImage frame(4, 2, QImage::Format_RGB32);
        const int levels[4] = { 0, 1, 16, 31 }; // 5-bit levels
        // Green runs through the levels in the opposite order, so at x = 1 it is 16 while red and
        // blue are 1, and a mix-up with green cannot pass. Shifting left by 3 puts a level in the
        // top five bits, so cutting a channel back to five bits loses nothing.
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y)
                frame.setPixel(x, y, qRgb(levels[x] << 3, levels[3 - x] << 3, levels[x] << 3));
        QBuffer buffer;
        buffer.setData(aviFile({ frame }, AviEncoding::Raw16, 10));
        buffer.open(QIODevice::ReadOnly);
        AviReader reader;
        reader.open(&buffer, QStringLiteral("clip"));
        // Fills the low three bits with the level's own top bits: 0 stays 0, 1 becomes 8, 16
        // becomes 128 + 4 = 132, and 31 becomes 248 + 7 = 255. Shifting alone would leave full
        // intensity at 248.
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
        // The command is taken from the README itself, so the test follows any edit made there.
        // Should several lines match, the last one is used.
        for (const QByteArray &line : readme.readAll().split('\n'))
            if (line.trimmed().startsWith("ffmpeg -i in.mp4"))
                command = QString::fromUtf8(line.trimmed());
        QVERIFY2(!command.isEmpty(), "no conversion command in the README");

        QTemporaryDir dir;
        // Runs a shell command in the temporary folder and returns its standard output, or an
        // empty array when the exit code is not 0. Commands that print nothing on success
        // therefore end in an echo, so that empty output always means failure.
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
        // The README's command has to write pausa.avi, the name read back below; -y lets ffmpeg
        // overwrite a file without asking.
        QVERIFY(!run(QStringLiteral("%1 -v error -y && echo converted").arg(command)).isEmpty());
        // ffmpeg decodes the converted clip to plain RGB bytes on standard output, which serve as
        // the reference for the reader's own frames.
        const QByteArray decoded
            = run(QStringLiteral("ffmpeg -v error -i pausa.avi -f rawvideo -pix_fmt rgb24 -"));
        QVERIFY(!decoded.isEmpty());

        AviReader reader;
        reader.open(dir.filePath(QStringLiteral("pausa.avi")));
        const QSize size = reader.frameSize();
        const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
        // A remainder would mean that the reader and ffmpeg disagree about the frame size, and the
        // offsets computed below would be wrong.
        QCOMPARE(decoded.size() % frameBytes, 0);
        const qsizetype count = decoded.size() / frameBytes;
        QVERIFY(count >= 4);
        for (qsizetype i = 0; i < count; ++i) {
            const QImage &frame = i == 0 ? reader.currentFrame() : reader.nextFrame();
            // This QImage does not copy the bytes it is given, so the decoded array must stay
            // alive and unchanged while it is in use. The row length is passed because QImage
            // otherwise expects rows aligned to 32 bits, while these are packed at three bytes a
            // pixel.
            const QImage expected(
                reinterpret_cast<const uchar *>(decoded.constData()) + i * frameBytes, size.width(),
                size.height(), size.width() * 3, QImage::Format_RGB888);
            QCOMPARE(frame.convertToFormat(QImage::Format_RGB888), expected);
        }
    }
};

// Generates main() with the application object that the QWidget tests need. The moc file is
// included after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestClip)
#include "tst_clip.moc"

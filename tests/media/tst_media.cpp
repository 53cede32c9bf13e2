// The media layers: the clip reader and player, the picture loader and the
// hidden file list, over generated fixtures.

#include "animationcontrol.h"
#include "avireader.h"
#include "aviwriter.h"
#include "bitmapcodes.h"
#include "changedtiles.h"
#include "clipwatch.h"
#include "filelistbox.h"
#include "fixtures.h"
#include "gifwriter.h"
#include "pausaerror.h"
#include "pictureloader.h"
#include "wmfwriter.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

// Lets an AviEncoding travel through the test tables, which keep their values as QVariant. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(AviEncoding)

namespace {

// Four frames: a square moving over a background, in palette colours.
QList<QImage> movingSquare(QSize size)
{
    // The first index goes 5, 3, 5, 3, the second 1, 2, 3, 4, and the point runs from (2, 1) by
    // (3, 1) a frame to (11, 4). No two frames are alike, so a frame repeated or left out cannot
    // pass for the right one.
    QList<QImage> frames;
    for (int i = 0; i < 4; ++i)
        frames << indexedFrame(size, i % 2 ? 3 : 5, 1 + i % 4, QPoint(2 + 3 * i, 1 + i));
    return frames;
}

// The rectangles of a QRegion never overlap, so adding up their areas counts each pixel once.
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
    // Dividing and multiplying by the side rounds a coordinate down to the edge of its tile: with
    // a side of 16, pixels 14 to 17 start at tile 0 and also take the tile at 16. Tiles at the
    // right and bottom are cut to the picture, as its size need not be a multiple of the side.
    const int side = 1 << ChangedTiles::Shift;
    QRegion tiles;
    for (const QRect &rect : pixels)
        for (int y = rect.top() / side * side; y <= rect.bottom(); y += side)
            for (int x = rect.left() / side * side; x <= rect.right(); x += side)
                tiles |= QRect(x, y, side, side) & picture;
    return tiles;
}

// Runs the step and returns the description of the PausaError it throws. Without an error the text
// is empty and *number is left as it was, so callers start it at 0. Exceptions of other types pass
// through to Qt Test.
QString pausaErrorOf(const std::function<void()> &step, qint32 *number = nullptr)
{
    try {
        step();
    } catch (const PausaError &e) {
        if (number)
            *number = e.number;
        return e.description;
    }
    return {};
}

} // namespace

// The slots share no members: each makes its own folder, reader or control, so they can run singly
// and in any order. The clips and pictures are generated by the writers from the fixtures, which
// gives the exact pixels to compare with.
class TestMedia : public QObject
{
    Q_OBJECT

private slots:
    // Rows of pixels in a bitmap are padded to a multiple of four bytes, and the odd widths bring
    // that padding in: 31 pixels of 24 bits are 93 bytes, stored as 96, and 33 of 8 bits are
    // stored as 36.
    void clipFramesDecodeExactlyAcrossTheLoop_data()
    {
        QTest::addColumn<AviEncoding>("encoding");
        QTest::addColumn<QSize>("size");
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
        // Ten frames a second, hence the interval of 100 ms checked below.
        folder.write(QStringLiteral("clip.avi"), aviFile(frames, encoding, 10));

        AviReader reader;
        reader.open(folder.file(QStringLiteral("clip.avi")));
        QCOMPARE(reader.frameSize(), size);
        QCOMPARE(reader.frameIntervalMs(), 100);
        // Frame 0 at open, then 1, 2, 3, and 0, 1 again after the loop point.
        for (int shown = 0; shown < 6; ++shown) {
            const QImage &frame = shown == 0 ? reader.currentFrame() : reader.nextFrame();
            // The palette frames and the decoded ones are both turned into RGB32, so colours are
            // compared and not palette indices or formats.
            const QImage expected = frames[shown % 4].convertToFormat(QImage::Format_RGB32);
            QCOMPARE(frame.convertToFormat(QImage::Format_RGB32), expected);
            // wrapped() speaks of the latest frame only: true for the one that starts the loop
            // again, the fifth shown, and false once more for the sixth.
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
        // The corner is set before the copy is inserted, so the copy has it too. The clip then has
        // five frames, made from 0, 1, 1, 2 and 3: the corner changes at the first step, nothing
        // at the second, and the corner changes back at the third.
        frames[1].setPixel(55, 39, 2);
        frames.insert(2, frames[1]);
        QBuffer buffer;
        // The buffer is declared ahead of the reader and so outlives it, as the reader takes its
        // frames from this device.
        buffer.setData(aviFile(frames, encoding, 10));
        buffer.open(QIODevice::ReadOnly);
        AviReader reader;
        reader.open(&buffer, QStringLiteral("clip"));
        // Frame 0 is there from opening, so step 1 compares frames 0 and 1. At step 5 the
        // remainder is 0, and the last frame is compared with the first of the new loop.
        for (int shown = 1; shown <= frames.size(); ++shown) {
            reader.nextFrame();
            const QImage before = frames[shown - 1].convertToFormat(QImage::Format_RGB32);
            const QImage after
                = frames[shown % frames.size()].convertToFormat(QImage::Format_RGB32);
            QRegion differing;
            // The expectation is worked out from the source pictures pixel by pixel, apart from
            // the reader's own marking.
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    if (before.pixel(x, y) != after.pixel(x, y))
                        differing |= QRect(x, y, 1, 1);
            const QRegion tiles = tilesAround(differing, after.rect());
            const QRegion reported = reader.changedRegion();
            // The exclusive-or is empty only when both regions cover the same pixels, however each
            // is split into rectangles. Too many tiles fail as well as too few.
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
        // Six pixels of entry 0 are drawn over entry 0; the pair 0, 1 then ends the picture. The
        // lengths are given to QByteArray because the codes contain zero bytes.
        QTest::newRow("a run of the colour already there")
            << QByteArray("\x06\x00\x00\x01", 4) << false << QRect() << QRegion();
        QTest::newRow("a run") << QByteArray("\x04\x01\x00\x01", 4) << false << QRect()
                               << QRegion(0, 1, 4, 1);
        // 0x1e is a run of 30 pixels, x from 0 to 29. From 16 on they have the colour already, so
        // the 16 before them are the change.
        QTest::newRow("a run whose end is already there")
            << QByteArray("\x1e\x01\x00\x01", 4) << false << QRect(16, 0, 24, 2)
            << QRegion(0, 1, 16, 1);
        // The same run of 30, with x from 0 to 19 already coloured: 20 to 29 remain.
        QTest::newRow("a run whose start is already there")
            << QByteArray("\x1e\x01\x00\x01", 4) << false << QRect(0, 0, 20, 2)
            << QRegion(20, 1, 10, 1);
        // The codes 0, 2 move the position, here 14 to the right and no row up; the run of four
        // then covers x from 14 to 17.
        QTest::newRow("a run over two tiles, after a delta")
            << QByteArray("\x00\x02\x0e\x00\x04\x01\x00\x01", 8) << false << QRect()
            << QRegion(14, 1, 4, 1);
        // After two pixels the position is 2, and the move by 0x1e, 30, takes it to 32 for the
        // second run.
        QTest::newRow("two runs, the tiles between unchanged")
            << QByteArray("\x02\x01\x00\x02\x1e\x00\x02\x01\x00\x01", 10) << false << QRect()
            << (QRegion(0, 1, 2, 1) | QRegion(32, 1, 2, 1));
        // The move by 0x2a leads to x = 42, beyond the width of 40, so none of the three pixels is
        // drawn and no tile may be marked.
        QTest::newRow("a run past the end of the row, after a delta")
            << QByteArray("\x00\x02\x2a\x00\x03\x01\x00\x01", 8) << false << QRect() << QRegion();
        // The move by 0x27 leads to x = 39. The codes 0, 3 announce three pixels given one by one,
        // with a zero byte after them to make their number even; only the first still lies in the
        // row.
        QTest::newRow("a literal cut at the end of the row")
            << QByteArray("\x00\x02\x27\x00\x00\x03\x01\x01\x01\x00\x00\x01", 12) << false
            << QRect() << QRegion(39, 1, 1, 1);
        // In four-bit codes a run alternates between the two halves of its byte: three pixels of
        // 0x10 are 1, 0, 1, so x = 1 keeps its colour. The codes 0, 0 go on to the row above,
        // where one pixel takes entry 2.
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
        // A default QRect has its bottom at -1, above its top at 0, so the loop does not run for
        // rows without a part already coloured.
        for (int y = already.top(); y <= already.bottom(); ++y)
            for (int x = already.left(); x <= already.right(); ++x)
                picture.setPixel(x, y, palette[1]);
        ChangedTiles tiles;
        // The tiles are laid out for the picture's size before the codes are drawn, since drawing
        // marks them as it goes.
        tiles.reset(picture.width(), picture.height());
        drawRunLengthCodes(reinterpret_cast<const uchar *>(codes.constData()), codes.size(),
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
        // A deep copy, so the comparison below does not depend on what the reader does with its
        // own image when it decodes again.
        const QImage shown = reader.currentFrame().copy();
        // With a single frame each step is also the start of a new loop, so wrapped() has to hold
        // every time.
        for (int loop = 0; loop < 3; ++loop) {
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
        // The loop ends after the step that wraps, and that frame has been checked by then: the
        // first frame is looked at again as the loop shows it, not just as it was on opening.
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
        // Set before Open(), so that opening the clip starts it; the check after Open() relies on
        // this order.
        player.setAutoPlay(true);
        player.Open(folder.file(QStringLiteral("pausa.avi")));
        QVERIFY(player.isPlaying());
        // The spy is connected after opening and counts from there. Thirty frames at eight a
        // second take under four seconds, well inside the limit.
        QSignalSpy frames(&player, &AnimationControl::frameShown);
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 30,
                                 10000); // 24 frames at 8 a second: past the loop
        // Stopping and closing are kept apart: the clip is still open when it no longer plays, and
        // only Close() gives it up.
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
        // The clip is centred in the control: 10 + (40 - 24) / 2 = 18 across and 10 + (30 - 12) /
        // 2 = 19 down.
        player.setGeometry(10, 10, 40, 30); // the clip lands at 18, 19 in the window
        // Made after the player, so it lies above it among the window's children. It covers x from
        // 20 to 29 and y from 15 to 24, which hides a part of the clip and leaves the rest in
        // view.
        QWidget cover(&window);
        cover.setGeometry(20, 15, 10, 10);
        // Without it a plain child widget paints no background, and there would be no red pixels
        // to watch.
        cover.setAutoFillBackground(true);
        cover.setPalette(QPalette(Qt::red));
        cover.setVisible(covered);
        player.Open(folder.file(QStringLiteral("clip.avi")));
        window.show();
        // Playing starts only once the window is exposed, so that the first painting of the area
        // is not counted against the frames.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The watch is set up before the clip starts, so it sees the first frame. It is given the
        // covered rectangle and its red, as those pixels must not show the clip.
        ClipWatch watch(player, window, QRect(QPoint(18, 19), QSize(24, 12)),
                        covered ? cover.geometry() : QRect(), qRgb(255, 0, 0));
        player.setAutoPlay(true);
        QTRY_VERIFY_WITH_TIMEOUT(watch.framesShown >= 6, 5000); // four frames: past the loop
        player.setAutoPlay(false);
        QVERIFY2(watch.wrong.isEmpty(), qPrintable(watch.wrong.join(u", ")));
        QCOMPARE(watch.paintsSinceFirstFrame(), 0);
    }

    void badClipsFailToOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("says");
        // Most rows below are this one good clip with a single thing spoilt, so each failure comes
        // from the change its name gives.
        const QByteArray good = aviFile(movingSquare(QSize(20, 10)), AviEncoding::Rle8, 10);
        QByteArray mpeg4 = good;
        // In a bitmap header the compression comes just before the image size. The value 1,
        // run-length coding, followed by a size of 0 gives way to the code XVID, and the message
        // has to name it.
        mpeg4.replace(QByteArray("\x01\x00\x00\x00", 4) + QByteArray(4, '\0'),
                      "XVID" + QByteArray(4, '\0'));
        QByteArray huge = good;
        const qsizetype strf = huge.indexOf("strf");
        // The chunk's name and length take 8 bytes and the header's own size another 4, after
        // which comes the width.
        qToLittleEndian<qint32>(100000, huge.data() + strf + 8 + 4);
        QByteArray noFrames = good;
        // The chunks stay in place with their lengths, but are now named as sound of a second
        // stream, so the file is whole and has no picture in it.
        noFrames.replace("00dc", "01wb");
        QTest::newRow("empty") << QByteArray() << 321 << "not a RIFF AVI";
        QTest::newRow("not RIFF") << QByteArray("hello, world") << 321 << "not a RIFF AVI";
        QTest::newRow("RIFF but WAVE")
            << QByteArray("RIFF\x04\0\0\0WAVE", 12) << 321 << "not a RIFF AVI";
        // The name and length of the list stand in the 8 bytes before "movi"; cutting there
        // removes the whole list and leaves the headers complete.
        QTest::newRow("headers only") << good.left(good.indexOf("movi") - 8) << 321 << "no frames";
        QTest::newRow("no video frames") << noFrames << 321 << "no frames";
        QTest::newRow("unsupported compression") << mpeg4 << 321 << "XVID";
        QTest::newRow("huge frames") << huge << 321 << "100000";
    }
    void badClipsFailToOpen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        QFETCH(QString, says);
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("bad.avi"), bytes);
        AviReader reader;
        qint32 reported = 0;
        const QString description
            = pausaErrorOf([&] { reader.open(folder.file(QStringLiteral("bad.avi"))); }, &reported);
        QCOMPARE(reported, number);
        QVERIFY2(description.contains(says), qPrintable(description));
        // Besides the reason, the message must name the file, and a failed open must leave the
        // reader closed.
        QVERIFY(description.contains(folder.file(QStringLiteral("bad.avi"))));
        QVERIFY(!reader.isOpen());
    }

    void missingClipIsFileNotFound()
    {
        AviReader reader;
        qint32 number = 0;
        pausaErrorOf([&] { reader.open(QStringLiteral("/nonexistent/pausa.avi")); }, &number);
        QCOMPARE(number, 53);
    }

    void truncatedClipPlaysWhatItHas()
    {
        ProgramFolderFixture folder;
        const QList<QImage> frames = movingSquare(QSize(20, 10));
        const QByteArray whole = aviFile(frames, AviEncoding::Raw8, 10);
        // Cut in the middle of the third frame: two whole frames remain.
        const qsizetype third
            = whole.indexOf("00dc", whole.indexOf("00dc", whole.indexOf("00dc") + 1) + 1);
        // The cut keeps the third chunk's 8 bytes of name and length and 12 of its 200 bytes of
        // pixels.
        folder.write(QStringLiteral("cut.avi"), whole.left(third + 20));
        AviReader reader;
        reader.open(folder.file(QStringLiteral("cut.avi")));
        // Frame 0 was shown on opening, so the next is frame 1, and the one after it is frame 0
        // again: the cut frame is left out and the loop closes after two.
        QCOMPARE(reader.nextFrame().convertToFormat(QImage::Format_RGB32),
                 frames[1].convertToFormat(QImage::Format_RGB32));
        QCOMPARE(reader.nextFrame().convertToFormat(QImage::Format_RGB32),
                 frames[0].convertToFormat(QImage::Format_RGB32));
        QVERIFY(reader.wrapped());
    }

    void picturesOfEveryKindLoadAtTheirPixelSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bmp") << "a.bmp" << QSize(64, 40);
        QTest::newRow("jpg") << "b.jpg" << QSize(50, 30);
        QTest::newRow("gif") << "c.gif" << QSize(33, 21);
        QTest::newRow("ico") << "d.ico" << QSize(32, 32);
        QTest::newRow("wmf") << "e.wmf" << QSize(96, 48);
    }
    void picturesOfEveryKindLoadAtTheirPixelSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        ProgramFolderFixture folder;
        folder.addPicture(name, size);
        const Picture picture = LoadPicture(folder.file(name));
        QCOMPARE(picture.image.size(), size);
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
        // The sizes are in hundredths of a millimetre, 2540 to the inch. At 96 pixels an inch a
        // width of 64 pixels gives 64 * 2540 / 96 = 1693.3, rounded to 1693.
        QCOMPARE(picture.widthHimetric, qint32(std::lround(size.width() * 2540.0 / dpi)));
        QCOMPARE(picture.heightHimetric, qint32(std::lround(size.height() * 2540.0 / dpi)));
    }

    void metafileShapesAreFilled()
    {
        // A red square in the top-left quarter and a blue disc in the
        // bottom-right one, on green: a renderer that drops fills fails.
        ProgramFolderFixture folder;
        WmfWriter wmf(1000, 1000, 1000); // one inch: 96 pixels
        wmf.setColours(Qt::green, Qt::green);
        // The green ground covers the whole picture and has to be drawn first, as later shapes are
        // painted over earlier ones.
        wmf.rectangle(QRect(0, 0, 1000, 1000));
        wmf.setColours(Qt::red, Qt::red);
        wmf.rectangle(QRect(0, 0, 500, 500));
        wmf.setColours(Qt::blue, Qt::blue);
        wmf.ellipse(QRect(500, 500, 500, 500));
        folder.write(QStringLiteral("shapes.wmf"), wmf.file());
        const QImage image = LoadPicture(folder.file(QStringLiteral("shapes.wmf"))).image;
        QCOMPARE(image.size(), QSize(96, 96));
        // The inch of 96 pixels splits into halves of 48. The disc has its centre at (72, 72) and
        // a radius of 24; (52, 52) lies 20 off in both directions, about 28 from the centre, so it
        // is in the disc's quarter but still green.
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(72, 72), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(72, 20), QColor(Qt::green));
        QCOMPARE(image.pixelColor(52, 52), QColor(Qt::green)); // outside the disc
    }

    void badPicturesFail_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        WmfWriter zeroRecord(1000, 1000, 1000);
        // The record gives the file something to spoil: the placeable header takes 22 bytes and
        // the metafile header 18, so the next four are the first record's length. A length of zero
        // would keep a reader on the same record for good.
        zeroRecord.record(0x041B, {});
        QByteArray zeroSize = zeroRecord.file();
        qToLittleEndian<quint32>(0, zeroSize.data() + 22 + 18);
        QByteArray noInch = WmfWriter(1000, 1000, 1000).file();
        // The units per inch stand at byte 14 of the placeable header. They are a divisor when the
        // size in pixels is worked out, so zero has to be refused.
        qToLittleEndian<quint16>(0, noInch.data() + 14);
        // A 14-byte file header and a 40-byte picture header with no pixels after them. The bytes
        // 40 9c are 40000, low byte first, and 0x18 is 24 bits a pixel: some 4.8 billion bytes if
        // a loader reserved them on the header's word.
        QByteArray bigBmp("BM", 2);
        bigBmp += QByteArray(12, '\0');
        bigBmp += QByteArray("\x28\0\0\0\x40\x9c\0\0\x40\x9c\0\0\x01\0\x18\0", 16)
            + QByteArray(24, '\0');
        QTest::newRow("zero bytes") << "a.jpg" << QByteArray() << 481;
        QTest::newRow("random bytes")
            << "a.gif" << QByteArray("\x13\x37 not a picture at all") << 481;
        QTest::newRow("40000 x 40000 bmp") << "a.bmp" << bigBmp << 481;
        QTest::newRow("wmf without placeable header")
            << "a.wmf" << QByteArray("\x01\0\x09\0\0\x03", 6) << 481;
        QTest::newRow("wmf with zero units per inch") << "a.wmf" << noInch << 481;
        QTest::newRow("wmf record of size zero") << "a.wmf" << zeroSize << 481;
        // The record that closes a metafile is six bytes long, so dropping four leaves it
        // incomplete.
        QTest::newRow("wmf records past the end")
            << "a.wmf" << WmfWriter(1000, 1000, 1000).file().chopped(4) << 481;
    }
    void badPicturesFail()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        ProgramFolderFixture folder;
        folder.write(name, bytes);
        qint32 reported = 0;
        const QString description
            = pausaErrorOf([&] { LoadPicture(folder.file(name)); }, &reported);
        QCOMPARE(reported, number);
        QVERIFY2(description.contains(folder.file(name)), qPrintable(description));
    }

    void thingsThatAreNotPlainFilesFail()
    {
        ProgramFolderFixture folder;
        QDir(folder.path()).mkdir(QStringLiteral("x.bmp"));
        // Nobody writes to the pipe, so an ordinary open for reading would wait for ever, and
        // /dev/zero, linked below, has no end. Both must be turned down by what they are, before
        // anything is read.
        QVERIFY(::mkfifo(QFile::encodeName(folder.file(QStringLiteral("x.gif"))).constData(), 0600)
                == 0);
        QFile::link(QStringLiteral("/dev/zero"), folder.file(QStringLiteral("x.jpg")));
        qint32 number = 0;
        for (const char *name : { "x.bmp", "x.gif", "x.jpg" }) {
            pausaErrorOf([&] { LoadPicture(folder.file(QLatin1String(name))); }, &number);
            QCOMPARE(number, 75);
        }
        // A name with nothing behind it is told apart from one that leads to something other than
        // a plain file: 53 and not 75.
        pausaErrorOf([&] { LoadPicture(folder.file(QStringLiteral("gone.bmp"))); }, &number);
        QCOMPARE(number, 53);
    }

    void fileListMatchesSortsAndHides()
    {
        ProgramFolderFixture folder;
        // The names mix upper and lower case to test matching and order together. In plain
        // character order C.Wmf and X.BMP would come first; the expected list sorts them without
        // regard to case.
        for (const char *name :
             { "b.gif", "X.BMP", "a.jpg", ".hidden.bmp", "notes.txt", "C.Wmf", "d.ico" })
            folder.write(QLatin1String(name), "x");
        // A folder and a link to a device whose names fit the pattern: both must be left out, like
        // the hidden file, because the list holds plain files only.
        QDir(folder.path()).mkdir(QStringLiteral("folder.bmp"));
        QFile::link(QStringLiteral("/dev/zero"), folder.file(QStringLiteral("zero.jpg")));
        FileListBox list(nullptr);
        list.setPattern(QStringLiteral("*.bmp;*.ico;*.wmf;*.jpg;*.gif"));
        list.setPath(folder.path());
        QStringList names;
        for (qint16 i = 0; i < list.ListCount(); ++i)
            names << list.List(i);
        QCOMPARE(names, (QStringList{ "a.jpg", "b.gif", "C.Wmf", "d.ico", "X.BMP" }));
        // Five names have the indices 0 to 4; one below and one above give an empty string and no
        // error.
        QCOMPARE(list.List(-1), QString());
        QCOMPARE(list.List(5), QString());
        // A folder that does not exist is an error of its own, 76, and not an empty list.
        qint32 number = 0;
        pausaErrorOf([&] { list.setPath(folder.file(QStringLiteral("nowhere"))); }, &number);
        QCOMPARE(number, 76);
    }
};

QTEST_MAIN(TestMedia)
#include "tst_media.moc"

// Bad clips and bad cues in the program folder, through the rest window's
// real opening: a warning box (for the clip) or silence (for the cues), and
// the period runs on.

#include "animationcontrol.h"
#include "aviwriter.h"
#include "fixtures.h"
#include "frmpausa.h"
#include "hostile.h"
#include "timer.h"
#include "wavwriter.h"

#include <QTest>
#include <QtEndian>

namespace {

QList<QImage> frames(QSize size = QSize(24, 12))
{
    QList<QImage> list;
    for (int i = 0; i < 3; ++i)
        list << indexedFrame(size, i, 2 + i, QPoint(i * 3, 2));
    return list;
}

QByteArray clip(AviEncoding encoding = AviEncoding::Rle8)
{
    return aviFile(frames(), encoding, 25);
}

QByteArray patched(QByteArray bytes, const QByteArray &after, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + bytes.indexOf(after) + offset);
    return bytes;
}

// An RLE8 frame whose runs go past the line and past the frame.
QByteArray runawayRle()
{
    QByteArray bytes = clip();
    const qsizetype frame = bytes.indexOf("00dc") + 8;
    QByteArray runs;
    for (int i = 0; i < 40; ++i)
        runs += QByteArray("\xff\x03", 2); // 255 pixels on a 24-pixel line
    runs += QByteArray("\x00\x02\xff\xff", 4); // a move far past the frame
    runs += QByteArray("\x00\x05\x01\x02", 4); // a literal run cut short
    return bytes.replace(frame, runs.size(), runs);
}

// Palette indexes far beyond a two-colour palette.
QByteArray shortPalette()
{
    QByteArray bytes = clip(AviEncoding::Raw8);
    return patched(bytes, "strf", 8 + 32, 2);
}

// Puts the file (when given) into the program folder, opens the rest
// window, and says how long the opening took.
qint64 msToOpenWith(const ProgramFolderFixture &folder, const QString &name,
                    const QByteArray *bytes)
{
    if (bytes)
        folder.write(name, *bytes);
    QElapsedTimer clock;
    clock.start();
    frmPausa->Load();
    return clock.elapsed();
}

} // namespace

class TestRestHostile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetProgram(); }

    void clips_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("box"); // 0: the clip plays
        QTest::newRow("missing") << QByteArray() << false << 53;
        QTest::newRow("empty") << QByteArray() << true << 321;
        QTest::newRow("not RIFF") << noise(4000) << true << 321;
        QTest::newRow("RIFF but not AVI")
            << QByteArray("RIFF\x20\0\0\0WAVEfmt ") + noise(24) << true << 321;
        QTest::newRow("no frames") << clip().left(clip().indexOf("movi") + 4) << true << 321;
        QTest::newRow("frame chunks past the end")
            << clip().chopped(clip().size() - clip().indexOf("00dc") - 12) << true << 321;
        QTest::newRow("claims 2^31 frames")
            << patched(clip(), "avih", 8 + 16, 0x80000000u) << true << 0;
        QTest::newRow("claims 100000 x 100000")
            << patched(patched(clip(), "strf", 8 + 4, 100000), "strf", 8 + 8, 100000) << true
            << 321;
        QTest::newRow("RLE runs past the line and the frame") << runawayRle() << true << 0;
        QTest::newRow("palette indexes beyond the palette") << shortPalette() << true << 0;
        QTest::newRow("unsupported compression")
            << patched(clip(), "strf", 8 + 16, 0x44495658) << true << 321;
        QTest::newRow("random after the headers")
            << clip().left(clip().indexOf("movi") + 4) + noise(20000, 7) << true << 321;
    }
    void clips()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        QFETCH(int, box);
        ProgramFolderFixture folder;
        folder.addDefaultCues();
        BoxCatcher catcher;
        // Let the clip play a few frames: damage may lie in any of them.
        QVERIFY(msToOpenWith(folder, QStringLiteral("pausa.avi"), present ? &bytes : nullptr)
                < MaxAnswerMs);
        QTest::qWait(200);
        QVERIFY(withinMemoryBound());
        QCOMPARE(catcher.boxes.size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(catcher.boxes[0].title, QStringLiteral("Pausa"));
            QVERIFY2(catcher.boxes[0].text.startsWith(
                         QStringLiteral("Unexpected Runtime Error '%1':").arg(box)),
                     qPrintable(catcher.boxes[0].text));
        }
        QCOMPARE(frmPausa->aniMovement->isPlaying(), box == 0);
        QVERIFY(frmPausa->tmrCountdown->isRunning()); // the period runs either way
    }

    void cues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QByteArray absurd = wavFile(chime({ 440.0 }, 0.05, 22050), 22050);
        qToLittleEndian<quint32>(0x7ffffff0u, absurd.data() + absurd.indexOf("data") + 4);
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("garbage") << noise(3000) << true;
        QTest::newRow("absurd data size") << absurd << true;
    }
    void cues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        BoxCatcher catcher;
        QVERIFY(msToOpenWith(folder, QStringLiteral("startpau.wav"), present ? &bytes : nullptr)
                < MaxAnswerMs);
        QCOMPARE(catcher.boxes.size(), 0); // a cue never stops the period
        QVERIFY(frmPausa->tmrCountdown->isRunning());
        QVERIFY(frmPausa->aniMovement->isPlaying());
    }
};

QTEST_MAIN(TestRestHostile)
#include "tst_rest_hostile.moc"

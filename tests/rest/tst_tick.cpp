// The countdown tick: a whole period driven tick by tick, edited values,
// and the tick's failures.

#include "animationcontrol.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "frmpausa.h"
#include "soundcontrol.h"
#include "timer.h"
#include "twips.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

bool comicLoaded()
{
    // Loaded is enough: the window appears once its first picture has come.
    return frmComic->isLoaded();
}

} // namespace

// The slots call tmrCountdown_Timer() themselves, so a period of ten minutes runs in moments. Each
// slot begins with a freshly loaded rest window over a program folder of its own.
class TestTick : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder_;

private slots:
    // The folder must be filled before Load(), which takes its clip from there. The reset comes
    // first, so that windows and settings left from earlier cannot reach this test.
    void init()
    {
        resetProgram();
        folder_ = std::make_unique<ProgramFolderFixture>();
        folder_->addDefaultClip();
        folder_->addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        folder_->addPicture(QStringLiteral("b.gif"), QSize(50, 20));
        frmPausa->Load();
    }
    // The windows are unloaded while their folder still exists; only then is the folder given up.
    void cleanup()
    {
        resetProgram();
        folder_.reset();
    }

    void aWholeDefaultPeriod()
    {
        // The spy is made after Load() in init(), so it counts no command of the start cue, only
        // those given during the ticks.
        QSignalSpy cues(frmPausa->mciWakeup.data(), &SoundControl::commandDone);
        const QStringList expected{ "9 Minutes Remaining", "8 Minutes Remaining",
                                    "7 Minutes Remaining", "6 Minutes Remaining",
                                    "5 Minutes Remaining", "4 Minutes Remaining",
                                    "3 Minutes Remaining", "2 Minutes Remaining",
                                    "1 Minute Remaining",  "Pausa Is Over!" };
        frmPausa->Move(1500, 1500); // anywhere but the corner
        for (int tick = 1; tick <= 10; ++tick) {
            // The tick counts down before it compares or shows anything: from 10, tick 1 shows 9,
            // which is expected[0].
            frmPausa->tmrCountdown_Timer();
            QCOMPARE(buttonText(), expected[tick - 1]);
            // With the comic point at 3, tick 7 brings the count to 10 - 7 = 3 and opens the comic
            // window; tick 10 brings it to 0 and closes it.
            QCOMPARE(comicLoaded(), tick >= 7 && tick <= 9);
            // A minute ahead of the comic point its first picture is
            // decoded, so that the window opens with it at once; once a
            // step is over, the next.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(bool(frmComic->pictureAhead()), tick >= 6 && tick <= 9);
            // Waiting here makes the check at tick 7 independent of the decoder's speed: the comic
            // window must then find its picture ready and have no decoding under way.
            if (tick == 6)
                QTRY_VERIFY(frmComic->pictureAheadDecoded());
            if (tick == 7) {
                QVERIFY(frmComic->window()->isVisible());
                QVERIFY(!frmComic->pictureDecoding());
                QCOMPARE(frmPausa->window()->pos(), QPoint(0, 0));
                QCOMPARE(frmComic->owner(), &*frmPausa);
                QCOMPARE(frmComic->lngComicInterval, 30);
                // The interval is kept in seconds and the timer runs in milliseconds, so 30
                // becomes 30000.
                QCOMPARE(frmComic->tmrComic->Interval(), 30000);
                QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - a.bmp"));
            }
            QCOMPARE(frmPausa->tmrCountdown->isRunning(), tick < 10);
        }
        // The end: centred, clip stopped, end cue played.
        QVERIFY2(offCentre(*frmPausa).isEmpty(), qPrintable(offCentre(*frmPausa)));
        QVERIFY(!frmPausa->aniMovement->AutoPlay());
        QVERIFY(!frmPausa->aniMovement->isPlaying());
        // The end cue accounts for all three commands, so no tick before the last may have touched
        // the sound control.
        QCOMPARE(cues.size(), 3);
        QVERIFY(frmPausa->mciWakeup->FileName().endsWith(QStringLiteral("/endpau.wav")));
        QVERIFY(!frmComic->pictureAhead());
    }

    void editedValues_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<qint32>("comicPoint");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("comicOpensAt"); // 0: never
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("lastText");
        // 10 - 1 = 9 meets the comic point on the first tick.
        QTest::newRow("comic point 9 opens at once")
            << 10 << 9 << 1 << 1 << false << "9 Minutes Remaining";
        // The count is lowered before it is compared, so a point equal to the starting 10 is
        // already passed at tick 1, and the period ends at 0 as usual.
        QTest::newRow("comic point 10 never opens")
            << 10 << 10 << 10 << 0 << true << "Pausa Is Over!";
        // The comic point is looked at before the end. From 2 the count goes 1, 0, -1, -2: at 0
        // the comic opens instead of the period ending, and after that 0 does not come again.
        QTest::newRow("comic point 0 never ends")
            << 2 << 0 << 4 << 2 << false << "-2 Minutes Remaining";
        // The period ends at 0, one step before the count could reach -1.
        QTest::newRow("comic point -1 ends at 0") << 3 << -1 << 3 << 0 << true << "Pausa Is Over!";
        // The end is met at exactly 0, not below it: the first tick already gives -1, and the
        // second -2.
        QTest::newRow("count 0 never ends") << 0 << 3 << 2 << 0 << false << "-2 Minutes Remaining";
        QTest::newRow("count 1 ends next tick") << 1 << 3 << 1 << 0 << true << "Pausa Is Over!";
    }
    void editedValues()
    {
        QFETCH(qint32, count);
        QFETCH(qint32, comicPoint);
        QFETCH(int, ticks);
        QFETCH(int, comicOpensAt);
        QFETCH(bool, ends);
        QFETCH(QString, lastText);
        frmPausa->lngCountdown = count;
        frmPausa->lngShowComic = comicPoint;
        int opened = 0;
        for (int tick = 1; tick <= ticks; ++tick) {
            frmPausa->tmrCountdown_Timer();
            // Only the first tick that finds the window loaded is kept; 0 stands for a window that
            // did not open in the given ticks.
            if (comicLoaded() && opened == 0)
                opened = tick;
        }
        QCOMPARE(opened, comicOpensAt);
        QCOMPARE(frmPausa->tmrCountdown->isRunning(), !ends);
        QCOMPARE(buttonText(), lastText);
    }

    // One less than the smallest 32-bit number does not fit, so the tick fails with error 6 before
    // it changes the count or the button. Since the count stays where it was, the next tick fails
    // in the same way, and the timer runs on.
    void theSmallestCountOverflowsAtEveryTick()
    {
        frmPausa->lngCountdown = -2147483647 - 1;
        BoxCatcher catcher;
        // Each ignoreMessage() takes up one warning, so two ticks need two of them; the test fails
        // if either warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Pausa: error 6")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Pausa: error 6")));
        frmPausa->tmrCountdown_Timer();
        frmPausa->tmrCountdown_Timer();
        QCOMPARE(catcher.boxes.size(), 2);
        QCOMPARE(catcher.boxes[1].title, QStringLiteral("Pausa"));
        QVERIFY(catcher.boxes[1].text.startsWith(
            QStringLiteral("Unexpected Runtime Error '6':\r\n\r\nOverflow")));
        QCOMPARE(frmPausa->lngCountdown, -2147483647 - 1);
        // Setting lngCountdown does not touch the button, so it still has the text from the
        // opening.
        QCOMPARE(buttonText(), QStringLiteral("10 Minutes Remaining"));
        QVERIFY(frmPausa->tmrCountdown->isRunning());
    }

    void raisingTheCountMeetsTheComicPointAgain()
    {
        frmPausa->lngCountdown = 4;
        frmPausa->tmrCountdown_Timer(); // 3: opens
        QVERIFY(comicLoaded());
        // The pointer turns null if the window is destroyed, so the comparison below also shows
        // that the first window is still alive.
        QPointer<FormWindow> firstWindow = frmComic->window();
        frmPausa->Move(3000, 3000);
        frmPausa->lngCountdown = 4;
        frmPausa->lngComicInterval = 45;
        frmPausa->tmrCountdown_Timer(); // 3 again: an open comic window is not loaded anew
        QCOMPARE(frmComic->window(), firstWindow.data());
        // The open window is given the new number of seconds, but its timer keeps the 30000 ms set
        // when it was loaded. The 45 seconds reach the timer only at the next loading, further
        // down.
        QCOMPARE(frmComic->lngComicInterval, 45);
        QCOMPARE(frmComic->tmrComic->Interval(), 30000);
        QCOMPARE(frmPausa->window()->pos(), QPoint(0, 0));

        frmComic->window()->close();
        frmPausa->lngCountdown = 4;
        frmPausa->tmrCountdown_Timer(); // a closed one is loaded again
        QVERIFY(comicLoaded());
        QCOMPARE(frmComic->tmrComic->Interval(), 45000);
    }

    // The comic opens at 3 and the user closes it; the three ticks that follow go 2, 1, 0. The end
    // must cope with a comic window that is no longer loaded, without an error box.
    void theEndAfterTheUserClosedTheComicWindow()
    {
        BoxCatcher catcher;
        frmPausa->lngCountdown = 4;
        frmPausa->tmrCountdown_Timer();
        frmComic->window()->close();
        for (int i = 0; i < 3; ++i)
            frmPausa->tmrCountdown_Timer();
        QCOMPARE(buttonText(), QStringLiteral("Pausa Is Over!"));
        QCOMPARE(catcher.boxes.size(), 0);
    }
};

QTEST_MAIN(TestTick)
#include "tst_tick.moc"

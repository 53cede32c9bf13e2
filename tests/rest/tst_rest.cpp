// The rest window: its opening, its button text, its failures and its closing.

#include "animationcontrol.h"
#include "aviwriter.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmpausa.h"
#include "hostile.h"
#include "programinfo.h"
#include "soundcontrol.h"
#include "timer.h"
#include "wavwriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>

class TestRest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetProgram(); }

    void openingStartsThePeriod()
    {
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        folder.addDefaultCues();
        BoxCatcher catcher;
        frmPausa->Load();

        QCOMPARE(catcher.boxes.size(), 0);
        QCOMPARE(frmPausa->lngCountdown, 10);
        QCOMPARE(frmPausa->lngShowComic, 3);
        QCOMPARE(frmPausa->lngComicInterval, 30);
        QCOMPARE(frmPausa->Caption(), QStringLiteral("Pausa"));
        FormWindow *window = frmPausa->window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Pausa"));
        QVERIFY(!(window->windowFlags()
                  & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(window->minimumSize(), window->maximumSize()); // not resizable

        // Centred on the screen (no frame on this platform).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window->frameGeometry().center(), screen.center());

        // The button spans the inner width at the top edge, in bold Tahoma
        // 11.25 pt, its text whole; the clip lies below it, inside the
        // window, with even margins on either side.
        QPushButton *button = frmPausa->cmdMinutesRemaining;
        QCOMPARE(button->text(), QStringLiteral("10 Minutes Remaining"));
        QCOMPARE(button->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(button->width(), window->width());
        QVERIFY(button->height() >= button->fontMetrics().height());
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        QVERIFY(button->font().bold());
        QCOMPARE(button->font().pointSizeF(), 11.25);
        const QRect clip = frmPausa->aniMovement->geometry();
        QVERIFY(clip.top() > button->geometry().bottom());
        QVERIFY(window->rect().contains(clip));
        QVERIFY(std::abs(clip.left() - (window->width() - 1 - clip.right())) <= 1);

        QCOMPARE(frmPausa->tmrCountdown->Interval(), 60000);
        QVERIFY(frmPausa->tmrCountdown->Enabled());
        QVERIFY(frmPausa->tmrCountdown->isRunning());
        QVERIFY(frmPausa->aniMovement->AutoPlay());
        QVERIFY(frmPausa->aniMovement->isPlaying());
    }

    void theUsersClipAndCuesComeFirst()
    {
        // The user's clip is of frames 24 × 12; the program's is the default.
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        folder.addDefaultCues();
        UserFolderFixture user;
        QList<QImage> frames;
        for (int i = 0; i < 3; ++i)
            frames << indexedFrame(QSize(24, 12), i, 2 + i, QPoint(i * 3, 2));
        user.write(QStringLiteral("pausa.avi"), aviFile(frames, AviEncoding::Rle8, 25));
        user.write(QStringLiteral("startpau.wav"), wavFile(chime({ 660.0 }, 0.1, 22050), 22050));
        BoxCatcher catcher;
        frmPausa->Load();
        QCOMPARE(catcher.boxes.size(), 0);
        QCOMPARE(frmPausa->aniMovement->currentFrame().size(), QSize(24, 12));
        QCOMPARE(frmPausa->mciWakeup->FileName(), user.path() + QStringLiteral("/startpau.wav"));
        // The end cue the user has not got comes from the program folder.
        QCOMPARE(mediaFile(QStringLiteral("endpau.wav")),
                 folder.file(QStringLiteral("endpau.wav")));
    }

    void badMediaInTheFolder_data()
    {
        // One row for each thing the user may see: a box for a clip that
        // cannot be opened, a clip playing as far as it goes, and a silent
        // cue. The period runs in every case.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("box"); // the error number, 0 for none
        QTest::addColumn<bool>("clipPlays");
        QList<QImage> frames;
        for (int i = 0; i < 3; ++i)
            frames << indexedFrame(QSize(24, 12), i, 2 + i, QPoint(i * 3, 2));
        const QByteArray cutShort = aviFile(frames, AviEncoding::Rle8, 25).chopped(20);
        QTest::newRow("no clip") << "pausa.avi" << false << QByteArray() << 53 << false;
        QTest::newRow("a clip that is no clip")
            << "pausa.avi" << true << noise(4000) << 321 << false;
        QTest::newRow("a clip cut short") << "pausa.avi" << true << cutShort << 0 << true;
        QTest::newRow("no start cue") << "startpau.wav" << false << QByteArray() << 0 << true;
        QTest::newRow("a start cue that is no sound")
            << "startpau.wav" << true << noise(3000) << 0 << true;
    }
    void badMediaInTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(int, box);
        QFETCH(bool, clipPlays);
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        folder.addDefaultCues();
        QFile::remove(folder.file(name));
        if (present)
            folder.write(name, bytes);
        if (name.endsWith(QLatin1String(".wav")))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("cue not played: .*") + name));
        BoxCatcher catcher;
        QElapsedTimer clock;
        clock.start();
        frmPausa->Load();
        QVERIFY(clock.elapsed() < MaxAnswerMs);
        QTest::qWait(200); // a few frames: damage may lie in any of them
        QVERIFY(withinMemoryBound());
        QCOMPARE(catcher.boxes.size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(catcher.boxes[0].title, QStringLiteral("Pausa"));
            QVERIFY2(catcher.boxes[0].text.startsWith(
                         QStringLiteral("Unexpected Runtime Error '%1':").arg(box)),
                     qPrintable(catcher.boxes[0].text));
            QVERIFY(catcher.boxes[0].text.contains(name));
        }
        QCOMPARE(frmPausa->aniMovement->isPlaying(), clipPlays);
        QVERIFY(frmPausa->tmrCountdown->isRunning()); // the period runs either way
    }

    void remainingCaption_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("10") << 10 << "10 Minutes Remaining";
        QTest::newRow("2") << 2 << "2 Minutes Remaining";
        QTest::newRow("1") << 1 << "1 Minute Remaining";
        QTest::newRow("0") << 0 << "0 Minutes Remaining";
        QTest::newRow("-1") << -1 << "-1 Minutes Remaining";
        QTest::newRow("smallest") << qint32(-2147483647 - 1) << "-2147483648 Minutes Remaining";
    }
    void remainingCaption()
    {
        QFETCH(qint32, count);
        QFETCH(QString, text);
        frmPausa->lngCountdown = count;
        QCOMPARE(frmPausa->RemainingCaption(), text);
    }

    void closingClosesTheClipAndEndsTheProgram()
    {
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        int ended = 0;
        Form::setLastUnloadedHandler([&] { ++ended; });
        frmPausa->Load();
        QPointer<AnimationControl> clip = frmPausa->aniMovement;
        frmPausa->window()->close();
        QVERIFY(!frmPausa->isLoaded());
        QVERIFY(!clip->isOpen());
        QCOMPARE(ended, 1);
        Form::setLastUnloadedHandler({});
        // Every start begins with the defaults again.
        frmPausa->lngCountdown = 99;
        frmPausa->Load();
        QCOMPARE(frmPausa->lngCountdown, 10);
    }
};

QTEST_MAIN(TestRest)
#include "tst_rest.moc"

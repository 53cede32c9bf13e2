// The rest window: its opening, its button text, its failures and its closing.

#include "animationcontrol.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmpausa.h"
#include "timer.h"
#include "twips.h"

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
        QCOMPARE(window->size(), QSize(Twips::toPixelsX(3675), Twips::toPixelsY(2580)));
        QVERIFY(!(window->windowFlags()
                  & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(window->minimumSize(), window->maximumSize()); // not resizable

        // Centred on the screen (no frame on this platform).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window->frameGeometry().center(), screen.center());

        // The button spans the inner width at the top edge, in bold Tahoma 11.25 pt.
        QPushButton *button = frmPausa->cmdMinutesRemaining;
        QCOMPARE(button->text(), QStringLiteral("10 Minutes Remaining"));
        QCOMPARE(button->geometry(), QRect(0, 0, window->width(), Twips::toPixelsY(495)));
        QVERIFY(button->font().bold());
        QCOMPARE(button->font().pointSizeF(), 11.25);
        QCOMPARE(frmPausa->aniMovement->geometry(),
                 QRect(Twips::toPixelsX(60), Twips::toPixelsY(600), Twips::toPixelsX(3555),
                       Twips::toPixelsY(1935)));

        QCOMPARE(frmPausa->tmrCountdown->Interval(), 60000);
        QVERIFY(frmPausa->tmrCountdown->Enabled());
        QVERIFY(frmPausa->tmrCountdown->isRunning());
        QVERIFY(frmPausa->aniMovement->AutoPlay());
        QVERIFY(frmPausa->aniMovement->isPlaying());
    }

    void aMissingClipIsReportedAndThePeriodRuns()
    {
        ProgramFolderFixture folder;
        folder.addDefaultCues();
        BoxCatcher catcher;
        frmPausa->Load();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].title, QStringLiteral("Pausa"));
        QVERIFY(catcher.boxes[0].text.startsWith(
            QStringLiteral("Unexpected Runtime Error '53':\r\n\r\nFile not found")));
        QVERIFY(catcher.boxes[0].text.contains(QStringLiteral("pausa.avi")));
        QVERIFY(frmPausa->tmrCountdown->isRunning());
        QVERIFY(!frmPausa->aniMovement->isOpen());
    }

    void aMissingCueIsSilentAndThePeriodRuns()
    {
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        BoxCatcher catcher;
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("cue not played: .*startpau.wav: no such file")));
        frmPausa->Load();
        QCOMPARE(catcher.boxes.size(), 0);
        QVERIFY(frmPausa->tmrCountdown->isRunning());
        QVERIFY(frmPausa->aniMovement->isPlaying());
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

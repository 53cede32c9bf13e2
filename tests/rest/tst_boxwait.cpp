// The rest period keeps time while a warning box waits for an answer: the
// ticks go on behind it, the period ends on time, and once the box is
// answered the procedure that opened it brings nothing back.

#include "fixtures.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "frmdialog.h"
#include "frmpausa.h"
#include "textbox.h"
#include "timer.h"
#include "twips.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Whether any timer of the program's windows, unloaded ones included, still ticks.
bool anyComicTimerRunning()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<FormWindow *>(widget);
            window && &window->form() != &*frmPausa)
            for (Timer *timer : window->findChildren<Timer *>())
                if (timer->isRunning())
                    return true;
    return false;
}

} // namespace

class TestBoxWait : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetProgram(); }

    void thePeriodEndsWhileABoxWaits_data()
    {
        QTest::addColumn<QString>("openedBy");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("finalText");
        QTest::newRow("the comic window's loading, from the tick") << "loading"
                                                                   << "Comic - 0-empty.ico"
                                                                   << "Pausa Is Over!";
        QTest::newRow("the comic window's own tick") << "comic tick"
                                                     << "Comic - b-empty.ico"
                                                     << "Pausa Is Over!";
        // Closing the dialog afterwards writes the count of that moment.
        QTest::newRow("the options dialog's OK") << "OK"
                                                 << "Options"
                                                 << "0 Minutes Remaining";
    }
    void thePeriodEndsWhileABoxWaits()
    {
        QFETCH(QString, openedBy);
        QFETCH(QString, title);
        QFETCH(QString, finalText);

        ProgramFolderFixture folder;
        folder.addDefaultClip();
        if (openedBy == QLatin1String("loading"))
            folder.write(QStringLiteral("0-empty.ico"), {}); // sorts first
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        if (openedBy == QLatin1String("comic tick"))
            folder.write(QStringLiteral("b-empty.ico"), {});

        frmPausa->Load();
        frmPausa->lngCountdown = 4; // the next tick is the seventh: the comic point

        bool ended = false;
        bool endedCentred = false;
        bool comicGoneAtTheEnd = false;
        BoxCatcher catcher;
        catcher.whileOpen = [&] {
            // The ticks run behind the box at a test's pace: 50 ms a minute.
            // (Restarting a timer would also free it from a blocked dispatch,
            // so one that already runs at that pace is left alone.)
            if (frmPausa->tmrCountdown->Interval() != 50)
                frmPausa->tmrCountdown->setInterval(50);
            QTRY_COMPARE_WITH_TIMEOUT(buttonText(), QStringLiteral("Pausa Is Over!"), 5000);
            ended = true;
            endedCentred = offCentre(*frmPausa).isEmpty();
            comicGoneAtTheEnd = !frmComic->isLoaded() && !anyComicTimerRunning();
        };

        if (openedBy == QLatin1String("loading")) {
            // The box opens inside the tick of tmrCountdown's own dispatch.
            // Once the comic window is loaded, the minutes go at their own
            // pace again until the box is up: the picture is decoded in a
            // process of its own, which may take longer (under a sanitizer)
            // than the three ticks left at the test's pace.
            frmPausa->tmrCountdown->setInterval(50);
            QTRY_VERIFY_WITH_TIMEOUT(frmComic->isLoaded() || !catcher.boxes.isEmpty(), 5000);
            if (catcher.boxes.isEmpty())
                frmPausa->tmrCountdown->setInterval(60000);
            QTRY_VERIFY_WITH_TIMEOUT(!catcher.boxes.isEmpty(), 15000);
        } else if (openedBy == QLatin1String("comic tick")) {
            frmPausa->tmrCountdown_Timer();
            QVERIFY(frmComic->isLoaded());
            frmComic->tmrComic->setInterval(20); // fails the same way every 20 ms
            QTRY_VERIFY_WITH_TIMEOUT(!catcher.boxes.isEmpty(), 15000);
        } else {
            QTimer::singleShot(0, this, [] {
                frmDialog->txtRemaining->setText(QStringLiteral("letters"));
                frmDialog->cmdOK->click(); // fails, the box waits
                QVERIFY(frmDialog->isLoaded()); // a failed OK leaves the dialog open
                frmDialog->cmdCancel->click();
            });
            frmPausa->cmdMinutesRemaining_Click();
        }

        QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
        QVERIFY(endedCentred);
        QVERIFY(comicGoneAtTheEnd);

        // Answered: the earlier run finishes, and nothing comes back.
        QTest::qWait(200);
        QCOMPARE(catcher.boxes.size(), 1); // repeated failures did not pile up boxes
        QCOMPARE(catcher.boxes[0].title, title);
        QCOMPARE(buttonText(), finalText);
        QCOMPARE(frmPausa->lngCountdown, 0);
        QVERIFY(!frmPausa->tmrCountdown->isRunning());
        QVERIFY(!frmComic->isLoaded());
        QVERIFY(!anyComicTimerRunning());
        QVERIFY2(offCentre(*frmPausa).isEmpty(), qPrintable(offCentre(*frmPausa)));
        QCOMPARE(Form::loadedCount(), 1);
    }
};

QTEST_MAIN(TestBoxWait)
#include "tst_boxwait.moc"

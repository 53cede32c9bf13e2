// A break's announcement where no notification server shows actions: the
// heads-up window's words, its countdown, its end and the user's choice.
#include "announcement.h"
#include "formwindow.h"
#include "frmheadsup.h"
#include "timer.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Tests the heads-up window in two ways: by calling its tick handler directly, so that no real
// seconds need pass, and through Announcement::run, which returns only when the notice has ended.
// Both work on the one shared frmHeadsUp, whose fields must be set before Load, as the window's
// words are made from them.
class TestAnnounce : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set again before each test and each data row, since a test may change them on the shared
        // object, as the one without a postponement does.
        frmHeadsUp->lngSecondsLeft = 3;
        frmHeadsUp->lngPostponeMinutes = 5;
        frmHeadsUp->mayPostpone = true;
    }
    void cleanup()
    {
        // A failed check returns from its test at once and can leave the window loaded; this runs
        // all the same.
        frmHeadsUp->Unload();
        Form::destroyRetiredWindows();
    }

    void countsTheSecondsDownAndEndsWithoutAnAnswer()
    {
        frmHeadsUp->Load();
        QVERIFY(frmHeadsUp->window()->isVisible());
        QCOMPARE(frmHeadsUp->lblNotice->text(), QStringLiteral("Your break begins in 3 seconds."));
        QCOMPARE(frmHeadsUp->cmdPostpone->text(), QStringLiteral("Postpone 5 Minutes"));
        QCOMPARE(frmHeadsUp->cmdSkip->text(), QStringLiteral("Skip This Break"));
        QVERIFY(frmHeadsUp->tmrNotice->Enabled());
        QCOMPARE(frmHeadsUp->tmrNotice->Interval(), 1000);
        // Called by hand: 3 becomes 2, then 1, and the third call unloads the window.
        frmHeadsUp->tmrNotice_Timer();
        QCOMPARE(frmHeadsUp->lblNotice->text(), QStringLiteral("Your break begins in 2 seconds."));
        frmHeadsUp->tmrNotice_Timer();
        QCOMPARE(frmHeadsUp->lblNotice->text(), QStringLiteral("Your break begins in 1 second."));
        frmHeadsUp->tmrNotice_Timer();
        QVERIFY(!frmHeadsUp->isLoaded());
        QCOMPARE(frmHeadsUp->answer, FrmHeadsUp::Answer::None);
    }

    void theLastPostponementOffersSkipOnly()
    {
        frmHeadsUp->mayPostpone = false;
        frmHeadsUp->Load();
        QVERIFY(!frmHeadsUp->cmdPostpone->isVisible());
        QVERIFY(frmHeadsUp->cmdSkip->isVisible());
        QVERIFY(frmHeadsUp->lblNotice->text().endsWith(
            QStringLiteral("This break can be put off no more.")));
    }

    void aChoiceEndsTheNotice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Announcement::Choice>("choice");
        QTest::newRow("postpone") << "cmdPostpone" << Announcement::Choice::Postpone;
        QTest::newRow("skip") << "cmdSkip" << Announcement::Choice::Skip;
        // An empty name matches neither branch of the timer below, so the notice runs out.
        QTest::newRow("nothing") << "" << Announcement::Choice::BreakComes;
        // As a notification dismissed: the break comes as announced.
        QTest::newRow("closed") << "close" << Announcement::Choice::BreakComes;
    }
    void aChoiceEndsTheNotice()
    {
        // No session bus here: the heads-up window stands in.
        QFETCH(QString, button);
        QFETCH(Announcement::Choice, choice);
        // Set before run, which does not return until the notice is over; the shot fires inside
        // it.
        QTimer::singleShot(300, [&] {
            if (button == QLatin1String("close") && frmHeadsUp->isLoaded())
                frmHeadsUp->window()->close();
            else if (!button.isEmpty() && frmHeadsUp->isLoaded())
                frmHeadsUp->window()->findChild<QPushButton *>(button)->click();
        });
        QElapsedTimer took;
        took.start();
        // The notice lasts two seconds and the click comes at 300 ms, so 1500 ms parts a notice
        // cut short from one that ran out.
        QCOMPARE(Announcement::run({ 2, 5, true }), choice);
        // A choice ends the notice at once; none, at its end.
        if (choice == Announcement::Choice::BreakComes)
            QVERIFY(took.elapsed() >= 1500);
        else
            QVERIFY(took.elapsed() < 1500);
        QVERIFY(!frmHeadsUp->isLoaded());
    }

    void itLeavesTheKeyboardWithWhoeverHasIt()
    {
        // The flag is program-wide, so it covers Load alone and is taken back before the check can
        // return.
        Form::setLeavingTheKeyboard(true);
        frmHeadsUp->Load();
        Form::setLeavingTheKeyboard(false);
        QVERIFY(frmHeadsUp->window()->testAttribute(Qt::WA_ShowWithoutActivating));
    }
};

QTEST_MAIN(TestAnnounce)
#include "tst_announce.moc"

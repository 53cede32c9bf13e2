// The short break's window: what it says, its countdown through its tick
// handler, its end by itself and its end early, and what a screen reader
// is given.

#include "fixtures.h"
#include "formwindow.h"
#include "frmshort.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestShort : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetProgram(); }

    void itSaysWhatToDoAndCountsDown()
    {
        frmShort->lngSecondsLeft = 20;
        frmShort->Load();
        QVERIFY(frmShort->isLoaded());
        QCOMPARE(frmShort->window()->windowTitle(), QStringLiteral("Short Break"));
        QCOMPARE(frmShort->lblLook->text(), QStringLiteral("Look at something far away"));
        QCOMPARE(frmShort->lblSeconds->text(), QStringLiteral("20 seconds left"));
        QVERIFY(frmShort->window()->isVisible());
        for (int tick = 0; tick < 18; ++tick)
            frmShort->tmrSeconds_Timer();
        QCOMPARE(frmShort->lblSeconds->text(), QStringLiteral("2 seconds left"));
        frmShort->tmrSeconds_Timer();
        QCOMPARE(frmShort->lblSeconds->text(), QStringLiteral("1 second left"));
        QVERIFY(!frmShort->periodOver);
        // Its last second over, it closes by itself.
        frmShort->tmrSeconds_Timer();
        QVERIFY(!frmShort->isLoaded());
        QVERIFY(frmShort->periodOver);
    }

    void escapeEndsItEarly()
    {
        frmShort->lngSecondsLeft = 20;
        frmShort->Load();
        frmShort->tmrSeconds_Timer();
        QTest::keyClick(frmShort->window(), Qt::Key_Escape);
        QVERIFY(!frmShort->isLoaded());
        QVERIFY(!frmShort->periodOver);
    }

    // An alert: spoken once as it appears, what to do and for how long.
    void aScreenReaderHearsItOnce()
    {
        frmShort->lngSecondsLeft = 20;
        frmShort->Load();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(frmShort->window());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::AlertMessage);
        QCOMPARE(window->text(QAccessible::Description),
                 QStringLiteral("Look at something far away. 20 seconds left"));
        QCOMPARE(frmShort->cmdEnd->text(), QStringLiteral("&End Now"));
    }
};

QTEST_MAIN(TestShort)
#include "tst_short.moc"

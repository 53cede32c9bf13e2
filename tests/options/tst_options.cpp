// The options dialog: opening, keys, OK and Cancel, and its interplay with
// the running period.

#include "fixtures.h"
#include "formwindow.h"
#include "frmdialog.h"
#include "frmpausa.h"
#include "textbox.h"
#include "timer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Runs `whileOpen` once the dialog is up, from inside its modal loop.
void openDialog(const std::function<void()> &whileOpen)
{
    // Queued before the click below, because that click does not return while the dialog is open.
    // The zero timer fires in the first event loop to run, which is then the dialog's own.
    QTimer::singleShot(0, [whileOpen] {
        // The timer can fire before the window is shown, so this goes on handling events until it
        // is; the steps may then use the controls at once.
        QTRY_VERIFY(frmDialog->isLoaded() && frmDialog->window()->isVisible());
        whileOpen();
        // Whatever the steps did, never leave the test hanging on the dialog.
        if (frmDialog->isLoaded())
            frmDialog->Unload();
    });
    // Returns once the dialog has gone, so whatever follows openDialog in a test sees what the
    // dialog left behind.
    frmPausa->cmdMinutesRemaining->click();
}

// Replaces a box's text by keys, as a user would: with everything selected, the first key
// overwrites the old text. An empty text sends no key and would leave the selection standing, so
// Delete removes it.
void typeInto(TextBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text.isEmpty() ? QString() : text);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
}

} // namespace

// Each test, and each row of a test with data, starts from a fresh program folder and a newly
// loaded frmPausa holding 10, 3 and 30. Most open the dialog through openDialog, act on it in the
// lambda, and check frmPausa's fields once the dialog has gone. A failed check in a lambda leaves
// only that lambda, so the checks after it still run.
class TestOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder_;

private slots:
    void init()
    {
        folder_ = std::make_unique<ProgramFolderFixture>();
        folder_->addDefaultClip();
        frmPausa->Load();
    }
    void cleanup()
    {
        // The program is reset while its folder still exists; the folder goes last. Qt Test runs
        // cleanup after a failed test too, so nothing is carried into the next one.
        resetProgram();
        folder_.reset();
    }

    void keysOnTheFocusedButtonOpenTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        // Qt tells the two keys apart: Key_Return is the main keyboard's, Key_Enter the keypad's.
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    }
    // Does without openDialog, which clicks the button itself; here the key has to do the opening.
    void keysOnTheFocusedButtonOpenTheDialog()
    {
        QFETCH(int, key);
        QPushButton *button = frmPausa->cmdMinutesRemaining;
        frmPausa->window()->activateWindow();
        button->setFocus();
        // Focus comes only once the window is active, which may take a few events. Before that,
        // focusWidget() below could be null or another widget.
        QTRY_VERIFY(button->hasFocus());
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(frmDialog->isLoaded() && frmDialog->window()->isVisible());
            opened = true;
            frmDialog->cmdCancel->click();
        });
        // A key event to the widget with the focus, as the application delivers it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Covers a dialog that opens only after the key click has returned. The lambda holds
        // `opened` by reference, so the test must not end before it has run.
        QTRY_VERIFY(opened);
        QVERIFY(!frmDialog->isLoaded());
        QCOMPARE(buttonText(), QStringLiteral("10 Minutes Remaining"));
    }

    void openingShowsTheValuesWithTheMinutesSelected()
    {
        // Set at the very end of the steps: a check that fails in the lambda returns early and
        // leaves this false, as does a lambda that never ran.
        bool checked = false;
        openDialog([&] {
            FormWindow *dialog = frmDialog->window();
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
            QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
            QCOMPARE(frmDialog->owner(), &*frmPausa);
            QCOMPARE(frmDialog->txtRemaining->text(), QStringLiteral("10"));
            QCOMPARE(frmDialog->txtShow->text(), QStringLiteral("3"));
            QCOMPARE(frmDialog->txtComicInterval->text(), QStringLiteral("30"));
            QTRY_COMPARE(QApplication::focusWidget(), frmDialog->txtRemaining.data());
            QCOMPARE(frmDialog->txtRemaining->selectedText(), QStringLiteral("10"));
            // Every control lies inside the dialog and clear of the others
            // (a label may reach under its own box), and each label's words
            // end before its box begins.
            const QList<QWidget *> controls{
                frmDialog->lblRemaining, frmDialog->txtRemaining,     frmDialog->lblShow,
                frmDialog->txtShow,      frmDialog->lblComicInterval, frmDialog->txtComicInterval,
                frmDialog->cmdOK,        frmDialog->cmdCancel
            };
            // geometry() is in the parent's coordinates and rect() in the dialog's own, so the two
            // compare rightly only for direct children of the dialog.
            for (QWidget *control : controls) {
                QVERIFY2(dialog->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
                for (QWidget *other : controls) {
                    const auto *label = qobject_cast<QLabel *>(control);
                    const auto *otherLabel = qobject_cast<QLabel *>(other);
                    // Each pair comes up twice, once in either order, so the label may be
                    // `control` or `other` and both cases are let through. The casts give null for
                    // anything but a label, hence the guards.
                    if (control == other || (label && label->buddy() == other)
                        || (otherLabel && otherLabel->buddy() == control))
                        continue;
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(control->objectName() + u' ' + other->objectName()));
                }
            }
            for (QLabel *label :
                 { frmDialog->lblRemaining, frmDialog->lblShow, frmDialog->lblComicInterval }) {
                // The ampersand marks the shortcut letter and is not drawn, so it is left out of
                // the width. text() returns a copy, and the label keeps its own. A label at 10
                // with words 80 wide ends at 90, so its box must begin at 91 or later.
                const int wordsEnd = label->x()
                    + label->fontMetrics().horizontalAdvance(label->text().remove(u'&'));
                QVERIFY2(wordsEnd < label->buddy()->x(), qPrintable(label->objectName()));
            }
            // Nothing is cleared first: the 5 replaces the 10 only because the 10 is selected.
            // Without the selection the box would hold both.
            QTest::keyClicks(frmDialog->txtRemaining, QStringLiteral("5"));
            QCOMPARE(frmDialog->txtRemaining->text(), QStringLiteral("5"));
            checked = true;
        });
        QVERIFY(checked);
    }

    // `stored` says whether the 12 put in the minutes reaches frmPausa. It is false for the rows
    // that only move the focus, since openDialog then unloads the dialog without OK.
    void keys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focusAfter"); // object name; "closed" when the dialog went
        QTest::addColumn<bool>("stored");
        QTest::newRow("Enter in minutes is OK")
            << "txtRemaining" << int(Qt::Key_Return) << 0 << "closed" << true;
        QTest::newRow("Enter in comic point is OK")
            << "txtShow" << int(Qt::Key_Return) << 0 << "closed" << true;
        QTest::newRow("Enter in interval is OK")
            << "txtComicInterval" << int(Qt::Key_Enter) << 0 << "closed" << true;
        QTest::newRow("Escape is Cancel")
            << "txtShow" << int(Qt::Key_Escape) << 0 << "closed" << false;
        QTest::newRow("Tab to comic point")
            << "txtRemaining" << int(Qt::Key_Tab) << 0 << "txtShow" << false;
        QTest::newRow("Tab to interval")
            << "txtShow" << int(Qt::Key_Tab) << 0 << "txtComicInterval" << false;
        QTest::newRow("Tab to OK")
            << "txtComicInterval" << int(Qt::Key_Tab) << 0 << "cmdOK" << false;
        QTest::newRow("Tab to Cancel") << "cmdOK" << int(Qt::Key_Tab) << 0 << "cmdCancel" << false;
        QTest::newRow("Tab to Breaks")
            << "cmdCancel" << int(Qt::Key_Tab) << 0 << "cmdBreaks" << false;
        QTest::newRow("Tab back round")
            << "cmdBreaks" << int(Qt::Key_Tab) << 0 << "txtRemaining" << false;
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held, so the row
        // gives both. From the first control it wraps round to the last.
        QTest::newRow("Shift+Tab back") << "txtRemaining" << int(Qt::Key_Backtab)
                                        << int(Qt::ShiftModifier) << "cmdBreaks" << false;
        QTest::newRow("Alt+S") << "txtRemaining" << int(Qt::Key_S) << int(Qt::AltModifier)
                               << "txtShow" << false;
        QTest::newRow("Alt+C") << "txtRemaining" << int(Qt::Key_C) << int(Qt::AltModifier)
                               << "txtComicInterval" << false;
        QTest::newRow("Alt+R") << "txtComicInterval" << int(Qt::Key_R) << int(Qt::AltModifier)
                               << "txtRemaining" << false;
    }
    void keys()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focusAfter);
        QFETCH(bool, stored);
        openDialog([&] {
            // Differs from the 10 the period starts with, so the count at the end tells whether
            // the box was stored.
            frmDialog->txtRemaining->setText(QStringLiteral("12"));
            auto *from = frmDialog->window()->findChild<QWidget *>(start);
            from->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), from);
            QTest::keyClick(from, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            if (focusAfter == QLatin1String("closed")) {
                // Checked without waiting: the key must have closed the dialog by the time
                // keyClick returns.
                QVERIFY(!frmDialog->isLoaded());
                return;
            }
            auto *to
                = qobject_cast<QWidget *>(frmDialog->window()->findChild<QWidget *>(focusAfter));
            QTRY_COMPARE(QApplication::focusWidget(), to);
            // Buttons have no text to select; for them the cast gives null and the check is
            // skipped.
            if (auto *box = qobject_cast<TextBox *>(to))
                QCOMPARE(box->selectedText(), box->text()); // the whole text, ready to be replaced
        });
        QCOMPARE(frmPausa->lngCountdown, stored ? 12 : 10);
    }

    // Breaks… starts the Breaks window as a program of its own, from the
    // program folder; the dialog and the period stay as they are.
    void breaksOpensTheBreaksWindow()
    {
        // A shell script takes the program's place and writes its arguments to a file named
        // "started" beside itself. echo ends the line, hence the newline in the text compared
        // below.
        folder_->write(QStringLiteral("pausa"),
                       "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started\"\n");
        // setPermissions replaces the whole set, so reading and writing are named again beside the
        // execute right the script needs to be started.
        QFile::setPermissions(folder_->file(QStringLiteral("pausa")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        openDialog([&] {
            frmDialog->cmdBreaks->setFocus();
            QTest::keyClick(frmDialog->cmdBreaks, Qt::Key_Space);
            // The script runs as a separate process, at its own pace, so its file is waited for.
            QTRY_VERIFY(QFile::exists(folder_->file(QStringLiteral("started"))));
            QVERIFY(frmDialog->isLoaded());
        });
        QFile started(folder_->file(QStringLiteral("started")));
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(started.readAll(), QByteArray("--breaks\n"));
        QVERIFY(frmPausa->tmrCountdown->Enabled());
    }

    // `values` are the minutes, comic point and interval after OK, which stores them in that order
    // and stops at the first it cannot take. With "7", "x", "20" the 7 is stored, the x gives
    // error 13, and the other two stay 3 and 30. An errorNumber of 0 means no box is expected.
    void okStoresOneAfterTheOther_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<qint32>>("values");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("errorNumber");
        QTest::newRow("15, 5, 20")
            << QStringList{ "15", "5", "20" } << QList<qint32>{ 15, 5, 20 } << true << 0;
        // The least qint32 is written as a subtraction because 2147483648 does not fit an int:
        // with a minus before it, the literal would be of a wider type and would not narrow within
        // the braces.
        QTest::newRow("extremes") << QStringList{ "2147483647", "-2147483648", "0" }
                                  << QList<qint32>{ 2147483647, -2147483647 - 1, 0 } << true << 0;
        QTest::newRow("empty minutes")
            << QStringList{ "", "5", "20" } << QList<qint32>{ 10, 3, 30 } << false << 13;
        QTest::newRow("letters in minutes")
            << QStringList{ "abc", "5", "20" } << QList<qint32>{ 10, 3, 30 } << false << 13;
        QTest::newRow("letters in comic point")
            << QStringList{ "7", "x", "20" } << QList<qint32>{ 7, 3, 30 } << false << 13;
        // One more than the largest qint32, so it is a number but overflows: error 6, where text
        // that is no number gives 13.
        QTest::newRow("interval too large")
            << QStringList{ "7", "2", "2147483648" } << QList<qint32>{ 7, 2, 30 } << false << 6;
    }
    void okStoresOneAfterTheOther()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<qint32>, values);
        QFETCH(bool, closes);
        QFETCH(int, errorNumber);
        BoxCatcher catcher;
        // Only for rows that expect an error: Qt Test fails a test whose ignored message never
        // arrives.
        if (errorNumber)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Options: error")));
        openDialog([&] {
            typeInto(frmDialog->txtRemaining, typed[0]);
            typeInto(frmDialog->txtShow, typed[1]);
            typeInto(frmDialog->txtComicInterval, typed[2]);
            frmDialog->cmdOK->click();
            QCOMPARE(!frmDialog->isLoaded(), closes);
            if (!closes) {
                QCOMPARE(frmDialog->txtRemaining->text(),
                         typed[0]); // the boxes keep what was typed
                frmDialog->cmdCancel->click(); // stores nothing more, takes nothing back
            }
        });
        QCOMPARE(frmPausa->lngCountdown, values[0]);
        QCOMPARE(frmPausa->lngShowComic, values[1]);
        QCOMPARE(frmPausa->lngComicInterval, values[2]);
        // Compared with the form's own caption, since the minutes differ from row to row.
        QCOMPARE(buttonText(), frmPausa->RemainingCaption());
        QCOMPARE(catcher.boxes.size(), errorNumber ? 1 : 0);
        // The size check above has returned if there is no box, so index 0 exists here. Only the
        // start of the text is compared; for 13 it is "Unexpected Runtime Error '13':" and an
        // empty line.
        if (errorNumber) {
            QCOMPARE(catcher.boxes[0].title, QStringLiteral("Options"));
            QVERIFY(catcher.boxes[0].text.startsWith(
                QStringLiteral("Unexpected Runtime Error '%1':\r\n\r\n").arg(errorNumber)));
        }
    }

    void cancelAndClosingStoreNothing_data()
    {
        QTest::addColumn<bool>("byWindowSystem");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndClosingStoreNothing()
    {
        QFETCH(bool, byWindowSystem);
        openDialog([&] {
            typeInto(frmDialog->txtRemaining, QStringLiteral("42"));
            // Closes the window itself, without going through a button of the dialog.
            if (byWindowSystem)
                frmDialog->window()->close();
            else
                frmDialog->cmdCancel->click();
            QVERIFY(!frmDialog->isLoaded());
        });
        QCOMPARE(frmPausa->lngCountdown, 10);
        QCOMPARE(buttonText(), QStringLiteral("10 Minutes Remaining"));
        // Opened afresh, the dialog shows the period's 10 and not the 42 typed before.
        openDialog([&] { QCOMPARE(frmDialog->txtRemaining->text(), QStringLiteral("10")); });
    }

    void ticksGoOnWhileTheDialogIsOpen()
    {
        openDialog([&] {
            // Called directly, the handler gives exactly one tick, with no waiting for the timer.
            frmPausa->tmrCountdown_Timer(); // a tick behind the dialog
            QCOMPARE(frmPausa->lngCountdown, 9);
            // The box still holds the 10 it was opened with, and OK writes that over the 9.
            frmDialog->cmdOK->click(); // unedited: the count goes back
        });
        QCOMPARE(frmPausa->lngCountdown, 10);
        QCOMPARE(buttonText(), QStringLiteral("10 Minutes Remaining"));
    }

    void thePeriodEndingBehindTheDialog()
    {
        // One minute left, so a single tick brings the count to 0 and ends the period.
        frmPausa->lngCountdown = 1;
        openDialog([&] {
            frmPausa->tmrCountdown_Timer();
            QCOMPARE(buttonText(), QStringLiteral("Pausa Is Over!"));
            frmDialog->cmdCancel->click();
        });
        // Once the dialog closes, the caption is the count's again, here 0, and no longer the
        // message shown while it was open.
        QCOMPARE(buttonText(), QStringLiteral("0 Minutes Remaining"));
        QVERIFY(!frmPausa->tmrCountdown->isRunning());
    }
};

// Supplies a main that makes the QApplication these widgets need. The moc file is included below
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"

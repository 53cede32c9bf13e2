// The program frame: number texts, the error report, the settings store,
// twips, timers and the windows' load/show/unload lifetime.

#include "drawings.h"
#include "errorpath.h"
#include "filelistbox.h"
#include "fixtures.h"
#include "form.h"
#include "formwindow.h"
#include "numbertext.h"
#include "programicon.h"
#include "programinfo.h"
#include "settingsstore.h"
#include "timer.h"
#include "twips.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace {

// A window with a button, an owned window and a record of its events.
class TestForm : public Form
{
    Q_OBJECT
public:
    explicit TestForm(const QString &caption = QStringLiteral("Test"))
        : Form(FormDesign{ caption, 3000, 1500, true, true })
    { }
    int loads = 0;
    int unloads = 0;
    qint32 lngValue = 0;
    // Set this before Load to make Form_Load raise error 13 between its two recorded steps.
    bool failInLoad = false;
    QStringList stepsRun;
    QPointer<QPushButton> cmdGo;
    // A QPointer turns null when the timer is destroyed, so a test can watch for that moment. It
    // does not keep the timer alive.
    QPointer<Timer> tmrTick;

    void Form_Load() override
    {
        // An error raised in here leaves the lambda at once, so "second" is not recorded.
        // withErrorPath reports the error and Form_Load returns normally, which is why the window
        // still counts as loaded.
        withErrorPath(*this, [&] {
            ++loads;
            stepsRun << QStringLiteral("first");
            if (failInLoad)
                raiseError(ErrorNumber::TypeMismatch, QStringLiteral("on purpose"));
            stepsRun << QStringLiteral("second");
        });
    }
    void Form_Unload() override { ++unloads; }

protected:
    // Both controls are children of the window and are destroyed with it. The timer gets an
    // interval of 10 ms, short enough for the tests to count several ticks in a fraction of a
    // second.
    void createControls(FormWindow &window) override
    {
        cmdGo = new QPushButton(QStringLiteral("Go"), &window);
        tmrTick = new Timer(&window, 10);
    }
};

} // namespace

// These tests share state across the process: the environment, the settings files and the count of
// loaded windows. closingTheOwnerClosesOwnedWindows expects that count to be exactly 2, so a test
// that loads a form should unload it before it ends.
class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    // The window icon is read from plain pixels the build writes: they are
    // the stopwatch drawn at each size, and bytes that are not such pixels
    // give no image.
    void theIconIsTheStopwatchAtEachSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }
    void theIconIsTheStopwatchAtEachSize()
    {
        QFETCH(int, size);
        // PAUSA_ICON_DIR has to be defined as a quoted string, because the compiler joins it to
        // the literal after it. For size 16 the file name becomes pausa-16.argb.
        QFile file(QStringLiteral(PAUSA_ICON_DIR "/pausa-%1.argb").arg(size));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QImage icon = iconImage(file.readAll());
        // Image equality takes the pixel format into account, so the drawing is brought to ARGB32
        // before it is compared.
        QCOMPARE(icon, Drawings::stopwatchIcon(size).convertToFormat(QImage::Format_ARGB32));
    }
    void iconBytesThatAreNoIcon_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The length is passed because the literal holds zero bytes, at the first of which the
        // text would otherwise end. One by two pixels at four bytes each need 8 bytes more, so the
        // rows that add 7 and 9 fall on either side of the right size.
        const QByteArray oneByTwo("\x01\0\0\0\x02\0\0\0", 8);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no pixels") << oneByTwo;
        QTest::newRow("one pixel short") << oneByTwo + QByteArray(7, '\xff');
        QTest::newRow("one byte over") << oneByTwo + QByteArray(9, '\xff');
        QTest::newRow("zero wide") << QByteArray(8, '\0');
        // A height this large is -1 as a signed 32-bit number, and multiplied by four bytes it no
        // longer fits 32 bits. The size check has to hold without wrapping around.
        QTest::newRow("4 294 967 295 high")
            << QByteArray("\x01\0\0\0\xff\xff\xff\xff", 8) + QByteArray(8, '\xff');
    }
    void iconBytesThatAreNoIcon()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(iconImage(bytes).isNull());
    }

    void decimalTextOfNumbers_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("negative") << -42 << "-42";
        QTest::newRow("no grouping") << 1234567 << "1234567";
        QTest::newRow("largest") << qint32(2147483647) << "2147483647";
        // Written as a subtraction because 2147483648 does not fit a 32-bit int, and the minus
        // sign is applied only after the literal is read.
        QTest::newRow("smallest") << qint32(-2147483647 - 1) << "-2147483648";
    }
    void decimalTextOfNumbers()
    {
        QFETCH(qint32, value);
        QFETCH(QString, text);
        QCOMPARE(decimalText(value), text);
    }

    void integerOfText_data()
    {
        QTest::addColumn<QString>("text");
        // Otherwise the PausaError number expected: 13 for text that is no whole number, 6 for a
        // number outside 32 bits. The value column is not looked at in those rows.
        QTest::addColumn<int>("error"); // 0: converts
        QTest::addColumn<qint32>("value");
        QTest::newRow("plain") << "15" << 0 << 15;
        QTest::newRow("negative") << "-7" << 0 << -7;
        QTest::newRow("plus sign") << "+3" << 0 << 3;
        QTest::newRow("blanks around") << "  7 \t" << 0 << 7;
        QTest::newRow("leading zeros") << "007" << 0 << 7;
        QTest::newRow("largest") << "2147483647" << 0 << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << 0 << qint32(-2147483647 - 1);
        QTest::newRow("empty") << "" << 13 << 0;
        QTest::newRow("only blanks") << "   " << 13 << 0;
        QTest::newRow("only a sign") << "-" << 13 << 0;
        QTest::newRow("letters") << "abc" << 13 << 0;
        QTest::newRow("fraction") << "3.5" << 13 << 0;
        QTest::newRow("exponent") << "1e3" << 13 << 0;
        QTest::newRow("hexadecimal") << "0x10" << 13 << 0;
        QTest::newRow("grouped") << "1,000" << 13 << 0;
        QTest::newRow("blank inside") << "1 0" << 13 << 0;
        QTest::newRow("two signs") << "--1" << 13 << 0;
        QTest::newRow("one too large") << "2147483648" << 6 << 0;
        QTest::newRow("one too small") << "-2147483649" << 6 << 0;
        // Far too many digits are an overflow, yet one letter after them makes the whole text a
        // type mismatch, as the next row shows. A conversion that stopped at the first overflowing
        // digit would report 6 for both.
        QTest::newRow("a million digits") << QString(1000000, u'9') << 6 << 0;
        QTest::newRow("a million digits, then a letter")
            << QString(1000000, u'9') + u'x' << 13 << 0;
        QTest::newRow("a million letters") << QString(1000000, u'x') << 13 << 0;
    }
    void integerOfText()
    {
        QFETCH(QString, text);
        QFETCH(int, error);
        QFETCH(qint32, value);
        try {
            // The leading colons are needed: inside this class the plain name means the test
            // method, which hides the function under test.
            const qint32 result = ::integerOfText(text);
            // Reached only when nothing was thrown, so a row that expects an error fails here.
            QCOMPARE(error, 0);
            QCOMPARE(result, value);
        } catch (const PausaError &e) {
            QCOMPARE(e.number, error);
            QVERIFY(!e.description.isEmpty());
        }
    }

    void checkedArithmetic()
    {
        QCOMPARE(checkedAdd(5, -1), 4);
        QVERIFY_THROWS_EXCEPTION(PausaError, checkedAdd(-2147483647 - 1, -1));
        // The product 2147484000 is 353 above the largest 32-bit value, while -2147483000 below
        // still fits.
        QVERIFY_THROWS_EXCEPTION(PausaError, checkedMultiply(2147484, 1000));
        QCOMPARE(checkedMultiply(-2147483, 1000), -2147483000);
        QCOMPARE(checkedNarrow(-32768), qint16(-32768));
        QVERIFY_THROWS_EXCEPTION(PausaError, checkedNarrow(32768));
    }

    void reportText_data()
    {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");
        QTest::newRow("usual") << 53 << "File not found"
                               << "Unexpected Runtime Error '53':\r\n\r\nFile not found";
        // The line breaks stay even when no description follows them.
        QTest::newRow("empty description") << 6 << ""
                                           << "Unexpected Runtime Error '6':\r\n\r\n";
        QTest::newRow("negative number") << -2147024894 << "x"
                                         << "Unexpected Runtime Error '-2147024894':\r\n\r\nx";
    }
    void reportText()
    {
        QFETCH(qint32, number);
        QFETCH(QString, description);
        QFETCH(QString, text);
        QCOMPARE(errorReportText(PausaError{ number, description }), text);
    }

    void failingProcedureReportsOnceAndGoesOn()
    {
        TestForm form(QStringLiteral("Owner"));
        form.failInLoad = true;
        BoxCatcher catcher;
        // Has to be set before Load, which is when the warning is logged. The test also fails if
        // the expected message never comes, so this checks the log as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Owner: error 13")));
        form.Load();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].title, QStringLiteral("Owner"));
        QVERIFY(catcher.boxes[0].text.startsWith(
            QStringLiteral("Unexpected Runtime Error '13':\r\n\r\nType mismatch")));
        QCOMPARE(form.stepsRun, QStringList{ QStringLiteral("first") });
        QVERIFY(form.isLoaded()); // a failure never closes a window
        form.Unload();
    }

    void sameBoxIsNotShownTwiceAtOnce_data()
    {
        QTest::addColumn<QString>("secondTitle");
        QTest::addColumn<QString>("secondDescription");
        // True reports the second error from inside the first box, while it is still open; false
        // reports it after the first ReportError has returned.
        QTest::addColumn<bool>("whileFirstWaits");
        QTest::addColumn<int>("boxesShown");
        QTest::newRow("same text twice") << "Owner"
                                         << "first" << true << 1;
        QTest::newRow("different text") << "Owner"
                                        << "second" << true << 2;
        QTest::newRow("different title") << "Other"
                                         << "first" << true << 2;
        QTest::newRow("same text after the answer") << "Owner"
                                                    << "first" << false << 2;
    }
    void sameBoxIsNotShownTwiceAtOnce()
    {
        QFETCH(QString, secondTitle);
        QFETCH(QString, secondDescription);
        QFETCH(bool, whileFirstWaits);
        QFETCH(int, boxesShown);
        TestForm first(QStringLiteral("Owner"));
        TestForm second(secondTitle);
        const PausaError firstError{ 5, QStringLiteral("first") };
        const PausaError secondError{ 5, secondDescription };
        // Each call accounts for one message, so two are needed. Both errors must therefore reach
        // the log even in the row where one box is shown.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(": error 5")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(": error 5")));

        BoxCatcher catcher;
        bool reported = false;
        if (whileFirstWaits) {
            catcher.whileOpen = [&] {
                // exchange gives back the old value, so the second error is reported once. Without
                // it, a second box that ran this callback too would report again from inside
                // itself, without end.
                if (!std::exchange(reported, true))
                    ReportError(second, secondError); // every box is still logged
            };
        }
        ReportError(first, firstError);
        if (!whileFirstWaits)
            ReportError(second, secondError);
        QCOMPARE(catcher.boxes.size(), boxesShown);
    }

    void aTimerTicksOnWhileItsHandlerWaitsOnABox()
    {
        // Qt holds back a timer's next dispatch until its handler returns; a
        // handler that waits on a box must not stop its own timer.
        TestForm form(QStringLiteral("Owner"));
        form.Load();
        int runs = 0;
        int runsWhileTheBoxWaited = 0;
        connect(form.tmrTick, &Timer::tick, &form, [&] {
            withErrorPath(form, [&] {
                // Only the first run fails and opens the box. Later runs just count, which shows
                // whether the timer goes on.
                if (++runs == 1)
                    raiseError(ErrorNumber::PathNotFound);
            });
        });
        BoxCatcher catcher;
        catcher.whileOpen = [&] {
            // Keeps handling events while it waits, which is what lets the timer tick. If it gives
            // up, it leaves the lambda with the count still 0, and the check after the box fails.
            QTRY_VERIFY(runs >= 4);
            // The first run opened the box, so with 4 runs in all, 3 came while it waited.
            runsWhileTheBoxWaited = runs - 1;
        };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Owner: error 76")));
        form.tmrTick->setEnabled(true);
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QVERIFY(runsWhileTheBoxWaited >= 3);

        // Unloaded, its timers never tick again, whatever a procedure still
        // running afterwards sets.
        QPointer<Timer> timer = form.tmrTick;
        form.Unload();
        // The timer still exists here because an unloaded window is destroyed later, not within
        // Unload. Let no events run between the two calls, or this pointer may be null.
        timer->setEnabled(true);
        QVERIFY(!timer->isRunning());
        Form::destroyRetiredWindows();
    }

    void settingsRoundTrip()
    {
        SaveSetting(QStringLiteral("PausaTest"), QStringLiteral("File"), QStringLiteral("File"),
                    QStringLiteral("4"));
        QCOMPARE(GetSetting(QStringLiteral("PausaTest"), QStringLiteral("File"),
                            QStringLiteral("File"), QStringLiteral("0")),
                 QStringLiteral("4"));
        // Another process (another QSettings object) sees it, and writes back.
        QSettings other(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("PausaTest"),
                        QStringLiteral("PausaTest"));
        QCOMPARE(other.value(QStringLiteral("File/File")).toString(), QStringLiteral("4"));
        other.setValue(QStringLiteral("File/File"), QStringLiteral("9"));
        // Writes the new value to the file now. Without it the value could stay in this object's
        // memory, and GetSetting would still find 4.
        other.sync();
        QCOMPARE(GetSetting(QStringLiteral("PausaTest"), QStringLiteral("File"),
                            QStringLiteral("File"), QStringLiteral("0")),
                 QStringLiteral("9"));
        QCOMPARE(GetSetting(QStringLiteral("PausaTest"), QStringLiteral("File"),
                            QStringLiteral("Absent"), QStringLiteral("0")),
                 QStringLiteral("0"));
        QVERIFY(settingsFilePath(QStringLiteral("PausaTest"))
                    .startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void programInformation()
    {
        // The one setting lands where the README says: Pausa/Pausa.ini in
        // the user's configuration folder, section [File], key File.
        SaveSetting(ProductName(), QStringLiteral("File"), QStringLiteral("File"),
                    QStringLiteral("7"));
        // Read as a plain file, straight after SaveSetting, so the value must already be on disk
        // when that call returns.
        QFile ini(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Pausa/Pausa.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("[File]\nFile=7"));
        QVERIFY(!ProgramFolder().endsWith(u'/'));
        QCOMPARE(programFile(QStringLiteral("x.wav")), ProgramFolder() + QStringLiteral("/x.wav"));
    }

    void theUsersFolderIsWhereTheDataFoldersRulesPutIt_data()
    {
        QTest::addColumn<QByteArray>("dataHome"); // "-" for unset
        QTest::addColumn<QString>("folder"); // HOME stands for the home folder
        QTest::newRow("set") << QByteArray("/srv/data") << "/srv/data/pausa";
        QTest::newRow("empty") << QByteArray("") << "HOME/.local/share/pausa";
        QTest::newRow("unset") << QByteArray("-") << "HOME/.local/share/pausa";
    }
    void theUsersFolderIsWhereTheDataFoldersRulesPutIt()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, folder);
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        dataHome == "-" ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);
        const QString found = UserFolder();
        // Put back before the comparison, because a failing QCOMPARE leaves the function at once
        // and later tests would then run with this row's folder.
        qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(found, QString(folder).replace(QStringLiteral("HOME"), QDir::homePath()));
    }

    void twipsRoundHalfPixelsUp()
    {
        // How many twips a pixel is, at each resolution, is in tst_hidpi.
        const double onePixel = Twips::fromPixelsX(1);
        QCOMPARE(Twips::toPixelsX(onePixel * 10), 10);
        QCOMPARE(Twips::toPixelsX(onePixel * 10.49), 10);
        QCOMPARE(Twips::toPixelsX(onePixel * 10.5), 11); // a half rounds up
        QCOMPARE(Twips::toPixelsX(Twips::fromPixelsX(1234)), 1234);
        // Half of what is left over: (1000 - 235) / 2 = 382.5.
        QCOMPARE(Screen::centred(1000.0f, 235.0f), 382.5f); // halves are kept
    }

    void timerIntervals()
    {
        QObject owner;
        Timer timer(&owner, 0);
        timer.setEnabled(true);
        QVERIFY(!timer.isRunning()); // 0 never ticks
        // The timer remembers that it was enabled, so a usable interval starts it without another
        // setEnabled.
        timer.setInterval(20);
        QVERIFY(timer.isRunning());
        QSignalSpy ticks(&timer, &Timer::tick);
        QVERIFY(ticks.wait(1000));
        QVERIFY_THROWS_EXCEPTION(PausaError, timer.setInterval(-1));
        timer.setEnabled(false);
        QVERIFY(!timer.isRunning());
    }

    void membersSurviveUnloadAndLoadRunsAgain()
    {
        TestForm form;
        form.lngValue = 7; // writing a member does not load the window
        QVERIFY(!form.isLoaded());
        form.Load();
        form.Load(); // a loaded window is not loaded again
        QCOMPARE(form.loads, 1);
        form.tmrTick->setEnabled(true);
        // A separate pointer to this first timer, since loading the form again makes a new one and
        // form.tmrTick then points to that.
        QPointer<Timer> timer = form.tmrTick;
        form.Unload();
        QCOMPARE(form.unloads, 1);
        QVERIFY(!form.isLoaded());
        QVERIFY(!timer->isRunning()); // its timers stop with it
        form.Unload(); // unloading an unloaded window does nothing
        QCOMPARE(form.unloads, 1);
        QCOMPARE(form.lngValue, 7);
        // The waiting runs the event loop, which does the destroying. Checks that use the timer
        // itself have to come before this line.
        QTRY_VERIFY(timer.isNull()); // destroyed once back in the event loop
        // Show loads an unloaded window by itself, hence the second load.
        form.Show();
        QCOMPARE(form.loads, 2);
        form.Unload();
    }

    void closingTheOwnerClosesOwnedWindows()
    {
        TestForm owner(QStringLiteral("Owner"));
        TestForm owned(QStringLiteral("Owned"));
        int lastUnloaded = 0;
        // The handler refers to a local variable, so it has to be cleared before this test
        // returns.
        Form::setLastUnloadedHandler([&] { ++lastUnloaded; });
        owner.Show();
        owned.Show(Form::Modeless, &owner);
        QCOMPARE(owned.owner(), &owner);
        QCOMPARE(Form::loadedCount(), 2);

        owned.window()->close(); // closing only the owned one leaves the owner
        QVERIFY(owner.isLoaded());
        QCOMPARE(lastUnloaded, 0);

        // The owned window was unloaded by its own close, so this loads it afresh. That is why its
        // unloads reach 2 below.
        owned.Show(Form::Modeless, &owner);
        owner.window()->close();
        QVERIFY(!owned.isLoaded());
        QCOMPARE(owned.unloads, 2);
        // Two windows went, but the handler ran once: it is called when no loaded window is left.
        QCOMPARE(lastUnloaded, 1);
        Form::setLastUnloadedHandler({});
        Form::destroyRetiredWindows();
    }

    void modalShowReturnsAfterUnloadWhileTimersRun()
    {
        TestForm owner(QStringLiteral("Owner"));
        TestForm dialog(QStringLiteral("Dialog"));
        owner.Show();
        owner.tmrTick->setEnabled(true);
        QSignalSpy ticks(owner.tmrTick.data(), &Timer::tick);
        // Scheduled beforehand because the modal Show does not return until the dialog is
        // unloaded. The close runs from the event loop inside that call.
        QTimer::singleShot(100, [&] { dialog.window()->close(); });
        dialog.Show(Form::Modal, &owner);
        QVERIFY(!dialog.isLoaded());
        // In 100 ms a 10 ms timer can tick about ten times; asking for 3 leaves room for a slow
        // machine.
        QVERIFY(ticks.size() >= 3); // the owner's timer ticked while the dialog was up
        owner.Unload();
        Form::destroyRetiredWindows();
    }

    void fileListMatchesSortsAndHides()
    {
        ProgramFolderFixture folder;
        for (const char *name :
             { "b.gif", "X.BMP", "a.jpg", ".hidden.bmp", "notes.txt", "C.Wmf", "d.ico" })
            folder.write(QLatin1String(name), "x");
        QDir(folder.path()).mkdir(QStringLiteral("folder.bmp"));
        // This link, the dangling one, the folder and the pipe all have names that match the
        // pattern, so only a check of what they are can keep them out. Reading from the device
        // would never end, and opening the pipe could block.
        QFile::link(QStringLiteral("/dev/zero"), folder.file(QStringLiteral("zero.jpg")));
        QFile::link(folder.file(QStringLiteral("gone.bmp")),
                    folder.file(QStringLiteral("dangling.bmp")));
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder.file(QStringLiteral("fifo.gif"))).constData(), 0600),
            0);
        FileListBox list(nullptr);
        list.setPattern(QStringLiteral("*.bmp;*.ico;*.wmf;*.jpg;*.gif"));
        list.setPath(folder.path());
        QStringList names;
        for (qint16 i = 0; i < list.ListCount(); ++i)
            names << list.List(i);
        // Sorted without regard to case: plain character order would put C.Wmf and X.BMP before
        // a.jpg. The pattern ignores case too, or X.BMP would be absent.
        QCOMPARE(names, (QStringList{ "a.jpg", "b.gif", "C.Wmf", "d.ico", "X.BMP" }));
        // Five names have the indexes 0 to 4, so -1 and 5 lie just outside. They give empty text
        // and raise no error, unlike a folder that does not exist, which raises error 76.
        QCOMPARE(list.List(-1), QString());
        QCOMPARE(list.List(5), QString());
        QCOMPARE(failureOf([&] { list.setPath(folder.file(QStringLiteral("nowhere"))); }).number,
                 76);
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"

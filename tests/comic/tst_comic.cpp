// The comic window: the rotation through the pictures, the stored position,
// the fitting and centring, and every failure of its loading and its steps.

#include "comicplacement.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "pausaerror.h"
#include "programinfo.h"
#include "settingsstore.h"
#include "timer.h"
#include "twips.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

namespace {

// Opens the comic window; true once its first picture has come.
bool openComic(qint32 interval = 30)
{
    // The interval is in seconds and must be set before Show, since the window's loading works out
    // the timer's period from it: 30 gives the 30000 ms that a later test checks.
    frmComic->lngComicInterval = interval;
    frmComic->Show();
    return waitForPicture();
}

// One step of the rotation; true once its picture has come.
bool step()
{
    // Calls the timer's handler directly, so a test does not have to sit out the 30 seconds
    // between two ticks.
    frmComic->tmrComic_Timer();
    return waitForPicture();
}

// The order in which a window hears of its changes and paints.
struct EventOrder : QObject
{
    // Qt drops an event filter by itself when the filter object is destroyed, so the watched
    // window may outlive this one.
    explicit EventOrder(QObject *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen.append(event->type());
        // False lets the event go on to the window; true would swallow it, and the window would
        // neither resize nor paint.
        return false;
    }
    QList<QEvent::Type> seen;
};

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name
// ending in _data has set up. A row's values reach the test through QFETCH by column name, so the
// names and types in both must agree.
class TestComic : public QObject
{
    Q_OBJECT

private slots:
    // The form and the stored position are shared by the whole process. Clearing both sides of
    // each row lets a test count on an unloaded window and no stored position, even after a row
    // that failed halfway.
    void init() { resetProgram(); }
    void cleanup() { resetProgram(); }

    void fittedSize_data()
    {
        // Picture sizes go in as hundredths of a millimetre and window sizes come out in twips,
        // 1440 to the inch: 254 is a tenth of an inch, so 144 twips, and with the frame's 90 that
        // makes 234.
        QTest::addColumn<qint32>("pictureWidth");
        QTest::addColumn<qint32>("pictureHeight");
        QTest::addColumn<qint32>("width");
        QTest::addColumn<qint32>("height");
        // A frame 90 twips wide and 375 high.
        QTest::newRow("a tenth by a twentieth of an inch") << 254 << 127 << 234 << 447;
        // Shows the rounding: 1 × 1440 / 2540 is about 0.57 twips, so 90.57 becomes 91 and 375.57
        // becomes 376.
        QTest::newRow("one hundredth of a millimetre") << 1 << 1 << 91 << 376;
        QTest::newRow("one inch") << 2540 << 2540 << 1530 << 1815;
    }
    void fittedSize()
    {
        QFETCH(qint32, pictureWidth);
        QFETCH(qint32, pictureHeight);
        QFETCH(qint32, width);
        QFETCH(qint32, height);
        // The frame is the outer size less the inner size: 4770 - 4680 = 90 across and 3570 - 3195
        // = 375 down. It is added to the picture's own size, so one inch square gives 1440 + 90 =
        // 1530 by 1440 + 375 = 1815.
        const OuterSize outer
            = fittedOuterSize(pictureWidth, pictureHeight, 4770, 3570, 4680, 3195);
        QCOMPARE(outer.width, width);
        QCOMPARE(outer.height, height);
    }

    void fittedSizeTiesGoToEven()
    {
        // With no picture and no inner size, the outer size comes back merely rounded. Both values
        // are exact halves: 90.5 goes down to 90 and 91.5 up to 92, where rounding halves upwards
        // would give 91 for the first.
        const OuterSize outer = fittedOuterSize(0, 0, 90.5f, 91.5f, 0, 0);
        QCOMPARE(outer.width, 90);
        QCOMPARE(outer.height, 92);
        // As a float, 2147483647 becomes 2147483648, already one past the largest 32-bit value
        // before the picture's width is added. The result must be an error, not a width that has
        // wrapped round.
        QVERIFY_THROWS_EXCEPTION(PausaError,
                                 fittedOuterSize(2147483647, 1, 2147483647.0f, 0, 0, 0));
    }

    void theRotationExample()
    {
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        folder.addPicture(QStringLiteral("b.gif"), QSize(60, 20));
        folder.addPicture(QStringLiteral("c.jpg"), QSize(30, 50));
        // Set up before the window opens, so that a box raised by the loading itself is counted
        // too.
        BoxCatcher catcher;
        QVERIFY(openComic());
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - a.bmp"));
        // What is stored is the position of the next picture, counted from 0: with a.bmp at 0 on
        // show, the store says 1.
        QCOMPARE(storedPosition(), QStringLiteral("1"));
        const QStringList next{ "b.gif", "c.jpg", "a.bmp" };
        // After the last of three pictures the store holds 3, which names no picture. It is not
        // wrapped when written but when read: the next step finds 3 equal to the count, shows
        // picture 0 and stores 1.
        const QStringList storedAfter{ "2", "3", "1" };
        for (int i = 0; i < 3; ++i) {
            QVERIFY(step());
            QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - ") + next[i]);
            QCOMPARE(storedPosition(), storedAfter[i]);
        }
        QCOMPARE(catcher.boxes.size(), 0);
    }

    void theUsersOwnPicturesComeFirst_data()
    {
        QTest::addColumn<QString>("users"); // pictures: their names; else what stands there
        // The first caption is what the opening shows; each one after it takes one more step.
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("boxes");
        // Two pictures and three captions: the third shows that the rotation wraps within the
        // user's folder and does not go on to the program's a.bmp.
        QTest::newRow("pictures of the user's")
            << "u1.gif U2.BMP" << QStringList{ "u1.gif", "U2.BMP", "u1.gif" } << 0;
        // The folder exists but holds no name that counts as a picture, so the program's own
        // pictures are used without a report.
        QTest::newRow("a folder of the user's without pictures")
            << "notes.txt" << QStringList{ "a.bmp", "a.bmp" } << 0;
        QTest::newRow("no folder of the user's") << "" << QStringList{ "a.bmp", "a.bmp" } << 0;
        // A plain file in the folder's place is reported, yet the program's pictures still come.
        // The one box covers the opening and a step, so the report is not repeated at the step.
        QTest::newRow("a file where the user's folder would be")
            << "<file>" << QStringList{ "a.bmp", "a.bmp" } << 1;
    }
    void theUsersOwnPicturesComeFirst()
    {
        QFETCH(QString, users);
        QFETCH(QStringList, captions);
        QFETCH(int, boxes);
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        UserFolderFixture user;
        if (users == QLatin1String("<file>")) {
            // Only the parent folder is made; the last part of the path must stay free for the
            // file that takes the folder's place.
            QDir().mkpath(QFileInfo(user.path()).path());
            QFile file(user.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            // The width follows from the length of the name: u1.gif has 6 characters, so 20 + 6 ×
            // 4 = 44 by 20. That can't be mistaken for the 40 × 30 of the program's a.bmp.
            for (const QString &name : users.split(u' ', Qt::SkipEmptyParts))
                user.write(name, pictureFile(name, QSize(20 + int(name.size()) * 4, 20)));
        }
        BoxCatcher catcher;
        QVERIFY(openComic());
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - ") + captions[0]);
        // The caption alone would not prove which file was decoded, so the size is compared as
        // well. The rows without a dot in their text write no user pictures and skip this.
        if (users.contains(u'.'))
            QCOMPARE(frmComic->Picture().size(),
                     captions[0] == QLatin1String("a.bmp")
                         ? QSize(40, 30)
                         : QSize(20 + int(captions[0].size()) * 4, 20));
        for (const QString &caption : captions.mid(1)) {
            QVERIFY(step());
            QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - ") + caption);
        }
        QCOMPARE(catcher.boxes.size(), boxes);
        if (users.isEmpty())
            QVERIFY(!QFileInfo::exists(user.path())); // never made by the program
    }

    void eachPictureFillsItsCentredWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bmp") << "p.bmp" << QSize(123, 45);
        QTest::newRow("ico") << "p.ico" << QSize(32, 32);
        QTest::newRow("wmf") << "p.wmf" << QSize(96, 192);
        QTest::newRow("jpg") << "p.jpg" << QSize(301, 199);
        QTest::newRow("gif") << "p.gif" << QSize(77, 88);
    }
    void eachPictureFillsItsCentredWindow()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        ProgramFolderFixture folder;
        folder.addPicture(name, size);
        QVERIFY(openComic());
        FormWindow *window = frmComic->window();
        QCOMPARE(window->size(), size);
        QCOMPARE(frmComic->Picture().size(), size);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The helper answers with a description of what is off, and with an empty text when the
        // window is centred, so a failure prints its own reason.
        const QString offCentre = ::offCentre(*frmComic);
        QVERIFY2(offCentre.isEmpty(), qPrintable(offCentre));
        QCOMPARE(frmComic->tmrComic->Interval(), 30000);
        QVERIFY(frmComic->tmrComic->isRunning());
    }

    void theWindowChangesOncePerPicture()
    {
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        folder.addPicture(QStringLiteral("b.gif"), QSize(60, 20));
        // The steps of openComic are written out here, because the state between Show and the
        // arrival of the picture has to be looked at.
        frmComic->lngComicInterval = 30;
        frmComic->Show();
        // Not shown at its made size, empty: it appears with its first picture.
        QVERIFY(frmComic->pictureDecoding());
        QVERIFY(!frmComic->window()->isVisible());
        QVERIFY(waitForPicture());
        FormWindow *window = frmComic->window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(40, 30));
        // A paint left over from the first showing would otherwise be recorded as the first paint
        // of the step below and upset the order checked there.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100); // its first paint done

        // The next picture is decoded while this one shows; at its step
        // everything changes at once, before one paint.
        QCOMPARE(frmComic->pictureAhead().value_or(ComicPicture()).name, QStringLiteral("b.gif"));
        QTRY_VERIFY(frmComic->pictureAheadDecoded());
        // Installed only now, so that what it has seen begins with the step and holds nothing of
        // the window's first appearance.
        EventOrder order(window);
        frmComic->tmrComic_Timer();
        // No waiting here: with the picture already decoded, the handler itself must change the
        // caption and the size before it returns.
        QVERIFY(!frmComic->pictureDecoding());
        QCOMPARE(window->windowTitle(), QStringLiteral("Comic - b.gif"));
        QCOMPARE(window->size(), QSize(60, 20));
        // The paint is delivered by the event loop, which this waits in; title and size were
        // changed before it, inside the handler.
        QTRY_VERIFY(order.seen.contains(QEvent::Paint));
        const qsizetype firstPaint = order.seen.indexOf(QEvent::Paint);
        // Only the first occurrence of each event counts: a title change or resize after the first
        // paint would mean that a half-changed window had been on the screen. The failure message
        // gives the number of the event type.
        for (const QEvent::Type change : { QEvent::WindowTitleChange, QEvent::Resize }) {
            QVERIFY(order.seen.contains(change));
            QVERIFY2(order.seen.indexOf(change) < firstPaint,
                     QByteArray::number(int(change)).constData());
        }

        // A step that comes while its picture still decodes waits for it,
        // the window showing the last picture meanwhile, its caption
        // included.
        QCoreApplication::sendPostedEvents(); // the step is over: the next is decoded
        QCOMPARE(frmComic->pictureAhead().value_or(ComicPicture()).name, QStringLiteral("a.bmp"));
        // Called straight after the decoding was started, with no wait for it to finish, so that
        // the step overtakes its picture.
        frmComic->tmrComic_Timer();
        QVERIFY(frmComic->pictureDecoding());
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - b.gif"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Comic - b.gif"));
        QCOMPARE(frmComic->Picture().size(), QSize(60, 20));
        QVERIFY(waitForPicture());
        QCOMPARE(window->windowTitle(), QStringLiteral("Comic - a.bmp"));
        // Goes on to b.gif again, whose 60 × 20 the checks below rely on.
        QVERIFY(step());
        QCOMPARE(window->windowTitle(), QStringLiteral("Comic - b.gif"));

        // A screen reader reads the window by its caption and the picture by
        // its file name, and sees the picture shown whole: the name covers
        // the window, whose pixels are the picture's.
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(window);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Comic - b.gif"));
        // The picture is found by its role, not by its place among the window's children, so
        // another child beside it does no harm.
        QAccessibleInterface *picture = nullptr;
        for (int i = 0; i < read->childCount(); ++i)
            if (read->child(i)->role() == QAccessible::Graphic)
                picture = read->child(i);
        QVERIFY(picture);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("b.gif"));
        QCOMPARE(picture->rect().size(), window->size());
        // The point 30, 10 is the middle of the 60 × 20 picture; a coordinate outside the image
        // would give no valid pixel.
        QCOMPARE(window->grab().toImage().pixel(30, 10), frmComic->Picture().pixel(30, 10));
    }

    void picturesLargerThanTheScreenAreFitted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("a photo of 4000 × 3000") << "p.jpg" << QSize(4000, 3000) << true;
        QTest::newRow("a photo of 8000 × 4000") << "p.jpg" << QSize(8000, 4000) << true;
        // Only the height is too large here, so the height has to set the scale and the width has
        // to shrink with it.
        QTest::newRow("a tall strip") << "p.bmp" << QSize(300, 1800) << true;
        // 20 by 10 inches at 96 pixels to the inch make the 1920 × 960 given as the size.
        QTest::newRow("a metafile of 20 by 10 inches") << "p.wmf" << QSize(1920, 960) << true;
        QTest::newRow("smaller than the screen: as it is") << "p.bmp" << QSize(500, 20) << false;
    }
    void picturesLargerThanTheScreenAreFitted()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, fitted);
        ProgramFolderFixture folder;
        // One flat colour, so that the scaled picture can be checked at a single point below.
        folder.addPicture(name, size, QColor(200, 100, 50));
        QVERIFY(openComic());
        FormWindow *window = frmComic->window();
        const QSize shown = frmComic->Picture().size();
        QCOMPARE(window->size(), shown);
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - ") + name);
        const QString offCentre = ::offCentre(*frmComic);
        QVERIFY2(offCentre.isEmpty(), qPrintable(offCentre));
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame counts too: the room for the picture is the work area less the window's frame,
        // not the whole work area.
        QVERIFY(work.contains(window->frameGeometry()));
        qInfo("%d × %d shown as %d × %d, framed %d × %d at %d,%d in a work area of %d × %d",
              size.width(), size.height(), shown.width(), shown.height(),
              window->frameGeometry().width(), window->frameGeometry().height(),
              window->frameGeometry().x(), window->frameGeometry().y(), work.width(),
              work.height());
        if (!fitted) {
            QCOMPARE(shown, size); // pixel for pixel
            return;
        }
        // As large as the room allows on one side, the aspect kept to a pixel.
        QVERIFY2(work.width() - window->frameGeometry().width() <= 8
                     || work.height() - window->frameGeometry().height() <= 8,
                 qPrintable(QStringLiteral("%1 × %2 in %3 × %4")
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(work.width())
                                .arg(work.height())));
        // The aspect is compared by cross products, without division. One pixel too many in the
        // height shifts the difference by the original width, and one in the width by the original
        // height. For 4000 × 3000 shown as 1000 × 751, it is 3000000 - 3004000, so 4000 off, just
        // within the limit.
        QVERIFY(
            std::abs(qint64(shown.width()) * size.height() - qint64(shown.height()) * size.width())
            <= std::max(size.width(), size.height()));
        if (name.endsWith(QLatin1String(".wmf")))
            return; // a drawing, whose edges are smoothed as it is made smaller
        // Made smaller with averaging: a plain picture stays plain.
        const QColor middle = frmComic->Picture().pixelColor(shown.width() / 2, shown.height() / 2);
        // A few steps of tolerance are left because JPEG does not keep colours exactly.
        QVERIFY(std::abs(middle.red() - 200) <= 3 && std::abs(middle.blue() - 50) <= 3);
    }

    void storedPositions_data()
    {
        QTest::addColumn<int>("pictures");
        // The text "<absent>" stands for no stored value at all, which is a different case from a
        // value stored empty.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("boxes");
        QTest::newRow("absent") << 5 << "<absent>"
                                << "Comic - p0.bmp"
                                << "1" << 0;
        // Position 2 is the third picture, p2.bmp, and the store moves on to 3.
        QTest::newRow("2 of 5") << 5 << "2"
                                << "Comic - p2.bmp"
                                << "3" << 0;
        QTest::newRow("equal to the count") << 5 << "5"
                                            << "Comic - p0.bmp"
                                            << "1" << 0;
        // A position beyond the end starts again at the first picture; it is not taken modulo the
        // count, which would make 17 of 5 picture 2.
        QTest::newRow("above the count") << 5 << "17"
                                         << "Comic - p0.bmp"
                                         << "1" << 0;
        QTest::newRow("a single picture") << 1 << "1"
                                          << "Comic - p0.bmp"
                                          << "1" << 0;
        // The caption has already been begun when the missing picture is noticed, so it ends after
        // the dash; nothing is stored.
        QTest::newRow("no pictures") << 0 << "<absent>"
                                     << "Comic - "
                                     << "<absent>" << 1;
        // A negative number is read but names no picture. It is reported and left in the store,
        // not wrapped or reset.
        QTest::newRow("-1") << 5 << "-1"
                            << "Comic - "
                            << "-1" << 1;
        QTest::newRow("-32768") << 5 << "-32768"
                                << "Comic - "
                                << "-32768" << 1;
        // Fails earlier than -32768, the lowest 16-bit value: the caption is still the bare
        // "Comic", so this value is refused before the caption is touched.
        QTest::newRow("-40000") << 5 << "-40000"
                                << "Comic"
                                << "-40000" << 1;
        QTest::newRow("stored empty") << 5 << ""
                                      << "Comic"
                                      << "" << 1;
        QTest::newRow("abc") << 5 << "abc"
                             << "Comic"
                             << "abc" << 1;
        // One more than the largest signed 32-bit number, 2147483647.
        QTest::newRow("beyond 32 bits") << 5 << "2147483648"
                                        << "Comic"
                                        << "2147483648" << 1;
        // Blanks and a plus sign are accepted on reading; the next position is written back as a
        // plain 4.
        QTest::newRow("blanks and a sign") << 5 << " +3 "
                                           << "Comic - p3.bmp"
                                           << "4" << 0;
    }
    void storedPositions()
    {
        QFETCH(int, pictures);
        QFETCH(QString, before);
        QFETCH(QString, caption);
        QFETCH(QString, after);
        QFETCH(int, boxes);
        ProgramFolderFixture folder;
        for (int i = 0; i < pictures; ++i)
            folder.addPicture(QStringLiteral("p%1.bmp").arg(i), QSize(20 + i, 10));
        // Must be stored before the window opens, because the loading reads it to choose the first
        // picture.
        if (before != QLatin1String("<absent>"))
            storePosition(before);
        BoxCatcher catcher;
        // True in the failing rows as well: the wait ends with the outcome, whether that is a
        // picture or a report.
        QVERIFY(openComic());
        QCOMPARE(frmComic->Caption(), caption);
        QCOMPARE(storedPosition(), after);
        QCOMPARE(catcher.boxes.size(), boxes);
        if (boxes > 0) {
            // Reported under the caption of that moment; the loading went on.
            QCOMPARE(catcher.boxes[0].title, caption);
            QVERIFY(frmComic->tmrComic->isRunning());
            // With no picture to fit, the window keeps the inner size it was made with, 4680 by
            // 3195 twips, here turned into pixels.
            QCOMPARE(frmComic->window()->size(),
                     QSize(Twips::toPixelsX(4680), Twips::toPixelsY(3195)));
            // The same report at every tick.
            QVERIFY(step());
            // One box from the opening and one from the step: the stored value was not changed, so
            // the same failure comes back.
            QCOMPARE(catcher.boxes.size(), 2);
        }
    }

    // A picture decoded ahead is shown at its step only if it is still the
    // one the store and the folder name then; else it is dropped and the
    // right one decoded. What is wrong with it is said at its step.
    void aPictureDecodedAheadIsShownOnlyIfStillNext_data()
    {
        QTest::addColumn<QString>("change"); // what happens between decoding and the step
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<int>("boxes");
        QTest::newRow("nothing") << ""
                                 << "Comic - b.gif" << QSize(60, 20) << "2" << 0;
        // Position 2 is c.jpg, so the decoded b.gif no longer fits the store, and 3 is written
        // after it.
        QTest::newRow("another Pausa showed it") << "store 2"
                                                 << "Comic - c.jpg" << QSize(30, 50) << "3" << 0;
        // 7 is beyond the three pictures, so the step wraps to a.bmp and stores 1.
        QTest::newRow("another Pausa wrapped round")
            << "store 7"
            << "Comic - a.bmp" << QSize(40, 30) << "1" << 0;
        // The name and the position are unchanged, so comparing these alone would show the old 60
        // × 20 picture; the new file's 70 × 25 must come.
        QTest::newRow("the file replaced") << "replace"
                                           << "Comic - b.gif" << QSize(70, 25) << "2" << 0;
        // The window keeps a.bmp's size and place.
        QTest::newRow("the file removed") << "remove"
                                          << "Comic - b.gif" << QSize(40, 30) << "1" << 1;
        // The picture was decoded whole before the damage, yet the step must report the file as it
        // is now. The position stays 1, so the rotation remains on b.gif.
        QTest::newRow("the file damaged") << "damage"
                                          << "Comic - b.gif" << QSize(40, 30) << "1" << 1;
    }
    void aPictureDecodedAheadIsShownOnlyIfStillNext()
    {
        QFETCH(QString, change);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QString, storedAfter);
        QFETCH(int, boxes);
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        folder.addPicture(QStringLiteral("b.gif"), QSize(60, 20));
        folder.addPicture(QStringLiteral("c.jpg"), QSize(30, 50));
        BoxCatcher catcher;
        QVERIFY(openComic());
        // The decoding must be finished before the folder or the store is changed, or the row
        // would not test a picture that lies ready.
        QTRY_VERIFY(frmComic->pictureAheadDecoded());
        QCOMPARE(frmComic->pictureAhead()->name, QStringLiteral("b.gif"));
        // The text after the six characters of "store " is the position to write; the row that
        // changes nothing matches no branch.
        if (change.startsWith(QLatin1String("store ")))
            storePosition(change.mid(6));
        else if (change == QLatin1String("replace"))
            folder.addPicture(QStringLiteral("b.gif"), QSize(70, 25));
        else if (change == QLatin1String("remove"))
            QVERIFY(QFile::remove(folder.file(QStringLiteral("b.gif"))));
        else if (change == QLatin1String("damage"))
            folder.write(QStringLiteral("b.gif"), "no picture any more");
        QVERIFY(step());
        QCOMPARE(frmComic->Caption(), caption);
        QCOMPARE(frmComic->window()->size(), size);
        QCOMPARE(storedPosition(), storedAfter);
        QCOMPARE(catcher.boxes.size(), qsizetype(boxes));
    }

    // Decoded before the window loads (a minute ahead of the comic point),
    // the first picture is dropped if the folder changed meanwhile.
    void theFirstPictureDecodedBeforeTheWindowLoads()
    {
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        folder.addPicture(QStringLiteral("b.bmp"), QSize(60, 20));
        frmComic->decodeAhead();
        QVERIFY(!frmComic->isLoaded());
        QTRY_VERIFY(frmComic->pictureAheadDecoded());
        QCOMPARE(frmComic->pictureAhead()->name, QStringLiteral("a.bmp"));
        frmComic->lngComicInterval = 30;
        frmComic->Show();
        QVERIFY(!frmComic->pictureDecoding()); // there at once
        QVERIFY(frmComic->window()->isVisible());
        QCOMPARE(frmComic->window()->size(), QSize(40, 30));
        frmComic->Unload();
        QVERIFY(!frmComic->pictureAhead()); // dropped with the window

        // The showing of a.bmp has left 1 in the store, and in the list a, b that is b.bmp.
        frmComic->decodeAhead(); // b.bmp
        QTRY_VERIFY(frmComic->pictureAheadDecoded());
        // The list becomes 0, a, b, so position 1 now names a.bmp, and the b.bmp decoded for it
        // must not be shown.
        folder.addPicture(QStringLiteral("0.bmp"), QSize(20, 20)); // now at b's position
        QVERIFY(openComic());
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - a.bmp"));
        QCOMPARE(frmComic->window()->size(), QSize(40, 30));
    }

    // A first picture that failed while decoded ahead is reported as one
    // failing at its step: not from inside the window's loading, but once
    // the window shows with its caption.
    void aFirstPictureThatFailedAheadIsReportedOnceShown()
    {
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("a.jpg"), "no picture in here");
        BoxCatcher catcher;
        bool shownWithTheBox = false;
        // Runs while the box is open, so it records how the window looked at that moment and not
        // after the box was closed. It holds references to locals, which the catcher does not
        // outlive in its use here.
        catcher.whileOpen = [&] {
            shownWithTheBox = frmComic->window()->isVisible()
                && frmComic->Caption() == QLatin1String("Comic - a.jpg");
        };
        frmComic->decodeAhead();
        // A failed decoding counts as finished too; otherwise this would wait until it timed out.
        QTRY_VERIFY(frmComic->pictureAheadDecoded());
        frmComic->lngComicInterval = 30;
        frmComic->Show();
        // No box may come from within Show; the next line then lets the event loop run, and the
        // report arrives from there.
        QCOMPARE(catcher.boxes.size(), 0);
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QVERIFY(shownWithTheBox);
        QVERIFY2(catcher.boxes.constFirst().text.contains(QLatin1String("'481'")),
                 qPrintable(catcher.boxes.constFirst().text));
    }

    void aFileThatIsNoPictureHoldsTheRotation()
    {
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        folder.write(QStringLiteral("b.jpg"), "no picture in here");
        folder.addPicture(QStringLiteral("c.gif"), QSize(20, 20));
        BoxCatcher catcher;
        QVERIFY(openComic());
        QVERIFY(step()); // b.jpg fails
        // The failure left the position at 1, so this step takes b.jpg again and c.gif is not
        // reached.
        QVERIFY(step()); // and again
        QCOMPARE(catcher.boxes.size(), 2);
        // The caption already names the failing file, which tells the user which picture the box
        // is about.
        QCOMPARE(catcher.boxes[0].title, QStringLiteral("Comic - b.jpg"));
        QVERIFY(catcher.boxes[0].text.startsWith(
            QStringLiteral("Unexpected Runtime Error '481':\r\n\r\nInvalid picture")));
        QCOMPARE(storedPosition(), QStringLiteral("1"));
        QCOMPARE(frmComic->window()->size(), QSize(40, 30)); // a.bmp's place and size stay
    }

    void theIntervalProductOverflows()
    {
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        BoxCatcher catcher;
        // 2147484 × 1000 ms is 2147484000, 353 more than a signed 32-bit number can hold; 2147483
        // seconds would still fit.
        QVERIFY(openComic(2147484));
        QCOMPARE(catcher.boxes.size(), 1);
        QVERIFY(catcher.boxes[0].text.startsWith(QStringLiteral("Unexpected Runtime Error '6':")));
        QCOMPARE(catcher.boxes[0].title, QStringLiteral("Comic - a.bmp"));
        // Without a valid period the timer is not started, so the picture stays on show and the
        // rotation stands still.
        QVERIFY(!frmComic->tmrComic->isRunning());
        QCOMPARE(frmComic->window()->size(), QSize(40, 30));
        QVERIFY(frmComic->window()->isVisible());
    }

    void aFolderThatCannotBeListed()
    {
        ProgramFolderFixture folder;
        // Points the program at a folder that was never made. The fixture's own folder exists, so
        // only the listing fails.
        setProgramFolderForTesting(folder.file(QStringLiteral("gone")));
        BoxCatcher catcher;
        QVERIFY(openComic());
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].title, QStringLiteral("Comic"));
        // Unlike a bad stored position, which leaves the timer running and is reported at each
        // tick, a failed listing leaves the timer stopped.
        QVERIFY(!frmComic->tmrComic->isRunning());
        QVERIFY(frmComic->window()->isVisible());
    }

    void theListIsFilledOnceAndThePositionSurvivesARun()
    {
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("a.bmp"), QSize(40, 30));
        folder.addPicture(QStringLiteral("b.bmp"), QSize(40, 30));
        QVERIFY(openComic());
        // The new name sorts before the others. Were the folder listed again at the step, position
        // 1 would be a.bmp instead of b.bmp.
        folder.addPicture(QStringLiteral("0.bmp"),
                          QSize(40, 30)); // added while open: not yet listed
        QVERIFY(step());
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - b.bmp"));
        frmComic->Unload();
        // A new run: a new store object reads the value written before.
        QSettings nextRun(QSettings::IniFormat, QSettings::UserScope, ProductName(), ProductName());
        // Read through a separate QSettings object, which shows that the position went to the
        // user's store and not just into the form.
        QCOMPARE(nextRun.value(QStringLiteral("File/File")).toString(), QStringLiteral("2"));
        // Loading lists the folder afresh: position 2 was past the end of a, b but is b.bmp in 0,
        // a, b, so the same picture comes twice running.
        QVERIFY(openComic());
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - b.bmp")); // list now 0, a, b
    }
};

// Supplies main and runs the slots. As the class with Q_OBJECT is defined in a .cpp file, moc's
// output has to be included after it, or its meta-object would be missing at link time.
QTEST_MAIN(TestComic)
#include "tst_comic.moc"

// What a user sees of bad files and a bad settings store through the real
// comic window, one case for each outcome: a warning box or a picture, never
// a crash, a hang or unbounded memory, and the stored position is never lost
// or corrupted.

#include "bytewriter.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "gifwriter.h"
#include "hostile.h"
#include "icowriter.h"
#include "programinfo.h"
#include "settingsstore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The decoders this process has started that still run.
int decodersRunning()
{
    int running = 0;
    const QString parent = QStringLiteral("PPid:\t%1\n").arg(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(status.readAll());
        running
            += text.startsWith(QStringLiteral("Name:\tpausa-decoder\n")) && text.contains(parent);
    }
    return running;
}

} // namespace

class TestComicHostile : public QObject
{
    Q_OBJECT

    // Opens the comic window over the folder and checks the outcome and the bounds.
    void openAndExpect(int boxNumber, const QString &storedAfter)
    {
        BoxCatcher catcher;
        QElapsedTimer clock;
        clock.start();
        frmComic->lngComicInterval = 30;
        frmComic->Show();
        QVERIFY(waitForPicture());
        frmComic->tmrComic_Timer(); // a second step: the same outcome again, nothing breaks
        QVERIFY(waitForPicture());
        QVERIFY2(clock.elapsed() < 2 * MaxAnswerMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(withinMemoryBound());
        if (boxNumber == 0) {
            QCOMPARE(catcher.boxes.size(), 0);
        } else {
            QCOMPARE(catcher.boxes.size(), 2);
            QVERIFY2(catcher.boxes[0].text.startsWith(
                         QStringLiteral("Unexpected Runtime Error '%1':").arg(boxNumber)),
                     qPrintable(catcher.boxes[0].text));
        }
        QCOMPARE(storedPosition(), storedAfter);
        QVERIFY(frmComic->window()->isVisible());
    }

private slots:
    void init() { resetProgram(); }
    void cleanup() { resetProgram(); }

    void pictureFiles_data()
    {
        // One row for each thing the user may see; every kind of bad file is
        // in the picture loader's own table.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("box"); // the error number reported, 0 for none
        QTest::addColumn<QString>("storedAfter"); // after two steps over this one file
        const QString failed = QStringLiteral("<absent>");
        const QString shown = QStringLiteral("1");
        QTest::newRow("a picture") << "x.bmp" << bmp() << 0 << shown;
        QTest::newRow("a picture of another kind than its name") << "x.gif" << jpg() << 0 << shown;
        QTest::newRow("a name with blanks, a semicolon and an asterisk")
            << "a b;c*d.bmp" << bmp() << 0 << shown;
        QTest::newRow("a name of 255 bytes")
            << QString(251, u'n') + QStringLiteral(".bmp") << bmp() << 0 << shown;
        QTest::newRow("a damaged picture")
            << "x.jpg" << QByteArray("\xff\xd8\xff") + noise(4000, 3) << 481 << failed;
        QTest::newRow("a picture beyond the size limit") << "x.gif" << [] {
            QByteArray bytes = gif();
            bytes = withBytes(bytes, 6, le16(40000) + le16(40000));
            const qsizetype image = bytes.indexOf(',', 13 + 48);
            return withBytes(bytes, image + 5, le16(40000) + le16(40000));
        }() << 481 << failed;
    }
    void pictureFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, box);
        QFETCH(QString, storedAfter);
        ProgramFolderFixture folder;
        folder.write(name, bytes);
        openAndExpect(box, storedAfter);
        if (box != 0)
            QCOMPARE(frmComic->Caption(),
                     QStringLiteral("Comic - ") + name); // the rotation stays on it
    }

    void decodersThatFail_data()
    {
        QTest::addColumn<QByteArray>("mode"); // empty: no decoder at all
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("storedAfter");
        const QString failed = QStringLiteral("<absent>");
        QTest::newRow("a decoder that crashes") << QByteArray("crash") << 481 << failed;
        QTest::newRow("a decoder whose answer is damaged")
            << QByteArray("unsealed") << 481 << failed;
        QTest::newRow("a decoder that says its picture is 21 km wide")
            << QByteArray("far") << 481 << failed;
        QTest::newRow("a decoder that answers a picture larger than the screen")
            << QByteArray("oversized") << 0 << QStringLiteral("1");
        QTest::newRow("no decoder beside the program") << QByteArray() << 53 << failed;
    }
    void decodersThatFail()
    {
        QFETCH(QByteArray, mode);
        QFETCH(int, box);
        QFETCH(QString, storedAfter);
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        if (mode.isEmpty())
            QFile::remove(folder.decoder());
        else
            folder.useStandInDecoder(mode);
        openAndExpect(box, storedAfter);
        // Whatever the decoder says, the window lies in the work area.
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = frmComic->window()->frameGeometry();
        QVERIFY2(frame.width() <= workArea.width() && frame.height() <= workArea.height(),
                 qPrintable(QStringLiteral("%1 × %2 in %3 × %4")
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(workArea.width())
                                .arg(workArea.height())));
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - x.bmp")); // the rotation stays on it
        QVERIFY(decodersRunning() <= 1); // at most one, waiting for the next picture
        frmComic->Unload();
        QCOMPARE(decodersRunning(), 0);
    }

    void oneDecoderAtATimeAndNoneOnceUnloaded()
    {
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("a.bmp"), bmp());
        folder.write(QStringLiteral("b.bmp"), bmp());
        folder.useStandInDecoder("silent");
        BoxCatcher catcher;
        frmComic->lngComicInterval = 30;
        frmComic->Show();
        QVERIFY(frmComic->pictureDecoding());
        frmComic->tmrComic_Timer(); // the picture on its way comes first
        frmComic->tmrComic_Timer();
        QTRY_COMPARE(decodersRunning(), 1);
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - a.bmp"));
        frmComic->Unload();
        QCOMPARE(decodersRunning(), 0);
        QTest::qWait(200);
        QCOMPARE(catcher.boxes.size(), 0);
        QVERIFY(!frmComic->isLoaded());
        QCOMPARE(storedPosition(), QStringLiteral("<absent>"));
    }

    void thingsThatAreNotPlainFiles()
    {
        // A folder, a FIFO, a link to a device, a dangling link and a hidden
        // file: none is listed, so the window finds no picture, says so, and
        // reads nothing.
        ProgramFolderFixture folder;
        QDir(folder.path()).mkdir(QStringLiteral("x.bmp"));
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder.file(QStringLiteral("x.gif"))).constData(), 0600), 0);
        QFile::link(QStringLiteral("/dev/zero"), folder.file(QStringLiteral("x.jpg")));
        QFile::link(folder.file(QStringLiteral("gone.bmp")), folder.file(QStringLiteral("y.bmp")));
        folder.write(QStringLiteral(".x.bmp"), bmp());
        openAndExpect(75, QStringLiteral("<absent>"));
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - "));
    }

    void aFileThatCannotBeRead()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every file; this row needs an unprivileged user");
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("x.bmp"), bmp());
        QFile::setPermissions(folder.file(QStringLiteral("x.bmp")), QFileDevice::WriteOwner);
        openAndExpect(75, QStringLiteral("<absent>"));
    }

    void aNameThatIsNotUtf8()
    {
        ProgramFolderFixture folder;
        const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xe9.bmp";
        FILE *raw = ::fopen(name.constData(), "wb");
        QVERIFY(raw);
        const QByteArray bytes = bmp();
        ::fwrite(bytes.constData(), 1, size_t(bytes.size()), raw);
        ::fclose(raw);
        // A file that cannot be named in Unicode is not listed: no picture.
        openAndExpect(75, QStringLiteral("<absent>"));
        ::unlink(name.constData());
    }

    void twentyThousandPictures()
    {
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("00000.bmp"), bmp());
        for (int i = 1; i < 20000; ++i)
            QVERIFY(::link(QFile::encodeName(folder.file(QStringLiteral("00000.bmp"))).constData(),
                           QFile::encodeName(
                               folder.file(QStringLiteral("%1.bmp").arg(i, 5, 10, QChar(u'0'))))
                               .constData())
                    == 0);
        storePosition(QStringLiteral("19999"));
        openAndExpect(0, QStringLiteral("1"));
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - 00000.bmp"));
    }

    void aSettingsFileOfGarbage()
    {
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("a.bmp"), bmp());
        folder.write(QStringLiteral("b.bmp"), bmp());
        const QString path = settingsFilePath(ProductName());
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(noise(4096, 9));
        file.close();
        // No position can be read from it: the first picture, then the second.
        openAndExpect(0, QStringLiteral("2"));
    }

    void aSettingsFolderThatCannotBeWritten()
    {
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("a.bmp"), bmp());
        // The settings folder's place is taken by a plain file: nothing can be written there.
        const QString settingsFolder = QFileInfo(settingsFilePath(ProductName())).path();
        QDir(settingsFolder).removeRecursively();
        QFile blocker(settingsFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        openAndExpect(75, QStringLiteral("<absent>"));
        QVERIFY(frmComic->Picture().size() == QSize(40, 30)); // shown and placed all the same
        QFile::remove(settingsFolder);
    }
};

QTEST_MAIN(TestComicHostile)
#include "tst_comic_hostile.moc"

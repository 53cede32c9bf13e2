// Every bad file a user can drop into the program folder, and every bad
// stored position, driven through the real comic window: the outcome is a
// warning box or a picture, never a crash, a hang or unbounded memory, and
// the stored position is never lost or corrupted.

#include "bytewriter.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "gifwriter.h"
#include "hostile.h"
#include "icowriter.h"
#include "programinfo.h"
#include "settingsstore.h"
#include "wmfwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSettings>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

QByteArray bmp(QSize size = QSize(40, 30))
{
    return encoded(size, "bmp");
}

QByteArray jpg(QSize size = QSize(40, 30))
{
    return encoded(size, "jpg");
}

QImage indexedImage(QSize size, int colour)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(standard16Colours());
    image.fill(uint(colour));
    return image;
}

QByteArray gif(int frames = 1)
{
    QList<QImage> images;
    for (int i = 0; i < frames; ++i)
        images << indexedImage(QSize(30, 20), 1 + i % 15);
    return gifFile(images);
}

QByteArray ico(int images)
{
    QList<QImage> list;
    for (int i = 0; i < images; ++i)
        list << indexedImage(QSize(16 + i % 3 * 8, 16 + i % 3 * 8), i % 16);
    return icoFile(list);
}

QByteArray wmf(int width = 1000, int height = 500, int unitsPerInch = 1000)
{
    WmfWriter writer(width, height, unitsPerInch);
    writer.setColours(Qt::yellow, Qt::black);
    writer.ellipse(QRect(0, 0, qMax(1, width), qMax(1, height)));
    return writer.file();
}

QByteArray withBytes(QByteArray bytes, qsizetype at, const QByteArray &replacement)
{
    bytes.replace(at, replacement.size(), replacement);
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes;
    put32(bytes, value);
    return bytes;
}

QByteArray le16(quint16 value)
{
    QByteArray bytes;
    put16(bytes, value);
    return bytes;
}

QString stored()
{
    return GetSetting(ProductName(), QStringLiteral("File"), QStringLiteral("File"),
                      QStringLiteral("<absent>"));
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
        frmComic->tmrComic_Timer(); // a second step: the same outcome again, nothing breaks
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
        QCOMPARE(stored(), storedAfter);
        QVERIFY(frmComic->window()->isVisible());
    }

private slots:
    void init() { resetProgram(); }
    void cleanup() { resetProgram(); }

    void pictureFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("box"); // the error number reported, 0 for none
        QTest::addColumn<QString>("storedAfter"); // after two steps over this one file
        const QString failed = QStringLiteral("<absent>");
        const QString shown = QStringLiteral("1");
        const QByteArray huge = le32(40000);

        QTest::newRow("bmp: zero bytes") << "x.bmp" << QByteArray() << 481 << failed;
        QTest::newRow("bmp: cut after the header") << "x.bmp" << bmp().left(60) << 481 << failed;
        QTest::newRow("bmp: random bytes") << "x.bmp" << noise(5000) << 481 << failed;
        QTest::newRow("bmp: claims 40000 x 40000")
            << "x.bmp" << withBytes(withBytes(bmp(), 18, huge), 22, huge) << 481 << failed;
        QTest::newRow("bmp: a JPEG inside") << "x.bmp" << jpg() << 0 << shown;

        QTest::newRow("ico: zero bytes") << "x.ico" << QByteArray() << 481 << failed;
        QTest::newRow("ico: cut after the header") << "x.ico" << ico(1).left(22) << 481 << failed;
        QTest::newRow("ico: random bytes") << "x.ico" << noise(3000, 2) << 481 << failed;
        // The icon reader takes the size from the icon's directory, not the bitmap.
        QTest::newRow("ico: bitmap claims 40000 x 40000")
            << "x.ico" << withBytes(withBytes(ico(1), 22 + 4, huge), 22 + 8, le32(80000)) << 0
            << shown;
        QTest::newRow("ico: a GIF inside") << "x.ico" << gif() << 0 << shown;
        QTest::newRow("ico: 200 images") << "x.ico" << ico(200) << 0 << shown;

        QTest::newRow("jpg: zero bytes") << "x.jpg" << QByteArray() << 481 << failed;
        QTest::newRow("jpg: cut after the header") << "x.jpg" << jpg().left(20) << 481 << failed;
        QTest::newRow("jpg: random bytes")
            << "x.jpg" << QByteArray("\xff\xd8\xff") + noise(4000, 3) << 481 << failed;
        QTest::newRow("jpg: claims 40000 x 40000") << "x.jpg" << [] {
            QByteArray bytes = jpg();
            const qsizetype sof = bytes.indexOf("\xff\xc0");
            return withBytes(withBytes(bytes, sof + 5, "\x9c\x40"), sof + 7, "\x9c\x40");
        }() << 481 << failed;
        QTest::newRow("jpg: a BMP inside") << "x.jpg" << bmp() << 0 << shown;

        QTest::newRow("gif: zero bytes") << "x.gif" << QByteArray() << 481 << failed;
        QTest::newRow("gif: cut after the header") << "x.gif" << gif().left(13) << 481 << failed;
        QTest::newRow("gif: random bytes")
            << "x.gif" << QByteArray("GIF89a") + noise(2000, 4) << 481 << failed;
        QTest::newRow("gif: claims 40000 x 40000") << "x.gif" << [] {
            QByteArray bytes = gif();
            bytes = withBytes(bytes, 6, le16(40000) + le16(40000));
            const qsizetype image = bytes.indexOf(',', 13 + 48);
            return withBytes(bytes, image + 5, le16(40000) + le16(40000));
        }() << 481 << failed;
        QTest::newRow("gif: animated") << "x.gif" << gif(12) << 0 << shown;
        QTest::newRow("gif: a BMP inside") << "x.gif" << bmp() << 0 << shown;

        QTest::newRow("wmf: zero bytes") << "x.wmf" << QByteArray() << 481 << failed;
        QTest::newRow("wmf: no placeable header") << "x.wmf" << wmf().mid(22) << 481 << failed;
        QTest::newRow("wmf: zero units per inch")
            << "x.wmf" << withBytes(wmf(), 14, le16(0)) << 481 << failed;
        QTest::newRow("wmf: empty bounding box")
            << "x.wmf" << withBytes(wmf(), 10, le16(0)) << 481 << failed;
        QTest::newRow("wmf: enormous bounding box")
            << "x.wmf" << wmf(32000, 32000, 1) << 481 << failed;
        QTest::newRow("wmf: records past the end") << "x.wmf" << wmf().chopped(10) << 481 << failed;
        QTest::newRow("wmf: a record of size zero")
            << "x.wmf" << withBytes(wmf(), 40, le32(0)) << 481 << failed;
        QTest::newRow("wmf: a record claiming 2^31 words")
            << "x.wmf" << withBytes(wmf(), 40, le32(0x80000000u)) << 481 << failed;
        QTest::newRow("wmf: random records")
            << "x.wmf" << wmf().left(40) + noise(3000, 5) << 481 << failed;

        QTest::newRow("name with spaces") << "a picture.bmp" << bmp() << 0 << shown;
        QTest::newRow("name with a semicolon") << "a;b.bmp" << bmp() << 0 << shown;
        QTest::newRow("name with an asterisk") << "a*b.bmp" << bmp() << 0 << shown;
        QTest::newRow("name of 255 bytes")
            << QString(251, u'n') + QStringLiteral(".bmp") << bmp() << 0 << shown;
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

    void thingsThatAreNotPlainFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder named x.bmp") << "folder";
        QTest::newRow("a FIFO named x.gif") << "fifo";
        QTest::newRow("a link to /dev/zero named x.jpg") << "device";
        QTest::newRow("a dangling link named x.bmp") << "dangling";
        QTest::newRow("a hidden file .x.bmp") << "hidden";
    }
    void thingsThatAreNotPlainFiles()
    {
        // None is listed: the window finds no picture, says so, and reads nothing.
        QFETCH(QString, kind);
        ProgramFolderFixture folder;
        if (kind == QLatin1String("folder"))
            QDir(folder.path()).mkdir(QStringLiteral("x.bmp"));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(
                ::mkfifo(QFile::encodeName(folder.file(QStringLiteral("x.gif"))).constData(), 0600),
                0);
        else if (kind == QLatin1String("device"))
            QFile::link(QStringLiteral("/dev/zero"), folder.file(QStringLiteral("x.jpg")));
        else if (kind == QLatin1String("dangling"))
            QFile::link(folder.file(QStringLiteral("gone.bmp")),
                        folder.file(QStringLiteral("x.bmp")));
        else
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
        SaveSetting(ProductName(), QStringLiteral("File"), QStringLiteral("File"),
                    QStringLiteral("19999"));
        openAndExpect(0, QStringLiteral("1"));
        QCOMPARE(frmComic->Caption(), QStringLiteral("Comic - 00000.bmp"));
    }

    void storedPositions_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("storedAfter"); // with five pictures, after two steps
        QTest::newRow("empty") << "" << 13 << "";
        QTest::newRow("blanks around 7") << "  7 " << 0 << "2";
        QTest::newRow("+3") << "+3" << 0 << "5";
        QTest::newRow("3.5") << "3.5" << 13 << "3.5";
        QTest::newRow("1e3") << "1e3" << 13 << "1e3";
        QTest::newRow("0x10") << "0x10" << 13 << "0x10";
        QTest::newRow("2147483648") << "2147483648" << 6 << "2147483648";
        QTest::newRow("-32769") << "-32769" << 6 << "-32769";
        QTest::newRow("abc") << "abc" << 13 << "abc";
        QTest::newRow("a million digits") << QString(1000000, u'7') << 6 << QString(1000000, u'7');
        QTest::newRow("a million letters")
            << QString(1000000, u'x') << 13 << QString(1000000, u'x');
    }
    void storedPositions()
    {
        QFETCH(QString, value);
        QFETCH(int, box);
        QFETCH(QString, storedAfter);
        ProgramFolderFixture folder;
        for (int i = 0; i < 5; ++i)
            folder.write(QStringLiteral("p%1.bmp").arg(i), bmp());
        SaveSetting(ProductName(), QStringLiteral("File"), QStringLiteral("File"), value);
        openAndExpect(box, storedAfter);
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

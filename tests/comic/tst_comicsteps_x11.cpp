// Under a real X server: each comic step changes the window at its time,
// whatever the picture, the large photos of a phone or a camera among
// small drawings, since each picture is decoded while the one before shows.

#include "fixtures.h"
#include "frmcomic.h"
#include "frmpausa.h"
#include "timer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// When each window title changed, when the comic window was first shown
// and when each comic tick was delivered, in milliseconds since the clock
// started.
struct StepWatch : QObject
{
    explicit StepWatch(const QElapsedTimer &clock)
        : clock_(clock)
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const double now = double(clock_.nsecsElapsed()) / 1e6;
        const auto *window = qobject_cast<QWidget *>(watched);
        if (window && window->isWindow() && window->windowTitle().startsWith(u"Comic - ")) {
            if (event->type() == QEvent::WindowTitleChange)
                titles.append({ now, window->windowTitle() });
            else if (event->type() == QEvent::Show && shown < 0)
                shown = now;
        }
        if (event->type() == QEvent::MetaCall && frmComic->isLoaded()
            && watched == frmComic->tmrComic.data())
            ticks.append(now);
        if (event->type() == QEvent::MetaCall && watched == frmPausa->tmrCountdown.data())
            countdownTicks.append(now);
        return false;
    }
    QList<std::pair<double, QString>> titles;
    QList<double> ticks;
    QList<double> countdownTicks;
    double shown = -1;

private:
    const QElapsedTimer &clock_;
};

// A photo-like picture: smooth shades with fine detail, so that it
// compresses as photos do.
QImage photo(QSize size, QImage::Format format)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y,
                                QColor((x * 255 / size.width()) ^ (y & 15),
                                       (y * 255 / size.height()) ^ (x & 7), (x + y) & 255));
    return image;
}

} // namespace

class TestComicStepsX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run by scripts/run-tests.sh under xvfb-run with openbox)");
    }

    void everyStepAtItsTime()
    {
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        // Small drawings between the largest pictures of each kind.
        folder.addPicture(QStringLiteral("1.bmp"), QSize(400, 300), Qt::darkRed);
        QVERIFY(photo(QSize(8000, 4000), QImage::Format_RGB32)
                    .save(folder.file(QStringLiteral("2.jpg")), "jpg", 85));
        folder.addPicture(QStringLiteral("3.gif"), QSize(400, 300), Qt::darkGreen);
        const QString jpeg12 = folder.file(QStringLiteral("heic-source.jpeg"));
        QVERIFY(photo(QSize(4000, 3000), QImage::Format_RGB32).save(jpeg12, "jpg", 90));
        QCOMPARE(
            QProcess::execute(QStringLiteral("heif-enc"),
                              { QStringLiteral("-q"), QStringLiteral("60"), QStringLiteral("-p"),
                                QStringLiteral("preset=ultrafast"), jpeg12, QStringLiteral("-o"),
                                folder.file(QStringLiteral("4.heic")) }),
            0);
        QVERIFY(QFile::remove(jpeg12));
        folder.addPicture(QStringLiteral("5.bmp"), QSize(400, 300), Qt::darkBlue);
        QImageWriter png(folder.file(QStringLiteral("6.png")));
        QVERIFY(png.write(photo(QSize(4000, 3000), QImage::Format_RGBA64)));
        folder.addPicture(QStringLiteral("7.gif"), QSize(400, 300), Qt::darkYellow);
        folder.write(QStringLiteral("8.wmf"), wmf(30000, 20000, 1000)); // 30 × 20 inches
        const QStringList order
            = { "1.bmp", "2.jpg", "3.gif", "4.heic", "5.bmp", "6.png", "7.gif", "8.wmf" };

        // The period sped up: a minute is two seconds, and so is the time
        // between two pictures. The first tick decodes the first picture,
        // the second opens the comic window, each later one steps.
        constexpr int Step = 2000;
        frmPausa->Load();
        frmPausa->lngCountdown = 10;
        frmPausa->lngShowComic = 8;
        frmPausa->lngComicInterval = Step / 1000;
        QElapsedTimer clock;
        StepWatch watch(clock);
        frmPausa->tmrCountdown->setInterval(Step);
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(frmPausa->periodOver, 30000);

        // The window appears at the comic point with its first picture, and
        // its timer starts then: each later step is due a whole interval
        // after the one before, and changes the window at once. Each row is
        // judged in two parts: the tick's delivery, which is the timer's and
        // the event loop's, and the change after it, which is the window's
        // own work; a picture waited for shows in the second.
        const auto &steps = watch.titles;
        QVERIFY(watch.countdownTicks.size() >= 2);
        QVERIFY(watch.ticks.size() >= steps.size() - 1);
        double latest = 0;
        QString table;
        const auto addRow = [&](const QString &name, double due, double tick, double change) {
            table += QStringLiteral("\n%1: tick %2 ms after its time, change %3 ms after the tick")
                         .arg(name)
                         .arg(tick - due, 0, 'f', 1)
                         .arg(change - tick, 0, 'f', 1);
            latest = std::max({ latest, std::abs(tick - due), change - tick });
        };
        addRow(QStringLiteral("the comic point"), 2 * Step, watch.countdownTicks[1], watch.shown);
        for (qsizetype i = 1; i < steps.size(); ++i)
            addRow(steps[i].second, watch.shown + double(i) * Step, watch.ticks[i - 1],
                   steps[i].first);
        qInfo().noquote() << table;
        QCOMPARE(steps.size(), order.size());
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(steps[i].second, QStringLiteral("Comic - ") + order[i]);
        QVERIFY2(latest <= 20, qPrintable(table));
        frmPausa->Unload();
    }
};

QTEST_MAIN(TestComicStepsX11)
#include "tst_comicsteps_x11.moc"

// Twips follow the screen's logical resolution: at every scale factor a
// window keeps its size in inches, and a comic picture still fills its
// window exactly. Run once per scale factor (see CMakeLists.txt).

#include "fixtures.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "frmpausa.h"
#include "platformchoice.h"

#include <QScreen>
#include <QTest>

// Checks window sizes at the one scale factor this process was started with, and the rule that
// picks X11 under Wayland. The size test loads one form, compares its window in device pixels with
// its size in twips, then shows a comic over it and waits for the picture. The platform test opens
// no window: each row of its table goes straight to shouldPreferX11. resetProgram runs after each
// test and each row, so one starts without the forms of the last.
class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetProgram(); }

    void windowsKeepTheirSizeInInches()
    {
        const double scale
            = qEnvironmentVariable("PAUSA_TEST_SCALE", QStringLiteral("1")).toDouble();
        // Without this, a platform that ignored the scale factor would be measured against the
        // wrong ratio below.
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        folder.addPicture(QStringLiteral("a.bmp"), QSize(120, 80));
        frmPausa->Load();
        // 3675 × 2580 twips is 2.55 × 1.79 inches: at 96 device pixels an inch per unit of scale.
        const QSize device = frmPausa->window()->size() * scale;
        // At scale 2 the width is 3675 / 1440 * 96 * 2 = 490 device pixels. The window's size is
        // in whole logical pixels, each worth scale device pixels, so one of them is the
        // tolerance.
        QVERIFY(std::abs(device.width() - 3675.0 / 1440 * 96 * scale) <= scale);
        QVERIFY(std::abs(device.height() - 2580.0 / 1440 * 96 * scale) <= scale);

        frmComic->lngComicInterval = 30;
        frmComic->Show(Form::Modeless, &*frmPausa);
        QVERIFY(waitForPicture());
        // Sizes here are logical pixels, so the same 120 × 80 holds at every scale.
        QCOMPARE(frmComic->window()->size(), QSize(120, 80)); // the picture fills the inner area
    }

    void wantX11UnderWayland_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<bool>("argument");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<bool>("preferX11");
        QTest::newRow("Wayland with XWayland") << QByteArray() << false << QByteArray("wayland-0")
                                               << QByteArray("wayland") << QByteArray(":0") << true;
        // An empty display means there is no X server to turn to, so the answer is no even in a
        // Wayland session.
        QTest::newRow("Wayland without XWayland")
            << QByteArray() << false << QByteArray("wayland-0") << QByteArray("wayland")
            << QByteArray() << false;
        QTest::newRow("the user chose wayland")
            << QByteArray("wayland") << false << QByteArray("wayland-0") << QByteArray("wayland")
            << QByteArray(":0") << false;
        QTest::newRow("the user passed -platform")
            << QByteArray() << true << QByteArray("wayland-0") << QByteArray("wayland")
            << QByteArray(":0") << false;
        QTest::newRow("an X11 session") << QByteArray() << false << QByteArray()
                                        << QByteArray("x11") << QByteArray(":0") << false;
    }
    void wantX11UnderWayland()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(bool, argument);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, session);
        QFETCH(QByteArray, display);
        QFETCH(bool, preferX11);
        QCOMPARE(shouldPreferX11(chosen, argument, wayland, session, display), preferX11);
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"

// Under a real X server with a window manager: windows are placed by their
// outer (frame) corner and centred by their outer size.

#include "animationcontrol.h"
#include "clipwatch.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "frmpausa.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QRect outer(Form &form)
{
    return form.window()->frameGeometry();
}

} // namespace

class TestFramesX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run by scripts/run-tests.sh under xvfb-run with openbox)");
    }

    void closingTheRestWindowEndsTheProgramCleanly()
    {
        // The real program, closed by its close box through the window
        // manager, ends with no crash at exit (no window outlives the application).
        QTemporaryDir config;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/pausa"), {});
        QVERIFY(program.waitForStarted());
        QTest::qWait(1500);
        QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"),
                                   { QStringLiteral("-c"), QStringLiteral("Pausa") }),
                 0);
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void theServerShowsEveryFrameOfTheClip()
    {
        // Frames reach the X server from the window's store without paint
        // events; what the server shows is each frame, across the loop.
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        QWidget window;
        window.resize(240, 150);
        AnimationControl player(&window);
        player.setGeometry(10, 10, 220, 130); // the 200 x 110 clip lands at 20, 20
        player.Open(folder.file(QStringLiteral("pausa.avi")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ClipWatch watch(player, window, QRect(QPoint(20, 20), QSize(200, 110)));
        player.setAutoPlay(true);
        QTRY_VERIFY_WITH_TIMEOUT(watch.framesShown >= 28, 10000); // 24 frames: past the loop
        player.setAutoPlay(false);
        QVERIFY2(watch.wrong.isEmpty(), qPrintable(watch.wrong.join(u", ")));
        QCOMPARE(watch.paintsSinceFirstFrame(), 0);
    }

    void placementByTheOuterFrame()
    {
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        folder.addPicture(QStringLiteral("a.bmp"), QSize(200, 120));
        frmPausa->Load();
        QTRY_VERIFY(frmPausa->window()->windowHandle()->frameMargins().top() > 0);
        QTRY_VERIFY2_WITH_TIMEOUT(offCentre(*frmPausa).isEmpty(), qPrintable(offCentre(*frmPausa)),
                                  3000);

        frmPausa->lngCountdown = 4;
        frmPausa->tmrCountdown_Timer(); // the comic point
        QTRY_COMPARE(outer(*frmPausa).topLeft(), QPoint(0, 0));
        QTRY_VERIFY(frmComic->window()->isVisible());
        QVERIFY(waitForPicture());
        QTRY_VERIFY(frmComic->window()->windowHandle()->frameMargins().top() > 0);
        QCOMPARE(frmComic->window()->size(), QSize(200, 120)); // the picture fills the inner area
        QTRY_VERIFY2_WITH_TIMEOUT(offCentre(*frmComic).isEmpty(), qPrintable(offCentre(*frmComic)),
                                  3000);

        frmPausa->lngCountdown = 1;
        frmPausa->tmrCountdown_Timer(); // the end
        QVERIFY(!frmComic->isLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(outer(*frmPausa).topLeft() != QPoint(0, 0), 3000);
        QTest::qWait(200);
        QVERIFY2(offCentre(*frmPausa).isEmpty(), qPrintable(offCentre(*frmPausa)));
        resetProgram();
    }
};

QTEST_MAIN(TestFramesX11)
#include "tst_frames_x11.moc"

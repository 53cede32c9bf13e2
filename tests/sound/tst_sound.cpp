// The sound control plays a cue for real: a private PulseAudio server with a
// null sink is started for the test, and the cue's stream must appear on it.

#include "fixtures.h"
#include "hostile.h"
#include "soundcontrol.h"
#include "wavwriter.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

// initTestCase() starts one server that all the slots share, and cleanupTestCase() stops it. The
// tests give the sound control its commands and watch the result from two sides: the control's own
// commandDone signal and what pactl reports of the server.
class TestSound : public QObject
{
    Q_OBJECT

    QTemporaryDir runtime_;
    // Declared after runtime_, and therefore destroyed before it: the server is gone before its
    // folder is removed.
    QProcess server_;

    // Returns what pactl prints. The text is also empty when pactl cannot be started or prints
    // nothing within five seconds.
    QString pactl(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("pactl"), arguments);
        process.waitForFinished(5000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            QFAIL("pulseaudio is not installed (scripts/install-deps.sh installs it)");
        // Everything of this server lives in a private runtime folder; the
        // sound library finds it through the same variable.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        // Both variables must be set before the server starts, because child processes inherit the
        // environment of that moment; the later pactl calls get it too.
        qputenv("PULSE_RUNTIME_PATH", (runtime_.path() + QStringLiteral("/pulse")).toLocal8Bit());
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server stays in the foreground, so that server_ is the process itself and
        // terminate() reaches it. Without the default script it has only the modules named here,
        // and it does not leave when no client is connected.
        server_.start(QStringLiteral("pulseaudio"),
                      { QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm"),
                        QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=0"),
                        QStringLiteral("--load=module-null-sink sink_name=ci_null"),
                        QStringLiteral("--load=module-native-protocol-unix"),
                        QStringLiteral("--load=module-always-sink") });
        QVERIFY(server_.waitForStarted());
        // A started process does not yet accept connections. The server is ready once pactl gets
        // an answer from it that names the null sink.
        QTRY_VERIFY_WITH_TIMEOUT(
            pactl({ QStringLiteral("info") }).contains(QStringLiteral("ci_null")), 10000);
    }

    void cleanupTestCase()
    {
        server_.terminate();
        server_.waitForFinished(3000);
    }

    void aCuePlaysOnTheSoundServerForItsLength()
    {
        ProgramFolderFixture folder;
        // One second of chime.
        folder.write(QStringLiteral("cue.wav"), wavFile(chime({ 660.0 }, 0.5, 22050), 22050));
        // Declared before the control, so that it outlives it.
        QObject owner;
        SoundControl mciWakeup(&owner);
        QSignalSpy done(&mciWakeup, &SoundControl::commandDone);
        // The file name has to be there before "Open", which works on it.
        mciWakeup.setFileName(folder.file(QStringLiteral("cue.wav")));
        mciWakeup.setCommand(QStringLiteral("Open"));
        mciWakeup.setCommand(QStringLiteral("Sound"));
        mciWakeup.setCommand(QStringLiteral("Close"));
        // Each command reports once, in order: done[1] is the answer to "Sound", and its second
        // argument says whether the cue plays.
        QCOMPARE(done.size(), 3);
        QCOMPARE(done[1][1].toBool(), true);

        // The stream is there while the cue plays, after "Close" too, and gone after its end.
        QTRY_VERIFY_WITH_TIMEOUT(!pactl({ QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("sink-inputs") })
                                      .isEmpty(),
                                 2000);
        QElapsedTimer playing;
        playing.start();
        QTRY_VERIFY_WITH_TIMEOUT(pactl({ QStringLiteral("list"), QStringLiteral("short"),
                                         QStringLiteral("sink-inputs") })
                                     .isEmpty(),
                                 5000);
        // The stopwatch starts only when pactl has shown the stream, so part of the cue is already
        // over. The bound is therefore a minimum that tells a playing cue from one cut off by
        // "Close", not the cue's length.
        QVERIFY2(playing.elapsed() > 400, qPrintable(QString::number(playing.elapsed())));
    }

    void badCuesAreSilentWithOneWarning_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning"); // after "cue not played: <path>"
        QByteArray absurd = wavFile(chime({ 440.0 }, 0.05, 22050), 22050);
        // The four bytes after the "data" mark hold the size of the samples. They now claim
        // 2147483632 bytes, while the file holds only the short chime.
        qToLittleEndian<quint32>(0x7ffffff0u, absurd.data() + absurd.indexOf("data") + 4);
        QTest::newRow("missing") << false << QByteArray() << ": no such file";
        QTest::newRow("empty") << true << QByteArray() << "";
        // The length is given because the text contains zero bytes; without it the array would end
        // at the first of them.
        QTest::newRow("garbage") << true << QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 23) << "";
        QTest::newRow("noise") << true << noise(3000) << "";
        QTest::newRow("absurd data size") << true << absurd << "";
    }
    void badCuesAreSilentWithOneWarning()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        ProgramFolderFixture folder;
        if (present)
            folder.write(QStringLiteral("bad.wav"), bytes);
        QObject owner;
        SoundControl mciWakeup(&owner);
        QSignalSpy done(&mciWakeup, &SoundControl::commandDone);
        // Registered before the commands, since the warning comes while they run; the test fails
        // if it does not come. The ending is escaped so that its characters are matched as they
        // stand.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cue not played: .*bad.wav")
                                                + QRegularExpression::escape(warning)));
        QElapsedTimer clock;
        clock.start();
        mciWakeup.setFileName(folder.file(QStringLiteral("bad.wav")));
        mciWakeup.setCommand(QStringLiteral("Open"));
        mciWakeup.setCommand(QStringLiteral("Sound"));
        mciWakeup.setCommand(QStringLiteral("Close"));
        // The commands must come back quickly even when the file claims far more data than it has.
        QVERIFY(clock.elapsed() < MaxAnswerMs);
        // A bad cue still answers all three commands, so a caller that waits for them is not left
        // hanging.
        QCOMPARE(done.size(), 3);
        QCOMPARE(done[1][1].toBool(), false); // the sound command did not play
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"

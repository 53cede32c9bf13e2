// The program's command line as a user types it: the help and the version
// on the terminal in the user's language, and a mistaken line refused with
// the usage and exit 2, none of them opening a window.

#include <QProcess>
#include <QTest>

namespace {

// Each test starts the built program as a child process through pausa(), which fixes the
// environment, waits for the end and hands back the exit code, standard output and standard error
// in one Run. The tests compare these three alone, so they see what a terminal and a calling shell
// would see. Every call starts a fresh process, so no state passes from one test to the next.
struct Run
{
    // Stays -1 when the program does not start, crashes or runs too long, so a comparison with 0
    // or 2 then fails.
    int exitCode = -1;
    QString out;
    QString err;
};

Run pausa(const QStringList &arguments, const QString &language = QStringLiteral("C.UTF-8"))
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display: none of these may need one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform chosen for the test run itself, such as offscreen, would be inherited and let a
    // window open without a display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("LANG"), language);
    // An inherited LANGUAGE would outrank LANG. The part before the dot is kept: "de_DE.UTF-8"
    // gives "de_DE".
    environment.insert(QStringLiteral("LANGUAGE"), language.section(u'.', 0, 0));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PAUSA_PROGRAM), arguments);
    Run run;
    // On a timeout the child still runs; it is killed when the QProcess goes out of scope.
    if (!program.waitForFinished(10'000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = program.exitCode();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace

class TestProgramMode : public QObject
{
    Q_OBJECT

private slots:
    void theHelpNamesEveryMode()
    {
        const Run run = pausa({ QStringLiteral("--help") });
        QCOMPARE(run.exitCode, 0);
        for (const char *option :
             { "--scheduled", "--short", "--breaks", "--login", "--version", "--help" })
            QVERIFY2(run.out.contains(QLatin1String(option)), qPrintable(run.out));
        QVERIFY2(run.out.startsWith(QLatin1String("Usage: ")), qPrintable(run.out));
    }

    void theHelpInTheUsersLanguage()
    {
        const Run run = pausa({ QStringLiteral("-h") }, QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QLatin1String("Das Pausen-Fenster")), qPrintable(run.out));
    }

    void theVersion()
    {
        const Run run = pausa({ QStringLiteral("--version") });
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(QLatin1String("Pausa ")), qPrintable(run.out));
        // One newline in all means the version is a single, finished line.
        QCOMPARE(run.out.count(u'\n'), 1);
    }

    void aMistakenLineIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        // The message names the option without its dashes.
        QTest::newRow("an unknown option") << QStringList{ QStringLiteral("--sheduled") }
                                           << QStringLiteral("pausa: Unknown option 'sheduled'.");
        QTest::newRow("two modes")
            << QStringList{ QStringLiteral("--breaks"), QStringLiteral("--login") }
            << QStringLiteral("pausa: Only one of its options at a time.");
        QTest::newRow("a word") << QStringList{ QStringLiteral("now") }
                                << QStringLiteral("pausa: Unexpected argument 'now'.");
    }
    void aMistakenLineIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const Run run = pausa(arguments);
        QCOMPARE(run.exitCode, 2);
        // The message comes first, then a blank line and the usage, all on standard error;
        // standard output must stay empty.
        QVERIFY2(run.err.startsWith(said + QStringLiteral("\n\nUsage: ")), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_MAIN(TestProgramMode)
#include "tst_programmode.moc"

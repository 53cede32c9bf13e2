// The stored position survives a program killed in the middle of writing it,
// and two copies rotating it at once never leave a value outside 1..count.

#include "fixtures.h"
#include "numbertext.h"
#include "pausaerror.h"
#include "programinfo.h"
#include "settingsstore.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>

#include <csignal>

namespace {

QString worker()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/storeworker");
}

// The stored position as the program reads it: 0 while none is stored.
qint32 positionNow()
{
    const QString text = storedPosition();
    return text == QLatin1String("<absent>") ? 0 : integerOfText(text);
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetProgram(); }

    void killedWhileWriting()
    {
        for (int round = 0; round < 25; ++round) {
            QProcess writer;
            writer.start(worker(), { QStringLiteral("write") });
            QVERIFY(writer.waitForStarted());
            QTest::qWait(30 + QRandomGenerator::global()->bounded(70));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished());

            // The store still reads, and holds a number that loop wrote.
            QSettings store(QSettings::IniFormat, QSettings::UserScope, ProductName(),
                            ProductName());
            QCOMPARE(store.status(), QSettings::NoError);
            if (round > 0 || store.contains(QStringLiteral("File/File"))) {
                const qint32 value = positionNow();
                QVERIFY2(value >= 1 && value <= 1000000, qPrintable(QString::number(value)));
            }
            // And a later write, by this process, still works after the kill.
            storePosition(QStringLiteral("5"));
            QCOMPARE(positionNow(), 5);
        }
    }

    void twoCopiesRotateTogether()
    {
        constexpr int Count = 5;
        QProcess first;
        QProcess second;
        for (QProcess *copy : { &first, &second }) {
            copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copy->start(
                worker(),
                { QStringLiteral("rotate"), QString::number(Count), QStringLiteral("150") });
            QVERIFY(copy->waitForStarted());
        }
        // Whatever moment it is read, the value is a position the program writes.
        while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
            try {
                const qint32 value = positionNow();
                QVERIFY2(value >= 0 && value <= Count, qPrintable(QString::number(value)));
            } catch (const PausaError &error) {
                QFAIL(qPrintable(error.description));
            }
            QTest::qWait(2);
        }
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        const qint32 last = positionNow();
        QVERIFY(last >= 1 && last <= Count);
    }
};

QTEST_MAIN(TestStore)
#include "tst_store.moc"

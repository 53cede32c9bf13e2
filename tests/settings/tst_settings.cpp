// The break settings as the user may have written them by hand.
#include "breaksettings.h"

#include <QSettings>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void eachValueIsCheckedAsItIsRead_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<int>("notice");
        QTest::newRow("missing") << QVariant() << 60;
        QTest::newRow("a number") << QVariant(QStringLiteral("30")) << 30;
        QTest::newRow("none at all") << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("blanks around") << QVariant(QStringLiteral(" 45 ")) << 45;
        QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 60;
        QTest::newRow("negative") << QVariant(QStringLiteral("-5")) << 60;
        QTest::newRow("too long") << QVariant(QStringLiteral("100000")) << 60;
    }
    void eachValueIsCheckedAsItIsRead()
    {
        QFETCH(QVariant, written);
        QFETCH(int, notice);
        {
            QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pausa"),
                           QStringLiteral("Pausa"));
            file.clear();
            if (written.isValid())
                file.setValue(QStringLiteral("Breaks/Notice"), written);
        }
        QCOMPARE(BreakSettings::noticeSeconds(), notice);
    }

    void writtenValuesStayInRange()
    {
        BreakSettings::setPostponeMinutes(90);
        QCOMPARE(BreakSettings::postponeMinutes(), BreakSettings::Postpone.most);
        BreakSettings::setPostponesInARow(0);
        QCOMPARE(BreakSettings::postponesInARow(), 0);
    }

    void ignoredProgramsByHandOrFromTheWindow()
    {
        BreakSettings::setIgnoredPrograms({ QStringLiteral("obs"), QStringLiteral("Zoom") });
        QCOMPARE(BreakSettings::ignoredPrograms(),
                 QStringList({ QStringLiteral("obs"), QStringLiteral("Zoom") }));
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pausa"),
                  QStringLiteral("Pausa"))
            .setValue(QStringLiteral("Condition/Ignore"),
                      QStringList({ QStringLiteral(" vlc"), QString() }));
        QCOMPARE(BreakSettings::ignoredPrograms(), QStringList({ QStringLiteral("vlc") }));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

// The break settings as the user may have written them by hand.
#include "breaksettings.h"

#include <QSettings>
#include <QTest>

// The tests store values in the user's INI settings and check what BreakSettings makes of them.
// Some write the keys directly with QSettings, as an edit by hand would, and others go through the
// setters. All of them share the one Pausa settings file, so the data-driven tests clear it before
// each row, which keeps one row's values out of the next.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void eachValueIsCheckedAsItIsRead_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<int>("notice");
        // An invalid QVariant leaves the key unwritten, so this row shows the default, 60.
        QTest::newRow("missing") << QVariant() << 60;
        QTest::newRow("a number") << QVariant(QStringLiteral("30")) << 30;
        QTest::newRow("none at all") << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("blanks around") << QVariant(QStringLiteral(" 45 ")) << 45;
        QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 60;
        QTest::newRow("negative") << QVariant(QStringLiteral("-5")) << 60;
        // A number beyond the range falls back to the default when read; it is not cut to the
        // nearest limit.
        QTest::newRow("too long") << QVariant(QStringLiteral("100000")) << 60;
    }
    void eachValueIsCheckedAsItIsRead()
    {
        QFETCH(QVariant, written);
        QFETCH(int, notice);
        {
            // The block ends this object's life before the value is read, so its changes are
            // written out by then.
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
        // A setter cuts a value that is too large to the limit: 90 is stored as Postpone.most.
        QCOMPARE(BreakSettings::postponeMinutes(), BreakSettings::Postpone.most);
        BreakSettings::setPostponesInARow(0);
        // Zero is a value of its own here and does not bring the default back.
        QCOMPARE(BreakSettings::postponesInARow(), 0);
    }

    void ignoredProgramsByHandOrFromTheWindow()
    {
        BreakSettings::setIgnoredPrograms({ QStringLiteral("obs"), QStringLiteral("Zoom") });
        QCOMPARE(BreakSettings::ignoredPrograms(),
                 QStringList({ QStringLiteral("obs"), QStringLiteral("Zoom") }));
        // Replaces the list set above. Reading trims " vlc" and drops the empty entry.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pausa"),
                  QStringLiteral("Pausa"))
            .setValue(QStringLiteral("Condition/Ignore"),
                      QStringList({ QStringLiteral(" vlc"), QString() }));
        QCOMPARE(BreakSettings::ignoredPrograms(), QStringList({ QStringLiteral("vlc") }));
    }

    // The hours and days breaks may come in, as written by hand; hours that
    // pass midnight belong to the evening they begin on.
    void theHoursForBreaks_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDateTime>("at"); // local time
        QTest::addColumn<bool>("included");
        // This date is a Friday, the last of the named weekdays, so the day after it is not named.
        const QDate friday(2027, 1, 1);
        const QDate saturday = friday.addDays(1);
        const QString weekdays = QStringLiteral("Mon,Tue,Wed,Thu,Fri");
        const QString office = QStringLiteral("09:00-18:00");
        const auto at = [](const QDate &day, int hour, int minute = 0) {
            return QDateTime(day, QTime(hour, minute));
        };
        QTest::newRow("none set: any time") << QString() << QString() << at(saturday, 3) << true;
        QTest::newRow("in the office's hours") << office << weekdays << at(friday, 9) << true;
        // The start belongs to the hours and the end does not: 09:00 is in, 18:00 is out.
        QTest::newRow("at their end") << office << weekdays << at(friday, 18) << false;
        QTest::newRow("before them") << office << weekdays << at(friday, 8, 59) << false;
        QTest::newRow("on a day not named") << office << weekdays << at(saturday, 10) << false;
        // Day names are read in any case, and days without hours cover the whole day.
        QTest::newRow("days only")
            << QString() << QStringLiteral("sat") << at(saturday, 23) << true;
        const QString night = QStringLiteral("22:00-06:00");
        QTest::newRow("a night shift's evening") << night << weekdays << at(friday, 23) << true;
        // Saturday is not named, but 05:59 belongs to the night that began on Friday at 22:00.
        QTest::newRow("its small hours, the day after")
            << night << weekdays << at(saturday, 5, 59) << true;
        // Four days before Friday is a Monday. Its 02:00 belongs to Sunday's night, which is not
        // named, so it is out although Monday is.
        QTest::newRow("its small hours after a day not named")
            << night << weekdays << at(friday.addDays(-4), 2) << false;
        QTest::newRow("between two nights") << night << QString() << at(friday, 12) << false;
        // Hours that cannot be read lift the limit on days too: Saturday is let in though only
        // weekdays are named.
        QTest::newRow("not hours: any time")
            << QStringLiteral("nine to five") << weekdays << at(saturday, 3) << true;
        // One unknown day name sets aside the whole restriction, the valid hours included, so
        // 03:00 on a Saturday passes.
        QTest::newRow("not a day: any time")
            << office << QStringLiteral("Mon,Funday") << at(saturday, 3) << true;
    }
    void theHoursForBreaks()
    {
        QFETCH(QString, hours);
        QFETCH(QString, days);
        QFETCH(QDateTime, at);
        QFETCH(bool, included);
        {
            QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pausa"),
                           QStringLiteral("Pausa"));
            file.clear();
            file.setValue(QStringLiteral("Breaks/Hours"), hours);
            file.setValue(QStringLiteral("Breaks/Days"), days);
        }
        QCOMPARE(BreakSettings::hours().includes(at), included);
    }

    void theHoursAsTheWindowWritesThem()
    {
        BreakSettings::Hours hours;
        hours.from = QTime(8, 30);
        hours.to = QTime(17, 0);
        // Given out of order on purpose: the text below lists the days in the order of the week.
        hours.days = { Qt::Friday, Qt::Monday };
        BreakSettings::setHours(hours);
        QCOMPARE(BreakSettings::hoursText(BreakSettings::hours()), QStringLiteral("08:30-17:00"));
        QCOMPARE(BreakSettings::daysText(BreakSettings::hours()), QStringLiteral("Mon,Fri"));
        // A default Hours takes the restriction away again.
        BreakSettings::setHours({});
        QVERIFY(BreakSettings::hours().anyTime());
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

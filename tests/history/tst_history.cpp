// The history of breaks: what the week's table adds up, writers at once, a
// damaged or foreign file, a database held by another, a year of records.

#include "history.h"
#include "historydatabase.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <QTest>
#include <sys/stat.h>

namespace {

// The result is in local time, so a record made with it falls on the calendar day the test names,
// wherever the test runs.
QDateTime at(const QDate &day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

// Counts through a connection of its own, so it sees what is in the file rather than what a writer
// believes it stored. A failed query gives -1, which matches no expected count and so fails the
// comparison.
qint64 rowCount(const QString &path)
{
    HistoryDatabase database(path, HistoryDatabase::Reading);
    QSqlQuery query(database.connection());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM breaks")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// Gives bare file names, not paths: a caller that opens one has to join it to the folder again.
QStringList setAside(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList({ QStringLiteral("history.sqlite.damaged-*") }, QDir::Files);
}

} // namespace

// Each test keeps its history in a temporary folder of its own and passes that path to every
// History call, so no test sees another's records or the user's. The _data functions fill the rows
// that the test of the same name then fetches one at a time.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    // Skips for one program one after another, reaching back over an hour
    // and going on now: the run the Breaks window tells of.
    void aLongRunOfSkipsForOneProgram_data()
    {
        QTest::addColumn<QList<BreakRecord>>("records"); // oldest first
        QTest::addColumn<QString>("program"); // none: no run
        const QDateTime now = QDateTime::currentDateTime();
        // A skip has no length: it starts and ends at the same moment. All the moments are counted
        // back from one reading of the clock, so the distances between skips are exact.
        const auto skip = [&](int minutesAgo, const QString &program) {
            const QDateTime at = now.addSecs(-60 * minutesAgo);
            return BreakRecord{ BreakOutcome::SkippedBusy, at, at,
                                QStringLiteral("Not now: %1 keeps the screen on.").arg(program),
                                program };
        };
        const QString totem = QStringLiteral("Totem");
        // The skips lie 30 and 38 minutes apart, too far to be joined as retries, so this run has
        // to be recognised across several records. It spans 68 minutes and its last skip is 2
        // minutes old.
        const QList<BreakRecord> film{ skip(70, totem), skip(40, totem), skip(2, totem) };
        QTest::newRow("seventy minutes of one film") << film << totem;
        QTest::newRow("under an hour")
            << QList<BreakRecord>{ skip(50, totem), skip(2, totem) } << QString();
        // The skips span 80 minutes, long enough for a run, but the last is 70 minutes old: the
        // run is no longer going on.
        QTest::newRow("over, an hour ago")
            << QList<BreakRecord>{ skip(150, totem), skip(70, totem) } << QString();
        // The break falls between skips 90 and 2 minutes old. Without it they would make a run of
        // 88 minutes; with it only the last skip is left to count.
        const QDateTime taken = now.addSecs(-30 * 60);
        QTest::newRow("a break taken between") << QList<BreakRecord>{
            skip(90, totem), { BreakOutcome::Whole, taken, taken, {} }, skip(2, totem)
        } << QString();
        QTest::newRow("another program between")
            << QList<BreakRecord>{ skip(90, totem), skip(30, QStringLiteral("Zoom")),
                                   skip(2, totem) }
            << QString();
        // These skips are 88 minutes apart and share the same reason text, so only the empty
        // program name keeps them from being a run.
        QTest::newRow("no program named")
            << QList<BreakRecord>{ skip(90, {}), skip(2, {}) } << QString();
        // Asked again every 4 minutes: one stretch, one record, still a run.
        QList<BreakRecord> retried;
        // Eighteen skips, at 70, 66 and so on down to 2 minutes ago. As they are joined into one
        // record, the run's length has to come from that record's start and end, not from the
        // number of records.
        for (int minutesAgo = 70; minutesAgo >= 2; minutesAgo -= 4)
            retried << skip(minutesAgo, totem);
        QTest::newRow("a film asked about every 4 minutes") << retried << totem;
    }

    // A busy moment the retry timer asks about again and again is one
    // break put off: one record, from the first skip to the last.
    void aBusyStretchIsOneSkip_data()
    {
        QTest::addColumn<QList<int>>("minutes"); // each skip's, from the first
        QTest::addColumn<QList<QString>>("reasons");
        QTest::addColumn<bool>("breakBetween"); // a break after the first skip
        QTest::addColumn<int>("kept");
        const QString film = QStringLiteral("Not now: the active window fills the screen (mpv).");
        const QString call = QStringLiteral("Not now: a microphone is in use (Zoom).");
        QTest::newRow("three retries")
            << QList<int>{ 0, 4, 8, 12 } << QList<QString>{ film, film, film, film } << false << 1;
        // The first two skips are 4 minutes apart and are joined; the third comes 16 minutes after
        // the second and starts a new record, hence two.
        QTest::newRow("a gap longer than a retry's")
            << QList<int>{ 0, 4, 20 } << QList<QString>{ film, film, film } << false << 2;
        // The change from film to call starts a second record, and the call's own retry 4 minutes
        // later joins that one, not the first.
        QTest::newRow("another reason")
            << QList<int>{ 0, 4, 8 } << QList<QString>{ film, call, call } << false << 2;
        // The two skips have the same reason and are only 4 minutes apart, but the break recorded
        // between them keeps them separate: skip, break, skip makes three.
        QTest::newRow("a break between")
            << QList<int>{ 0, 4 } << QList<QString>{ film, film } << true << 3;
    }
    void aBusyStretchIsOneSkip()
    {
        QFETCH(QList<int>, minutes);
        QFETCH(QList<QString>, reasons);
        QFETCH(bool, breakBetween);
        QFETCH(int, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        // Starting an hour back keeps every moment in the past, as the longest row reaches only 20
        // minutes on.
        const QDateTime first = QDateTime::currentDateTime().addSecs(-3600);
        for (int i = 0; i < minutes.size(); ++i) {
            const QDateTime at = first.addSecs(60 * minutes[i]);
            QVERIFY(History::record({ BreakOutcome::SkippedBusy, at, at, reasons[i] }, path));
            // The break runs from 30 to 90 seconds after the first skip, so it is over before the
            // next skip at 4 minutes and the records still arrive in order of time.
            if (i == 0 && breakBetween)
                QVERIFY(History::record({ BreakOutcome::Whole, at.addSecs(30), at.addSecs(90), {} },
                                        path));
        }
        QCOMPARE(rowCount(path), kept);
        const std::optional<BreakRecord> last = History::latest(path);
        QVERIFY(last);
        // Compared in whole seconds, since the history stores seconds and the clock reading also
        // carries milliseconds. The end must have moved to the last skip even when no new record
        // was made for it.
        QCOMPARE(last->ended.toSecsSinceEpoch(),
                 first.addSecs(60 * minutes.constLast()).toSecsSinceEpoch());
        // With a single record the start must stay at the first skip: for retries at 0, 4, 8 and
        // 12 minutes it covers all 12.
        if (kept == 1)
            QCOMPARE(last->started.toSecsSinceEpoch(), first.toSecsSinceEpoch());
    }
    void aLongRunOfSkipsForOneProgram()
    {
        QFETCH(QList<BreakRecord>, records);
        QFETCH(QString, program);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        // The records go in through History::record, oldest first, so that joining retries takes
        // place here as it does in use.
        for (const BreakRecord &record : records)
            QVERIFY(History::record(record, path));
        const std::optional<SkipRun> run = History::longSkipRun(QDateTime::currentDateTime(), path);
        // No run is compared as an empty string, the value the rows give when none is expected.
        QCOMPARE(run ? run->program : QString(), program);
        if (run)
            QCOMPARE(run->since.toSecsSinceEpoch(),
                     records.constFirst().started.toSecsSinceEpoch());
    }

    // A history an older Pausa made, without the programs' column: its
    // records are kept, and a writer adds the column.
    void anOlderHistoryIsBroughtUpToDate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        {
            // The inner block ends the life of both the query and the connection handle. Qt wants
            // neither left when removeDatabase is called below, or it warns that the connection is
            // still in use.
            QSqlDatabase old
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery query(old);
            // One statement at a time, because Qt's SQLite driver does not run several in one
            // exec.
            for (const char *statement :
                 { "CREATE TABLE breaks (id INTEGER PRIMARY KEY, outcome TEXT NOT NULL, started "
                   "INTEGER NOT NULL, ended INTEGER NOT NULL, reason TEXT NOT NULL DEFAULT '')",
                   "CREATE INDEX breaks_started ON breaks (started)",
                   "PRAGMA application_id = 1346458963", "PRAGMA user_version = 1",
                   "INSERT INTO breaks (outcome, started, ended, reason) VALUES ('whole', "
                   "strftime('%s','now') - 600, strftime('%s','now') - 300, '')" })
                QVERIFY2(query.exec(QString::fromLatin1(statement)),
                         qPrintable(query.lastError().text()));
            old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        // A reader of the older layout finds no run, and no fault.
        QVERIFY(!History::longSkipRun(QDateTime::currentDateTime(), path));
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(History::record(
            { BreakOutcome::SkippedBusy, now, now, QStringLiteral("why"), QStringLiteral("Totem") },
            path));
        QCOMPARE(rowCount(path), 2);
        QCOMPARE(History::latest(path)->reason, QStringLiteral("why"));
        HistoryDatabase database(path, HistoryDatabase::Reading);
        QSqlQuery query(database.connection());
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        QCOMPARE(query.value(0).toInt(), HistoryDatabase::SchemaVersion);
        // Ordered by id, the row from the old layout comes first. It must read as having no
        // program, and the new one as naming Totem.
        QVERIFY(query.exec(QStringLiteral("SELECT program FROM breaks ORDER BY id")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QString());
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Totem"));
    }
    void theWeekAddsUpEachDay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        // A fixed date, a Tuesday, keeps the sums independent of the day the test runs. The week
        // is the seven days ending with it, 9 to 15 December.
        const QDate today(2026, 12, 15);
        const QDate monday = today.addDays(-1);
        QVERIFY(
            History::record({ BreakOutcome::Whole, at(monday, 9), at(monday, 9, 10), {} }, path));
        QVERIFY(History::record({ BreakOutcome::CutShort, at(monday, 11), at(monday, 11, 4), {} },
                                path));
        QVERIFY(History::record({ BreakOutcome::CutShort, at(monday, 14), at(monday, 14, 3), {} },
                                path));
        QVERIFY(History::record({ BreakOutcome::SkippedResting, at(today, 8), at(today, 8), {} },
                                path));
        // Three busy moments, an hour apart: three breaks skipped.
        int hour = 10;
        for (const QString &why :
             { QStringLiteral("Not now: a microphone is in use (Firefox)."),
               QStringLiteral("Not now: a microphone is in use (Firefox)."),
               QStringLiteral("Not now: the active window fills the screen.") }) {
            QVERIFY(History::record(
                { BreakOutcome::SkippedBusy, at(today, hour), at(today, hour), why }, path));
            ++hour;
        }
        // Eight days ago: not in this week.
        QVERIFY(History::record(
            { BreakOutcome::Whole, at(today.addDays(-7), 9), at(today.addDays(-7), 9, 10), {} },
            path));

        const QList<DaySummary> week = History::week(today, path);
        QCOMPARE(week.size(), 7);
        QCOMPARE(week.first().day, today.addDays(-6));
        QCOMPARE(week.last().day, today);
        int all = 0;
        for (const DaySummary &day : week)
            all += day.whole + day.cutShort + day.skippedResting + day.skippedBusy;
        // Eight records were written; the one dated today minus seven days lies just before the
        // first day of the week, which leaves 1 + 2 + 1 + 3 = 7.
        QCOMPARE(all, 7);
        // The list runs from the oldest day to today, so index 5 is yesterday, the Monday, and
        // index 6 is today.
        const DaySummary &mon = week[5];
        QCOMPARE(mon.whole, 1);
        QCOMPARE(mon.cutShort, 2);
        // The two breaks cut short lasted 4 and 3 minutes; the whole break's 10 are not part of
        // this sum.
        QCOMPARE(mon.minutesRestedCutShort, 7);
        const DaySummary &tue = week[6];
        QCOMPARE(tue.skippedResting, 1);
        QCOMPARE(tue.skippedBusy, 3);
        // Three skips but two reasons: a repeated reason is listed once, in the order first met.
        QCOMPARE(tue.busyReasons,
                 QStringList({ QStringLiteral("Not now: a microphone is in use (Firefox)."),
                               QStringLiteral("Not now: the active window fills the screen.") }));
        // The record written last is the one from a week before, so the latest must be chosen by
        // its time and not by the order of writing.
        QCOMPARE(History::latest(path)->outcome, BreakOutcome::SkippedBusy);
    }

    void writersAtOnceLoseNothing()
    {
        // Two Pausas and a condition, each its own process, as many records
        // as fast as they can.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        constexpr int Each = 150;
        std::vector<std::unique_ptr<QProcess>> writers;
        // All the writers are started before any is waited for, so that their writes overlap.
        for (const char *name : { "first", "second", "third" }) {
            auto writer = std::make_unique<QProcess>();
            writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer->start(QStringLiteral(HISTORY_WRITER),
                          { path, QString::number(Each), QString::fromLatin1(name) });
            writers.push_back(std::move(writer));
        }
        for (auto &writer : writers) {
            QVERIFY(writer->waitForFinished(60'000));
            // Checked before the exit code, which means nothing after a crash. The writer's exit
            // code is the number of records it failed to store.
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);
        }
        // The writer puts its name and a running number in each reason, so no two skips share a
        // reason and none are joined: the count must be exactly 450.
        QCOMPARE(rowCount(path), 3 * Each);
        // A database that is merely busy must not be taken for a damaged one and moved away.
        QVERIFY(setAside(dir).isEmpty());
    }

    void aDamagedOrForeignFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << QByteArray("this is no database\n").repeated(300);
        QByteArray header("SQLite format 3");
        // Added separately because a QByteArray made from a C string stops at the first zero byte.
        // The 16 bytes are then the signature that opens every SQLite 3 file.
        header.append('\0');
        // 16 + 4080 makes 4096 bytes: the signature is right and everything after it is not, so a
        // look at the signature alone would not find the damage.
        QTest::newRow("a damaged database") << header + QByteArray(4080, '\xff');
        // Empty content tells the test to make a real SQLite database with someone else's table
        // instead of writing bytes.
        QTest::newRow("another program's database") << QByteArray();
    }
    void aDamagedOrForeignFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        if (content.isEmpty()) {
            QSqlDatabase other
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("CREATE TABLE photos (name TEXT)")));
            other.close();
            // Dropping the handle first leaves nothing using the connection when it is removed by
            // name.
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        } else {
            // The file object lives only in this branch, so its content is flushed and the file
            // closed before the history opens the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QDateTime now = QDateTime::currentDateTime();
        // The record must be kept in spite of the file in its way: that file is moved aside and a
        // new history takes its place.
        QVERIFY(History::record({ BreakOutcome::Whole, now.addSecs(-600), now, {} }, path));
        QCOMPARE(rowCount(path), 1);
        const QStringList aside = setAside(dir);
        QCOMPARE(aside.size(), 1);
        // What was there is kept as it was.
        if (!content.isEmpty()) {
            QFile kept(dir.filePath(aside.first()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), content);
        }
    }

    // The history names the programs the user ran: nobody else may read
    // it, whatever the umask, an older one made readable included.
    void onlyTheUserReadsTheHistory_data()
    {
        QTest::addColumn<bool>("older");
        QTest::newRow("a new history") << false;
        QTest::newRow("an older one, readable by all") << true;
    }
    void onlyTheUserReadsTheHistory()
    {
        QFETCH(bool, older);
        // Under this umask new files would normally be readable by all, so the strict modes
        // checked below have to come from the history itself.
        const mode_t umaskBefore = ::umask(022);
        QTemporaryDir dir;
        // Neither folder exists yet; the first record has to create them.
        const QString folder = dir.filePath(QStringLiteral("state/pausa"));
        const QString path = folder + QStringLiteral("/history.sqlite");
        const QDateTime now = QDateTime::currentDateTime();
        if (older) {
            QVERIFY(History::record({ BreakOutcome::Whole, now.addSecs(-600), now, {} }, path));
            QVERIFY(QFile::setPermissions(
                path, QFile::permissions(path) | QFile::ReadOther | QFile::ReadGroup));
            QVERIFY(QFile::setPermissions(
                folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther));
        }
        // The result is held until the umask is put back, since a failing QVERIFY leaves the
        // function at once.
        const bool kept = History::record({ BreakOutcome::SkippedByYou, now, now, {} }, path);
        ::umask(umaskBefore);
        QVERIFY(kept);
        struct stat file = {};
        struct stat parent = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &file), 0);
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &parent), 0);
        // The mask drops the file type bits, which st_mode also carries, and leaves the
        // permissions alone.
        QCOMPARE(file.st_mode & 0777, mode_t(0600));
        QCOMPARE(parent.st_mode & 0777, mode_t(0700));
        QCOMPARE(rowCount(path), older ? 2 : 1);
    }

    void aHeldDatabaseIsLeftSoon()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(History::record({ BreakOutcome::Whole, now, now, {} }, path));
        HistoryDatabase holder(path, HistoryDatabase::Writing);
        QSqlQuery hold(holder.connection());
        // The open transaction keeps the write lock, so another connection cannot write until the
        // COMMIT below.
        QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!History::record({ BreakOutcome::SkippedBusy, now, now, {} }, path));
        // Waited for the holder, and left well within the condition's second.
        QVERIFY2(clock.elapsed() >= History::LongestWait.count() / 2,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < 900, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(hold.exec(QStringLiteral("COMMIT")));
        QVERIFY(setAside(dir).isEmpty());
        // Only the record from before the lock is there: the refused one is not stored later.
        QCOMPARE(rowCount(path), 1);
    }

    void aYearIsKeptAndNoMore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        const QDate today = QDate::currentDate();
        // Some 5 000 records over 400 days, the oldest first, as they come.
        {
            // The query is declared after the database and so is destroyed before it, and both are
            // gone before History::record opens the file again.
            HistoryDatabase database(path, HistoryDatabase::Reading);
            QVERIFY(database.isOpen());
            QSqlQuery insert(database.connection());
            // One transaction for all the inserts; without it SQLite would commit each of them to
            // disk separately.
            QVERIFY(insert.exec(QStringLiteral("BEGIN")));
            insert.prepare(QStringLiteral(
                "INSERT INTO breaks (outcome, started, ended, reason) VALUES ('whole', ?, ?, '')"));
            // 400 days with a break at each hour from 8 to 19 make 4800 records.
            for (int day = 400; day >= 1; --day)
                for (int hour = 8; hour < 20; ++hour) {
                    const QDateTime start = at(today.addDays(-day), hour);
                    // Values are bound by position, so the start has to be added before the end.
                    insert.addBindValue(start.toSecsSinceEpoch());
                    insert.addBindValue(start.addSecs(600).toSecsSinceEpoch());
                    QVERIFY(insert.exec());
                }
            QVERIFY(insert.exec(QStringLiteral("COMMIT")));
        }
        // A break counts on the day it began: just after midnight, today's
        // began at midnight rather than ten minutes back, yesterday.
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime began = std::max(now.addSecs(-600), today.startOfDay());
        QVERIFY(History::record({ BreakOutcome::Whole, began, now, {} }, path));
        // The days a year back and more are gone; the rest are all there.
        const qint64 kept = rowCount(path);
        // The oldest day may be gone or still there, which is 12 records either way, and the extra
        // one is today's. With 365 days kept, for example, the range would be 4368 to 4381.
        QVERIFY2(kept >= (History::KeptDays - 1) * 12 && kept <= History::KeptDays * 12 + 1,
                 qPrintable(QString::number(kept)));
        const QList<DaySummary> week = History::week(today, path);
        // The six days before today must still have all their 12 breaks: trimming old days takes
        // nothing from recent ones.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(week[i].whole, 12);
        QCOMPARE(week[6].whole, 1);
    }
};

// The tests need an application object for the processes and the database driver, but no display.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"

#include "historystore.h"

#include "historydatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace HistoryStore {

using namespace History;

namespace {

// As stored: words, so that a person reading the file with sqlite3 sees what
// each row is.
QString storedOutcome(BreakOutcome outcome)
{
    switch (outcome) {
    case BreakOutcome::Whole:
        return QStringLiteral("whole");
    case BreakOutcome::CutShort:
        return QStringLiteral("cut-short");
    case BreakOutcome::SkippedResting:
        return QStringLiteral("skipped-resting");
    case BreakOutcome::SkippedBusy:
        return QStringLiteral("skipped-busy");
    case BreakOutcome::Postponed:
        return QStringLiteral("postponed");
    case BreakOutcome::SkippedByYou:
        return QStringLiteral("skipped-by-you");
    case BreakOutcome::Short:
        return QStringLiteral("short");
    case BreakOutcome::ShortCutShort:
        return QStringLiteral("short-cut-short");
    }
    return {};
}

std::optional<BreakOutcome> outcomeOf(const QString &stored)
{
    for (const BreakOutcome outcome :
         { BreakOutcome::Whole, BreakOutcome::CutShort, BreakOutcome::SkippedResting,
           BreakOutcome::SkippedBusy, BreakOutcome::Postponed, BreakOutcome::SkippedByYou,
           BreakOutcome::Short, BreakOutcome::ShortCutShort })
        if (storedOutcome(outcome) == stored)
            return outcome;
    return std::nullopt; // a kind a later version may add
}

// The history to read, where there is one: a reader never makes the file.
std::unique_ptr<HistoryDatabase> openToRead(const QString &path)
{
    if (!QFile::exists(path))
        return nullptr;
    auto database = std::make_unique<HistoryDatabase>(path, HistoryDatabase::Reading);
    if (!database->isOpen())
        return nullptr;
    return database;
}

void sayNotKept(const QString &path, const QString &why)
{
    std::fprintf(stderr, "pausa: a record was not kept in the history %s: %s\n",
                 QFile::encodeName(path).constData(), why.toUtf8().constData());
}

} // namespace

bool record(const BreakRecord &entry, const QString &path, std::chrono::milliseconds mostWait)
{
    HistoryDatabase database(path, HistoryDatabase::Writing, mostWait);
    if (!database.isOpen()) {
        sayNotKept(path, database.failure());
        return false;
    }
    QSqlQuery query(database.connection());
    // One write, taken at once: the record and the clean-up of records
    // older than a year (a few at every record, so that no reader ever
    // waits for a clean-up) wait for another writer together, for the busy
    // timeout at most.
    const auto fail = [&] {
        sayNotKept(path, query.lastError().text());
        QSqlQuery(database.connection()).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail();
    // A null text would be bound as NULL.
    const QString program = entry.program.isNull() ? QStringLiteral("") : entry.program;
    // A busy skip asked again by the retry timer is the same break put off:
    // the stretch's record reaches on to this skip instead of a record more.
    qint64 stretch = -1;
    if (entry.outcome == BreakOutcome::SkippedBusy) {
        query.prepare(QStringLiteral("SELECT id, outcome, ended, program, reason FROM breaks "
                                     "ORDER BY ended DESC, id DESC LIMIT 1"));
        if (!query.exec())
            return fail();
        if (query.next() && outcomeOf(query.value(1).toString()) == BreakOutcome::SkippedBusy
            && query.value(3).toString() == program && query.value(4).toString() == entry.reason) {
            const qint64 gap = entry.started.toSecsSinceEpoch() - query.value(2).toLongLong();
            if (gap >= 0 && gap <= BusyStretchGap.count())
                stretch = query.value(0).toLongLong();
        }
        query.finish();
    }
    if (stretch >= 0) {
        query.prepare(QStringLiteral("UPDATE breaks SET ended = ? WHERE id = ?"));
        query.addBindValue(entry.ended.toSecsSinceEpoch());
        query.addBindValue(stretch);
    } else {
        query.prepare(QStringLiteral("INSERT INTO breaks (outcome, started, ended, reason, "
                                     "program) VALUES (?, ?, ?, ?, ?)"));
        query.addBindValue(storedOutcome(entry.outcome));
        query.addBindValue(entry.started.toSecsSinceEpoch());
        query.addBindValue(entry.ended.toSecsSinceEpoch());
        query.addBindValue(entry.reason.isNull() ? QStringLiteral("") : entry.reason);
        query.addBindValue(program);
    }
    if (!query.exec())
        return fail();
    const qint64 oldest = entry.ended.toSecsSinceEpoch() - qint64(KeptDays) * 24 * 3600;
    query.prepare(QStringLiteral("DELETE FROM breaks WHERE started < ?"));
    query.addBindValue(oldest);
    if (!query.exec() || !query.exec(QStringLiteral("COMMIT")))
        return fail();
    return true;
}

QList<DaySummary> week(const QDate &lastDay, const QString &path)
{
    QList<DaySummary> days;
    // Each day's start, and the end of the last: a row falls in the day
    // whose range holds its start.
    std::vector<qint64> starts;
    for (int back = 6; back >= 0; --back) {
        DaySummary day;
        day.day = lastDay.addDays(-back);
        starts.push_back(day.day.startOfDay().toSecsSinceEpoch());
        days << day;
    }
    starts.push_back(lastDay.addDays(1).startOfDay().toSecsSinceEpoch());
    const std::unique_ptr<HistoryDatabase> database = openToRead(path);
    if (!database)
        return days;
    // Counted by SQLite, a day's range at a time: a year's records, even all
    // in this week, come back as a few rows.
    QString day = QStringLiteral("CASE");
    for (int i = 1; i <= 6; ++i)
        day += QStringLiteral(" WHEN started < :d%1 THEN %2").arg(i).arg(i - 1);
    day += QStringLiteral(" ELSE 6 END");
    const auto bindDays = [&](QSqlQuery &query) {
        for (int i = 0; i <= 7; ++i)
            query.bindValue(QStringLiteral(":d%1").arg(i), starts[size_t(i)]);
    };
    const QString inWeek = QStringLiteral(" FROM breaks WHERE started >= :d0 AND started < :d7 ");
    QSqlQuery counts(database->connection());
    counts.setForwardOnly(true);
    counts.prepare(QStringLiteral("SELECT ") + day
                   + QStringLiteral(" AS day, outcome, count(*), "
                                    "sum(min(max(ended - started, 0), 86400) / 60)")
                   + inWeek + QStringLiteral("GROUP BY day, outcome"));
    bindDays(counts);
    if (!counts.exec())
        return days;
    while (counts.next()) {
        const int index = counts.value(0).toInt();
        const std::optional<BreakOutcome> outcome = outcomeOf(counts.value(1).toString());
        if (!outcome || index < 0 || index > 6)
            continue;
        DaySummary &summary = days[index];
        const int count = counts.value(2).toInt();
        switch (*outcome) {
        case BreakOutcome::Whole:
            summary.whole = count;
            break;
        case BreakOutcome::CutShort:
            summary.cutShort = count;
            summary.minutesRestedCutShort = counts.value(3).toInt();
            break;
        case BreakOutcome::SkippedResting:
            summary.skippedResting = count;
            break;
        case BreakOutcome::SkippedBusy:
            summary.skippedBusy = count;
            break;
        case BreakOutcome::Postponed:
            summary.postponed = count;
            break;
        case BreakOutcome::SkippedByYou:
            summary.skippedByYou = count;
            break;
        case BreakOutcome::Short:
        case BreakOutcome::ShortCutShort:
            summary.shortBreaks += count;
            break;
        }
    }
    QSqlQuery reasons(database->connection());
    reasons.setForwardOnly(true);
    reasons.prepare(QStringLiteral("SELECT ") + day
                    + QStringLiteral(" AS day, reason, min(started) AS first") + inWeek
                    + QStringLiteral("AND outcome = 'skipped-busy' AND reason != '' "
                                     "GROUP BY day, reason ORDER BY day, first"));
    bindDays(reasons);
    if (!reasons.exec())
        return days;
    while (reasons.next()) {
        const int index = reasons.value(0).toInt();
        if (index >= 0 && index <= 6 && days[index].busyReasons.size() < MostReasonsADay)
            days[index].busyReasons << reasons.value(1).toString();
    }
    return days;
}

std::optional<BreakRecord> latest(const QString &path)
{
    const std::unique_ptr<HistoryDatabase> database = openToRead(path);
    if (!database)
        return std::nullopt;
    QSqlQuery query(database->connection());
    if (!query.exec(QStringLiteral(
            "SELECT outcome, started, ended, reason FROM breaks ORDER BY ended DESC, id DESC "
            "LIMIT 1"))
        || !query.next())
        return std::nullopt;
    const std::optional<BreakOutcome> outcome = outcomeOf(query.value(0).toString());
    if (!outcome)
        return std::nullopt;
    return BreakRecord{ *outcome, QDateTime::fromSecsSinceEpoch(query.value(1).toLongLong()),
                        QDateTime::fromSecsSinceEpoch(query.value(2).toLongLong()),
                        query.value(3).toString() };
}

std::optional<SkipRun> longSkipRun(const QDateTime &now, const QString &path)
{
    constexpr qint64 HourSeconds = 3600;
    // A retry every few minutes: an hour's run is a few dozen records.
    constexpr int LongestRun = 500;
    const std::unique_ptr<HistoryDatabase> database = openToRead(path);
    if (!database)
        return std::nullopt;
    QSqlQuery query(database->connection());
    query.prepare(QStringLiteral(
        "SELECT outcome, started, program, ended FROM breaks ORDER BY ended DESC, id DESC "
        "LIMIT ?"));
    query.addBindValue(LongestRun);
    // A history no writer has brought to the layout with programs yet has
    // none to name.
    if (!query.exec())
        return std::nullopt;
    std::optional<SkipRun> run;
    while (query.next()) {
        const QString program = query.value(2).toString();
        if (outcomeOf(query.value(0).toString()) != BreakOutcome::SkippedBusy || program.isEmpty()
            || (run && program != run->program))
            break;
        const QDateTime started = QDateTime::fromSecsSinceEpoch(query.value(1).toLongLong());
        // A busy stretch is one record, from its first skip to its last.
        if (!run)
            run = SkipRun{ program, started,
                           QDateTime::fromSecsSinceEpoch(query.value(3).toLongLong()) };
        run->since = started;
    }
    if (!run || run->latest.secsTo(now) > HourSeconds
        || run->since.secsTo(run->latest) <= HourSeconds)
        return std::nullopt;
    return run;
}

} // namespace HistoryStore

#include "history.h"

#include "historydatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace History {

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
    }
    return {};
}

std::optional<BreakOutcome> outcomeOf(const QString &stored)
{
    for (const BreakOutcome outcome : { BreakOutcome::Whole, BreakOutcome::CutShort,
                                        BreakOutcome::SkippedResting, BreakOutcome::SkippedBusy })
        if (storedOutcome(outcome) == stored)
            return outcome;
    return std::nullopt; // a kind a later version may add
}

void sayNotKept(const QString &path, const QString &why)
{
    std::fprintf(stderr, "pausa: a record was not kept in the history %s: %s\n",
                 QFile::encodeName(path).constData(), why.toUtf8().constData());
}

} // namespace

QString databasePath()
{
    // The XDG base directory rules: a relative value is to be ignored.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/pausa/history.sqlite");
}

bool record(const BreakRecord &entry, const QString &path)
{
    HistoryDatabase database(path, HistoryDatabase::Writing);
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
    query.prepare(
        QStringLiteral("INSERT INTO breaks (outcome, started, ended, reason) VALUES (?, ?, ?, ?)"));
    query.addBindValue(storedOutcome(entry.outcome));
    query.addBindValue(entry.started.toSecsSinceEpoch());
    query.addBindValue(entry.ended.toSecsSinceEpoch());
    // A null text would be bound as NULL.
    query.addBindValue(entry.reason.isNull() ? QStringLiteral("") : entry.reason);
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
    QHash<QDate, qsizetype> dayIndex;
    for (int back = 6; back >= 0; --back) {
        DaySummary day;
        day.day = lastDay.addDays(-back);
        dayIndex.insert(day.day, days.size());
        days << day;
    }
    if (!QFile::exists(path))
        return days;
    HistoryDatabase database(path, HistoryDatabase::Reading);
    if (!database.isOpen())
        return days;
    QSqlQuery query(database.connection());
    query.prepare(QStringLiteral("SELECT outcome, started, ended, reason FROM breaks "
                                 "WHERE started >= ? AND started < ? ORDER BY started, id"));
    // A day before and after, for the time zones: each row is then placed by
    // its own local date.
    query.addBindValue(days.constFirst().day.addDays(-1).startOfDay().toSecsSinceEpoch());
    query.addBindValue(lastDay.addDays(2).startOfDay().toSecsSinceEpoch());
    if (!query.exec())
        return days;
    while (query.next()) {
        const std::optional<BreakOutcome> outcome = outcomeOf(query.value(0).toString());
        const QDateTime started = QDateTime::fromSecsSinceEpoch(query.value(1).toLongLong());
        const auto index = dayIndex.constFind(started.date());
        if (!outcome || index == dayIndex.constEnd())
            continue;
        DaySummary &day = days[*index];
        switch (*outcome) {
        case BreakOutcome::Whole:
            ++day.whole;
            break;
        case BreakOutcome::CutShort: {
            ++day.cutShort;
            const qint64 rested = query.value(2).toLongLong() - query.value(1).toLongLong();
            day.minutesRestedCutShort += int(std::clamp<qint64>(rested, 0, 24 * 3600) / 60);
            break;
        }
        case BreakOutcome::SkippedResting:
            ++day.skippedResting;
            break;
        case BreakOutcome::SkippedBusy: {
            ++day.skippedBusy;
            const QString reason = query.value(3).toString();
            if (!reason.isEmpty() && !day.busyReasons.contains(reason))
                day.busyReasons << reason;
            break;
        }
        }
    }
    return days;
}

std::optional<BreakRecord> latest(const QString &path)
{
    if (!QFile::exists(path))
        return std::nullopt;
    HistoryDatabase database(path, HistoryDatabase::Reading);
    if (!database.isOpen())
        return std::nullopt;
    QSqlQuery query(database.connection());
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

} // namespace History

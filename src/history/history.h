#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// What became of one break: a rest period taken to its end or cut short, or
// a break the condition skipped because the user was resting already or busy,
// a break the user put off or skipped from its announcement, and a short
// break for the eyes, taken to its end or ended early.
enum class BreakOutcome {
    Whole,
    CutShort,
    SkippedResting,
    SkippedBusy,
    Postponed,
    SkippedByYou,
    Short,
    ShortCutShort
};

struct BreakRecord
{
    BreakOutcome outcome = BreakOutcome::Whole;
    QDateTime started; // a period's start; a skip's moment
    QDateTime ended; // a period's end; a skip's moment
    QString reason; // a skip's line, as the journal has it
    QString program = {}; // who kept the user busy, where a busy skip's line names it
};

// Breaks skipped one after another for the same program.
struct SkipRun
{
    QString program;
    QDateTime since; // the first skip of the run
    QDateTime latest; // the last
};

// One day of the week's table.
struct DaySummary
{
    QDate day;
    int whole = 0;
    int cutShort = 0;
    int minutesRestedCutShort = 0; // in the periods cut short
    int skippedResting = 0;
    int skippedBusy = 0;
    int postponed = 0;
    int skippedByYou = 0;
    int shortBreaks = 0; // to their end or ended early
    QStringList busyReasons; // each once, in the order first seen, the first few
};

namespace History {

// $XDG_STATE_HOME/pausa/history.sqlite, ~/.local/state/pausa/history.sqlite
// where the variable is unset, empty or not absolute.
QString databasePath();

// How long a record waits for another writer at most, unless told. A
// writer holds the history while its commit reaches the disk, which on a
// busy disk takes a few hundred milliseconds.
inline constexpr std::chrono::milliseconds LongestWait{ 500 };

// The longest time from one busy skip to the next that keeps them one busy
// stretch: the retry timer asks again within 4.5 minutes.
inline constexpr std::chrono::seconds BusyStretchGap{ 10 * 60 };

// Keeps one record; a busy skip that follows the latest record, a busy skip
// for the same reason, within BusyStretchGap lengthens that record instead,
// so that a stretch of busy minutes is one break skipped. A database
// another writer holds for longer than LongestWait (or mostWait) is left,
// and so is one that cannot be made: the record is not kept, and one line
// on stderr says so. Never throws.
//
// The history's code, and Qt SQL with it, is loaded at the first of these
// calls, from the module beside the program: a rest period loads none of
// it before it keeps its record. Where the module cannot be loaded, no
// record is kept and the history reads as empty, with a line on stderr.
bool record(const BreakRecord &entry, const QString &path = databasePath(),
            std::chrono::milliseconds mostWait = LongestWait);

// The seven days ending with lastDay, oldest first, grouped by local date.
// An unreadable history reads as empty.
QList<DaySummary> week(const QDate &lastDay, const QString &path = databasePath());

// The latest record of the history, if any.
std::optional<BreakRecord> latest(const QString &path = databasePath());

// The busy skips for one program that make the latest records, none of
// another kind between them, where they reach back over an hour from the
// latest and the latest is within the last hour of now: breaks that one
// program keeps away while it runs.
std::optional<SkipRun> longSkipRun(const QDateTime &now, const QString &path = databasePath());

// How long records are kept.
inline constexpr int KeptDays = 366;
// How many different reasons a day's summary names.
inline constexpr int MostReasonsADay = 10;

} // namespace History

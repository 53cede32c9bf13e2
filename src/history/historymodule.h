#pragma once

#include "history.h"

// What the history module gives the programs that load it: its calls, for
// the same build's types (the layout number tells a module of another
// build, which is not used).
struct HistoryModuleCalls
{
    int layout;
    bool (*record)(const BreakRecord &, const QString &, std::chrono::milliseconds);
    QList<DaySummary> (*week)(const QDate &, const QString &);
    std::optional<BreakRecord> (*latest)(const QString &);
    std::optional<SkipRun> (*longSkipRun)(const QDateTime &, const QString &);
};

// Raised whenever the calls or the types they take change.
inline constexpr int HistoryModuleLayout = 1;

// The module's file name, in the program folder, and its one entry point.
inline constexpr char HistoryModuleFile[] = "pausa-history.so";
inline constexpr char HistoryModuleEntry[] = "pausa_history_calls";

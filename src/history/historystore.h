#pragma once

#include "history.h"

// The history's own code, on the database: what History's calls do once
// the history module is loaded. Linked into that module, and into the
// tests that look into the database itself.
namespace HistoryStore {

bool record(const BreakRecord &entry, const QString &path, std::chrono::milliseconds mostWait);
QList<DaySummary> week(const QDate &lastDay, const QString &path);
std::optional<BreakRecord> latest(const QString &path);
std::optional<SkipRun> longSkipRun(const QDateTime &now, const QString &path);

} // namespace HistoryStore

/*
 * Forwards history records and queries to a module loaded from the executable's folder, through a
 * table of function pointers that calls() fetches once. Where that table is null, each function
 * answers for itself: false, no value, or a week of zero counts. The default path is worked out
 * here without the module.
 */
#include "history.h"

#include "historymodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <cstdio>

namespace History {

namespace {

// Loaded once, at the first call that needs it, and kept to the end.
const HistoryModuleCalls *calls()
{
    // The static keeps a null result too, so a failed load is neither tried nor reported again.
    static const HistoryModuleCalls *const loaded = []() -> const HistoryModuleCalls * {
        const QString file
            = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(HistoryModuleFile);
        QLibrary module(file);
        const auto entry
            = reinterpret_cast<const HistoryModuleCalls *(*)()>(module.resolve(HistoryModuleEntry));
        const HistoryModuleCalls *found = entry ? entry() : nullptr;
        // The layout is compared before anything in the table is called; pointers read at the
        // wrong offsets would crash.
        if (!found || found->layout != HistoryModuleLayout) {
            std::fprintf(stderr, "pausa: the history cannot be used: %s\n",
                         found ? qPrintable(QStringLiteral("%1 is of another build").arg(file))
                               : qPrintable(module.errorString()));
            return nullptr;
        }
        // The table outlives the local QLibrary, whose destructor does not unload the module.
        return found;
    }();
    return loaded;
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

bool record(const BreakRecord &entry, const QString &path, std::chrono::milliseconds mostWait)
{
    const HistoryModuleCalls *module = calls();
    return module && module->record(entry, path, mostWait);
}

QList<DaySummary> week(const QDate &lastDay, const QString &path)
{
    if (const HistoryModuleCalls *module = calls())
        return module->week(lastDay, path);
    QList<DaySummary> days;
    // With lastDay the 10th, this gives the 4th through the 10th, so callers still get seven rows.
    for (int back = 6; back >= 0; --back)
        days << DaySummary{ lastDay.addDays(-back) };
    return days;
}

std::optional<BreakRecord> latest(const QString &path)
{
    const HistoryModuleCalls *module = calls();
    return module ? module->latest(path) : std::nullopt;
}

std::optional<SkipRun> longSkipRun(const QDateTime &now, const QString &path)
{
    const HistoryModuleCalls *module = calls();
    return module ? module->longSkipRun(now, path) : std::nullopt;
}

} // namespace History

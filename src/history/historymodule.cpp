// The history module: the history's code and Qt SQL, loaded by the
// programs only when they keep or read a record.
#include "historymodule.h"

#include "historystore.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const HistoryModuleCalls *pausa_history_calls()
{
    static const HistoryModuleCalls calls{ HistoryModuleLayout, &HistoryStore::record,
                                           &HistoryStore::week, &HistoryStore::latest,
                                           &HistoryStore::longSkipRun };
    return &calls;
}

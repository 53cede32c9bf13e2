// Writes records into a history as one writer among others would: the
// path, how many, and a name kept in each record's reason so that the test
// can count whose records arrived. Exits with the number not kept.
#include "history.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 100;
    const int count = arguments[2].toInt();
    int lost = 0;
    for (int i = 0; i < count; ++i) {
        const QDateTime now = QDateTime::currentDateTime();
        if (!History::record(
                { BreakOutcome::SkippedBusy, now, now, arguments[3] + u' ' + QString::number(i) },
                arguments[1]))
            ++lost;
    }
    return lost;
}

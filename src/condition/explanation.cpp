#include "explanation.h"

#include <QCoreApplication>

QString explanation(const std::vector<Source> &sources, const Verdict &verdict,
                    std::chrono::steady_clock::time_point started)
{
    const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    QString lines;
    for (size_t i = 0; i < sources.size(); ++i) {
        const Heard &heard = verdict.heard.at(i);
        QString said;
        auto took = heard.took;
        switch (heard.outcome) {
        case Heard::Answered:
            said = heard.objection ? heard.objection->line
                                   : QCoreApplication::translate("Condition", "no objection");
            break;
        case Heard::NotInTime:
            //: A source knew of an objection but not yet who made it when the time ran out.
            said = heard.objection
                ? QCoreApplication::translate("Condition", "%1 (named not in time)")
                      .arg(heard.objection->line)
                : QCoreApplication::translate("Condition", "no answer in time");
            took = sinceStart;
            break;
        case Heard::NotAsked:
            said = QCoreApplication::translate("Condition", "could not be asked");
            break;
        }
        if (!heard.remark.isEmpty())
            //: What a source said, then a remark of its own.
            said = QCoreApplication::translate("Condition", "%1; %2").arg(said, heard.remark);
        //: One source the condition asked: its name, what it said, the milliseconds it took.
        lines += QCoreApplication::translate("Condition", "%1: %2 (%3 ms)")
                     .arg(sources.at(i).name, said)
                     .arg(took.count())
            + u'\n';
    }
    //: The condition's answer: the milliseconds since it started, then the answer.
    lines += QCoreApplication::translate("Condition", "%1 ms after the start: %2")
                 .arg(sinceStart.count())
                 .arg(verdict.first
                          ? verdict.first->line
                          : QCoreApplication::translate("Condition", "a break may come now."))
        + u'\n';
    return lines;
}

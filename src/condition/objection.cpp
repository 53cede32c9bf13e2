#include "objection.h"

#include "breaksettings.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype LongestName = 64;

QStringList ignoredPrograms()
{
    QStringList names;
    for (const QString &name : BreakSettings::ignoredPrograms())
        if (const QString shown = shownName(name); !shown.isEmpty())
            names.append(shown);
    return names;
}

} // namespace

bool isIgnored(const QString &program)
{
    static const QStringList ignored = ignoredPrograms();
    return !program.isEmpty() && ignored.contains(shownName(program), Qt::CaseInsensitive);
}

Objection away(qint64 idleMs)
{
    const int minutes = int(qMin(idleMs / 60000, qint64(1000000)));
    return resting(QCoreApplication::translate(
        "Condition", "Not now: nobody has used the computer for %n minutes, as long as a break.",
        nullptr, minutes));
}

QString shownName(const QString &name)
{
    // Whole characters, so that a character outside the basic plane (an
    // emoji, a rare Han character) is kept or cut as one. Format characters
    // are the invisible ones: the bidirectional embeddings, overrides and
    // isolates, the marks, the zero-width joiners.
    QList<uint> kept;
    for (const uint c : name.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (!QChar::isPrint(c) || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            continue;
        kept.append(c);
    }
    const QString shown
        = QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size())
              .simplified();
    const QList<uint> characters = shown.toUcs4();
    if (characters.size() <= LongestName)
        return shown;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()),
                             LongestName)
        .trimmed();
}

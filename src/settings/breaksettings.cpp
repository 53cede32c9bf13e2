#include "breaksettings.h"

#include <QSettings>

#include <cstdio>

namespace BreakSettings {

namespace {

QSettings settingsFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pausa"),
                     QStringLiteral("Pausa"));
}

int number(const char *key, const Range &range)
{
    const QString name = QLatin1String("Breaks/") + QLatin1String(key);
    const QVariant value = settingsFile().value(name);
    if (!value.isValid())
        return range.byDefault;
    bool isNumber = false;
    const int read = value.toString().trimmed().toInt(&isNumber);
    if (isNumber && read >= range.fewest && read <= range.most)
        return read;
    std::fprintf(stderr, "pausa: %s in %s is not a number from %d to %d; %d counts\n",
                 name.toUtf8().constData(), settingsFile().fileName().toUtf8().constData(),
                 range.fewest, range.most, range.byDefault);
    return range.byDefault;
}

void setNumber(const char *key, const Range &range, int value)
{
    settingsFile().setValue(QLatin1String("Breaks/") + QLatin1String(key),
                            qBound(range.fewest, value, range.most));
}

} // namespace

int noticeSeconds()
{
    return number("Notice", Notice);
}

int postponeMinutes()
{
    return number("Postpone", Postpone);
}

int postponesInARow()
{
    return number("Postpones", Postpones);
}

void setNoticeSeconds(int seconds)
{
    setNumber("Notice", Notice, seconds);
}

void setPostponeMinutes(int minutes)
{
    setNumber("Postpone", Postpone, minutes);
}

void setPostponesInARow(int count)
{
    setNumber("Postpones", Postpones, count);
}

QStringList ignoredPrograms()
{
    const QVariant value = settingsFile().value(QStringLiteral("Condition/Ignore"));
    const QStringList written = value.typeId() == QMetaType::QStringList
        ? value.toStringList()
        : value.toString().split(u',');
    QStringList programs;
    for (const QString &program : written)
        if (const QString name = program.trimmed(); !name.isEmpty())
            programs.append(name);
    return programs;
}

void setIgnoredPrograms(const QStringList &programs)
{
    settingsFile().setValue(QStringLiteral("Condition/Ignore"),
                            programs.join(QStringLiteral(", ")));
}

} // namespace BreakSettings

/*
 * Reads and writes Pausa's break settings through QSettings, and decides whether a given moment
 * lies within the user's hours and days. The numeric getters and setters go through number() and
 * setNumber(), which build the key from group and name and apply a Range from the header. Hours
 * travel as two texts: hoursText() and daysText() make them, hoursFrom() parses them, and hours()
 * falls back to no restriction when parsing fails. Nothing is cached in this namespace, so each
 * getter asks QSettings anew.
 */
#include "breaksettings.h"

#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace BreakSettings {

namespace {

QSettings settingsFile()
{
    // A QSettings object writes its pending changes out when it is destroyed, so the setters need
    // no sync().
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pausa"),
                     QStringLiteral("Pausa"));
}

int number(const char *key, const Range &range, const char *group = "Breaks")
{
    const QString name = QLatin1String(group) + u'/' + QLatin1String(key);
    const QVariant value = settingsFile().value(name);
    if (!value.isValid())
        return range.byDefault;
    bool isNumber = false;
    const int read = value.toString().trimmed().toInt(&isNumber);
    // Out of range means the default, not the nearest end: a Postpone of 45 in the file reads as
    // 5, while setNumber() given 45 would store 30.
    if (isNumber && read >= range.fewest && read <= range.most)
        return read;
    std::fprintf(stderr, "pausa: %s in %s is not a number from %d to %d; %d counts\n",
                 name.toUtf8().constData(), settingsFile().fileName().toUtf8().constData(),
                 range.fewest, range.most, range.byDefault);
    return range.byDefault;
}

void setNumber(const char *key, const Range &range, int value, const char *group = "Breaks")
{
    settingsFile().setValue(QLatin1String(group) + u'/' + QLatin1String(key),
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

int shortEveryMinutes()
{
    return number("Every", ShortEvery, "Short");
}

int shortSeconds()
{
    return number("Seconds", ShortSeconds, "Short");
}

void setShortEveryMinutes(int minutes)
{
    setNumber("Every", ShortEvery, minutes, "Short");
}

void setShortSeconds(int seconds)
{
    setNumber("Seconds", ShortSeconds, seconds, "Short");
}

QStringList ignoredPrograms()
{
    const QVariant value = settingsFile().value(QStringLiteral("Condition/Ignore"));
    // QSettings turns an unquoted INI value with commas into a list, but gives a single name or a
    // quoted text back as a string; both end as a list here.
    const QStringList written = value.typeId() == QMetaType::QStringList
        ? value.toStringList()
        : value.toString().split(u',');
    QStringList programs;
    // Spaces and empty entries drop out: "mpv, , vlc" gives mpv and vlc, and an empty text gives
    // no programs.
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

namespace BreakSettings {

namespace {

const char *const DayNames[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };

bool onDay(const QList<Qt::DayOfWeek> &days, const QDate &day)
{
    return days.isEmpty() || days.contains(Qt::DayOfWeek(day.dayOfWeek()));
}

} // namespace

bool Hours::includes(const QDateTime &local) const
{
    const QDate day = local.date();
    if (!from || !to)
        return onDay(days, day);
    const QTime time = local.time();
    // Equal ends must be caught before the comparisons below, which would begin the day at that
    // time instead of at midnight: with 08:00-08:00, Monday 07:00 would count as Sunday's.
    if (*from == *to) // all day
        return onDay(days, day);
    // The end itself is outside: with 09:00-18:00, 17:59 is in and 18:00 is out.
    if (*from < *to)
        return time >= *from && time < *to && onDay(days, day);
    // Past midnight: the small hours are the evening's before.
    if (time >= *from)
        return onDay(days, day);
    // With 22:00-06:00 on Fri, Saturday 02:00 is in, because Friday is the day looked up; Friday
    // 02:00 is out, as it belongs to Thursday.
    return time < *to && onDay(days, day.addDays(-1));
}

QString hoursText(const Hours &hours)
{
    if (!hours.from || !hours.to)
        return {};
    return hours.from->toString(QStringLiteral("HH:mm")) + u'-'
        + hours.to->toString(QStringLiteral("HH:mm"));
}

QString daysText(const Hours &hours)
{
    QStringList names;
    // Walks the week rather than the list, so the text runs from Mon to Sun whatever order the
    // days were added in.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        if (hours.days.contains(Qt::DayOfWeek(day)))
            names << QLatin1String(DayNames[day - 1]);
    return names.join(u',');
}

std::optional<Hours> hoursFrom(const QString &hoursText, const QString &daysText)
{
    Hours read;
    if (const QString span = hoursText.trimmed(); !span.isEmpty()) {
        const QStringList ends = span.split(u'-');
        if (ends.size() != 2)
            return std::nullopt;
        const QTime from = QTime::fromString(ends[0].trimmed(), QStringLiteral("H:mm"));
        const QTime to = QTime::fromString(ends[1].trimmed(), QStringLiteral("H:mm"));
        if (!from.isValid() || !to.isValid())
            return std::nullopt;
        read.from = from;
        read.to = to;
    }
    for (const QString &name : daysText.split(u',', Qt::SkipEmptyParts)) {
        const auto found
            = std::find_if(std::begin(DayNames), std::end(DayNames), [&](const char *day) {
                  return name.trimmed().compare(QLatin1String(day), Qt::CaseInsensitive) == 0;
              });
        if (found == std::end(DayNames))
            return std::nullopt;
        const auto day = Qt::DayOfWeek(found - std::begin(DayNames) + 1);
        // A day named twice counts once; otherwise the test for seven below could pass with a day
        // missing.
        if (!read.days.contains(day))
            read.days << day;
    }
    // Every day named is every day.
    if (read.days.size() == 7)
        read.days.clear();
    return read;
}

Hours hours()
{
    QSettings file = settingsFile();
    const QString span = file.value(QStringLiteral("Breaks/Hours")).toString();
    // A list by hand reads as one, as the Ignore list does.
    const QVariant days = file.value(QStringLiteral("Breaks/Days"));
    const QString dayText = days.typeId() == QMetaType::QStringList ? days.toStringList().join(u',')
                                                                    : days.toString();
    // Both texts stand or fall together: good hours beside a misspelt day are dropped too.
    if (const std::optional<Hours> read = hoursFrom(span, dayText))
        return *read;
    std::fprintf(stderr,
                 "pausa: Breaks/Hours \"%s\" and Breaks/Days \"%s\" in %s are not hours "
                 "(09:00-18:00) and days (Mon,Tue,Wed,Thu,Fri); breaks may come at any time\n",
                 span.toUtf8().constData(), dayText.toUtf8().constData(),
                 file.fileName().toUtf8().constData());
    return {};
}

void setHours(const Hours &hours)
{
    QSettings file = settingsFile();
    // Both keys are written even when their text is empty, so that an earlier restriction does not
    // linger.
    file.setValue(QStringLiteral("Breaks/Hours"), hoursText(hours));
    file.setValue(QStringLiteral("Breaks/Days"), daysText(hours));
}

} // namespace BreakSettings

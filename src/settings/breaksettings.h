#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// The keys of Pausa's settings file (~/.config/Pausa/Pausa.ini) that steer
// the breaks coming by themselves. A value that is not a number, or out of
// its range, counts as its default, and one line on stderr says so; a
// missing one is the default without a word.
namespace BreakSettings {

struct Range
{
    int fewest;
    int most;
    int byDefault;
};

// [Breaks] Notice: seconds a break of the timer's is announced ahead; 0,
// not at all.
inline constexpr Range Notice{ 0, 600, 60 };
// [Breaks] Postpone: the minutes a postponement puts a break off by.
inline constexpr Range Postpone{ 1, 30, 5 };
// [Breaks] Postpones: how many postponements in a row; 0, none.
inline constexpr Range Postpones{ 0, 10, 2 };

// [Short] Every: the minutes between short breaks; [Short] Seconds: how
// long each lasts.
inline constexpr Range ShortEvery{ 5, 60, 20 };
inline constexpr Range ShortSeconds{ 10, 120, 20 };

int noticeSeconds();
int postponeMinutes();
int postponesInARow();

void setNoticeSeconds(int seconds);
void setPostponeMinutes(int minutes);
void setPostponesInARow(int count);

int shortEveryMinutes();
int shortSeconds();
void setShortEveryMinutes(int minutes);
void setShortSeconds(int seconds);

// [Condition] Ignore: the programs whose busy moments never skip a break,
// as the user wrote them (a list by hand, one text with commas from the
// Breaks window).
QStringList ignoredPrograms();
void setIgnoredPrograms(const QStringList &programs);

// [Breaks] Hours ("09:00-18:00") and [Breaks] Days ("Mon,Tue,Wed,Thu,Fri",
// English day names as the file keeps them whatever the language): the
// hours breaks of either kind may come in, in the user's own time zone.
// Either empty, or missing, is at any time or on any day. Hours that pass
// midnight ("22:00-06:00") belong to the day they begin on.
struct Hours
{
    std::optional<QTime> from; // both, or neither
    std::optional<QTime> to;
    QList<Qt::DayOfWeek> days; // none: every day

    bool anyTime() const { return !from && days.isEmpty(); }
    bool includes(const QDateTime &local) const;
};
Hours hours();
void setHours(const Hours &hours);

// The texts as the file keeps them, and back; a text that is not one is none.
QString hoursText(const Hours &hours);
QString daysText(const Hours &hours);
std::optional<Hours> hoursFrom(const QString &hoursText, const QString &daysText);

} // namespace BreakSettings

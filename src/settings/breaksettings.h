#pragma once

#include <QString>
#include <QStringList>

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

int noticeSeconds();
int postponeMinutes();
int postponesInARow();

void setNoticeSeconds(int seconds);
void setPostponeMinutes(int minutes);
void setPostponesInARow(int count);

// [Condition] Ignore: the programs whose busy moments never skip a break,
// as the user wrote them (a list by hand, one text with commas from the
// Breaks window).
QStringList ignoredPrograms();
void setIgnoredPrograms(const QStringList &programs);

} // namespace BreakSettings

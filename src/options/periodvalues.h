#pragma once

#include <QtGlobal>

// The three numbers that drive a rest period: minutes left, the count at
// which the comic window opens, and the seconds between two comic pictures.
// No range is enforced. The window that owns the period holds them; the
// options dialog edits them where they are held.
// The minutes a rest period starts with: the length of a break.
inline constexpr qint32 RestPeriodMinutes = 10;

struct PeriodValues
{
    qint32 lngCountdown = 0;
    qint32 lngShowComic = 0;
    qint32 lngComicInterval = 0;
};

#pragma once

#include <QObject>

// A break of the timer's, announced for some seconds before it comes. Where
// the session's notification server offers actions, a notification with
// Postpone and Skip This Break; elsewhere the heads-up window, with the same
// two buttons and the seconds left. Neither takes the keyboard. At the end
// of the notice the announcement goes, and the break is to come; a
// notification dismissed without a choice changes nothing.
namespace Announcement {

enum class Choice { BreakComes, Postpone, Skip };

struct Notice
{
    int seconds = 60;
    int postponeMinutes = 5;
    bool mayPostpone = true; // false once the postponements in a row are used up
};

// Runs until the notice is over or the user has chosen.
Choice run(const Notice &notice);

} // namespace Announcement

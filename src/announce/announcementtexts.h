#pragma once

#include <QString>

// The words of a break's announcement, the same in a notification and in
// the heads-up window.
namespace AnnouncementTexts {

QString title();
QString secondsLeft(int seconds);
QString postpone(int minutes);
QString skip();
// Said where the break may be put off no more.
QString noMorePostponing();

} // namespace AnnouncementTexts

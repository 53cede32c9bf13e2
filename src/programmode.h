#pragma once

#include <QString>
#include <QStringList>

// What the program is asked to do by its command line:
//   pausa               one rest period
//   pausa --scheduled   one the timer brings, announced, leaving the keyboard
//   pausa --breaks      the Breaks window
//   pausa --short       a short break, as its timer brings it
//   pausa --login       what the desktop's autostart runs at each login
//   pausa --help, --version
// read by Qt's own command-line parser, its texts in the user's language.
struct ProgramMode
{
    enum Kind { RestPeriod, Scheduled, ShortBreak, BreaksWindow, Login, Help, Version, Mistaken };
    Kind kind = RestPeriod;
    QString mistake; // what is wrong with the line, for Mistaken
};

ProgramMode programMode(const QStringList &arguments);

// The texts a mode of the line that opens no window prints: the help, the
// version, or the mistake with the usage. Needs the application object, for
// the translations loaded into it. Returns the exit code: 0, or 2 for a
// mistaken line.
int answerOnTheTerminal(const ProgramMode &mode, const QStringList &arguments);

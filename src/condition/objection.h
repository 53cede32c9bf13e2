#pragma once

#include <QString>

#include <optional>

// Why a break should not come now, in one line for the journal, and what the
// user is doing meanwhile: resting already (away from the desk, the screen
// locked, a Pausa open), so the next break waits a whole interval; or busy
// (a presentation, a film, a call, a full-screen window, do-not-disturb), so
// the break comes back soon after that ends. Where there is no display at
// all, the break is skipped as for a resting user, and kept in no history;
// so is one left out by the user's own choice (outside the hours chosen, a
// short break just before a rest period).
struct Reason
{
    enum Kind { Resting, Busy, NoDisplay, LeftOut };
    Kind kind;
    QString line;
    QString program = {}; // who keeps the user busy, as the line names it; may be unknown
};

// None where a source sees no reason, or is not there to ask.
using Objection = std::optional<Reason>;

inline Objection resting(const QString &line)
{
    return Reason{ Reason::Resting, line };
}
inline Objection busy(const QString &line, const QString &program = {})
{
    return Reason{ Reason::Busy, line, program };
}

// The line for a session nobody has used for idleMs, as long as a break:
// the user has just had one.
Objection away(qint64 idleMs);

// Whether the user has said that this program, named as the lines name it,
// is no reason to skip a break: a film player the user wants breaks over,
// an audio chain that always records. The list is Ignore= under
// [Condition] in Pausa's settings file, names separated by commas, read
// once a run; names are compared without regard to case.
bool isIgnored(const QString &program);

// A name or a reason another program gave, fit for the one line: no control,
// formatting or direction-changing characters (which could make the journal
// read otherwise than it holds), at most 64 characters.
QString shownName(const QString &name);

#pragma once

#include <QString>

#include <optional>

// Why a break should not come now, in one line for the journal; none where
// a source sees no reason, or is not there to ask.
using Objection = std::optional<QString>;

// The line for a session nobody has used for idleMs, as long as a break:
// the user has just had one.
QString awayLine(qint64 idleMs);

#pragma once

#include "objection.h"

#include <QString>

// A Pausa of this program folder already open for this user (started from
// the menu, say): the timer's would be a second one beside it.
namespace OpenPausa {

Objection alreadyOpen(const QString &program);

}

#pragma once

// Whether the session has a message bus to ask: named in the environment,
// or where the user's session keeps it ($XDG_RUNTIME_DIR/bus). Without one,
// no D-Bus connection is tried at all, so that libdbus never launches a bus
// of its own for a program that only wanted to ask a question.
bool sessionBusKnown();

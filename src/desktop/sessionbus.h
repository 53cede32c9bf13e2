#pragma once

// Whether the session has a message bus to ask: named in the environment,
// or where the user's session keeps it ($XDG_RUNTIME_DIR/bus). Without one,
// no D-Bus connection is tried at all, so that libdbus never launches a bus
// of its own for a program that only wanted to ask a question.
bool sessionBusKnown();

// Makes sure nothing in the process launches a session bus: where the
// session has none, libdbus would start one for the whole X session
// (dbus-launch --autolaunch) at the first connection, which Qt's
// accessibility bridge makes as the first window is built. An address that
// names no bus makes every connection fail at once instead. Called before
// the application object is made; the programs this one starts inherit it.
void neverLaunchASessionBus();

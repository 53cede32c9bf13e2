#pragma once

#include <QVariant>

#include <functional>

// GNOME's settings, read through GSettings with its two hazards kept away:
// it aborts on a schema or key it does not know, so a desktop without
// GNOME's schemas is asked nothing; and without dconf it keeps values in
// memory and says so on stderr, which stays out of the program's output
// during these calls only. Meant for GNOME sessions, where they are the
// desktop's own: elsewhere they may be what the user once set in GNOME.
namespace GnomeSettings {

enum class Which {
    InForce, // the user's value, else GNOME's default
    UserSet, // the user's value alone: a default is no wish
};

// A boolean key as a bool, a string key as a QString; invalid where the
// schema or key is unknown, of another type, or (UserSet) not set.
QVariant value(const char *schema, const char *key, Which which);

// Calls changed whenever the key changes, for the rest of the run. The
// changes come through GLib's main loop, which is Qt's on Linux.
void watch(const char *schema, const char *key, std::function<void()> changed);

} // namespace GnomeSettings

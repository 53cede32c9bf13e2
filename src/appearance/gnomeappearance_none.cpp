#include "preferencesources.h"

// Without GLib there are no GNOME settings to read.
namespace GnomeAppearance {

bool isGnomeSession()
{
    return false;
}

AppearanceWishes read()
{
    return {};
}

void watch(std::function<void()>) { }

} // namespace GnomeAppearance

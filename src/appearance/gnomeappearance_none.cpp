#include "preferencesources.h"

// Without GLib there are no GNOME settings to read.
namespace GnomeAppearance {

AppearanceWishes read()
{
    return {};
}

void watch(std::function<void()>) { }

} // namespace GnomeAppearance

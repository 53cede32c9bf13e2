#include "gnomesettings.h"

// Built without GLib: there are no GNOME settings to read.
namespace GnomeSettings {

QVariant value(const char *, const char *, Which)
{
    return {};
}

void watch(const char *, const char *, std::function<void()>) { }

} // namespace GnomeSettings

// GLib's headers first: one of their structures has a member named as a
// macro of Qt's.
#include <gio/gio.h>

#include "preferencesources.h"

#include <algorithm>
#include <vector>

namespace {

void ignoreMessage(const gchar *, GLogLevelFlags, const gchar *, gpointer) { }

// A schema of GNOME's holding the key, or nothing where the desktop has no
// such schema or key: GSettings aborts on either when it does not know it.
GSettings *gnomeSettings(const char *schemaId, const char *key)
{
    // Without dconf GSettings keeps values in memory and says so on every
    // start: the defaults are what it reads, which is no wish at all.
    g_log_set_handler("GLib-GIO",
                      GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO
                                     | G_LOG_LEVEL_DEBUG),
                      ignoreMessage, nullptr);
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema
        = source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    if (!schema)
        return nullptr;
    GSettings *settings = g_settings_schema_has_key(schema, key)
        ? g_settings_new_full(schema, nullptr, nullptr)
        : nullptr;
    g_settings_schema_unref(schema);
    return settings;
}

struct GnomeKeys
{
    GSettings *interface = gnomeSettings("org.gnome.desktop.interface", "enable-animations");
    GSettings *colorScheme = gnomeSettings("org.gnome.desktop.interface", "color-scheme");
    GSettings *accessibility = gnomeSettings("org.gnome.desktop.a11y.interface", "high-contrast");
};

// Kept for the whole run: GSettings tells of changes only while its object
// lives.
const GnomeKeys &gnomeKeys()
{
    static const GnomeKeys keys;
    return keys;
}

// The user's own value of a key, of the key's type; nothing where the user
// has not set it.
GVariant *userValue(GSettings *settings, const char *key)
{
    return settings ? g_settings_get_user_value(settings, key) : nullptr;
}

std::vector<std::function<void()>> &watchers()
{
    static std::vector<std::function<void()>> all;
    return all;
}

void settingChanged(GSettings *, const gchar *, gpointer)
{
    for (const auto &watcher : watchers())
        watcher();
}

} // namespace

namespace GnomeAppearance {

bool isGnomeSession()
{
    // A list of names, the most specific first: "ubuntu:GNOME", "GNOME".
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    return std::any_of(desktops.begin(), desktops.end(),
                       [](const QByteArray &name) { return name.toLower() == "gnome"; });
}

AppearanceWishes read()
{
    // A setting the user has never changed holds GNOME's default, which is
    // no wish: KDE's setting may still have one.
    AppearanceWishes wishes;
    const GnomeKeys &keys = gnomeKeys();
    if (GVariant *animations = userValue(keys.interface, "enable-animations")) {
        wishes.reducedMotion = !g_variant_get_boolean(animations);
        g_variant_unref(animations);
    }
    if (GVariant *contrast = userValue(keys.accessibility, "high-contrast")) {
        wishes.higherContrast = g_variant_get_boolean(contrast);
        g_variant_unref(contrast);
    }
    if (GVariant *scheme = userValue(keys.colorScheme, "color-scheme")) {
        const QByteArray name(g_variant_get_string(scheme, nullptr));
        g_variant_unref(scheme);
        wishes.colorScheme = name == "prefer-dark" ? ColorScheme::Dark
            : name == "prefer-light"               ? ColorScheme::Light
                                                   : ColorScheme::NoPreference;
    }
    return wishes;
}

void watch(std::function<void()> changed)
{
    const GnomeKeys &keys = gnomeKeys();
    if (watchers().empty()) {
        for (GSettings *settings : { keys.interface, keys.colorScheme, keys.accessibility })
            if (settings)
                g_signal_connect(settings, "changed", G_CALLBACK(settingChanged), nullptr);
    }
    watchers().push_back(std::move(changed));
}

} // namespace GnomeAppearance

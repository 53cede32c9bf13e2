// GLib's headers first: one of their structures has a member named as a
// macro of Qt's.
#include <gio/gio.h>

#include "gnomesettings.h"

#include <QCoreApplication>

namespace GnomeSettings {

namespace {

void ignoreMessage(const gchar *, GLogLevelFlags, const gchar *, gpointer) { }

} // namespace

Objection bannersOff()
{
    // Without dconf GSettings keeps values in memory, and says so: the
    // defaults are read, and the journal gets only the answer.
    g_log_set_handler("GLib-GIO",
                      GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO
                                     | G_LOG_LEVEL_DEBUG),
                      ignoreMessage, nullptr);
    // GSettings aborts on a schema it does not know: a desktop without
    // GNOME's schemas is asked nothing.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source
        ? g_settings_schema_source_lookup(source, "org.gnome.desktop.notifications", TRUE)
        : nullptr;
    if (!schema)
        return {};
    bool off = false;
    if (g_settings_schema_has_key(schema, "show-banners")) {
        GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
        off = !g_settings_get_boolean(settings, "show-banners");
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    if (off)
        return busy(QCoreApplication::translate(
            "Condition", "Not now: do not disturb is on (notification banners are off)."));
    return {};
}

} // namespace GnomeSettings

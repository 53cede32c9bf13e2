// GLib's headers first: one of their structures has a member named as a
// macro of Qt's.
#include <gio/gio.h>

#include "gnomesettings.h"

#include <QByteArray>

#include <map>
#include <mutex>
#include <vector>

namespace GnomeSettings {

namespace {

void dropMessage(const gchar *, GLogLevelFlags, const gchar *, gpointer) { }

// GIO's messages dropped while the object lives; every other message of
// the run is left to GLib's own handler.
class QuietGio
{
public:
    QuietGio()
        : handler_(g_log_set_handler("GLib-GIO",
                                     GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE
                                                    | G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG),
                                     dropMessage, nullptr))
    { }
    ~QuietGio() { g_log_remove_handler("GLib-GIO", handler_); }
    QuietGio(const QuietGio &) = delete;
    QuietGio &operator=(const QuietGio &) = delete;

private:
    guint handler_;
};

std::mutex &lock()
{
    static std::mutex one;
    return one;
}

// One object a schema, kept for the run: GSettings tells of changes only
// while its object lives. Null where the desktop has no such schema.
GSettings *settingsOf(const char *schemaId)
{
    static std::map<QByteArray, GSettings *> made;
    const auto found = made.find(schemaId);
    if (found != made.end())
        return found->second;
    const QuietGio quiet;
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema
        = source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    GSettings *settings = schema ? g_settings_new_full(schema, nullptr, nullptr) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    made.emplace(schemaId, settings);
    return settings;
}

bool hasKey(GSettings *settings, const char *key)
{
    GSettingsSchema *schema = nullptr;
    g_object_get(settings, "settings-schema", &schema, nullptr);
    const bool has = schema && g_settings_schema_has_key(schema, key);
    if (schema)
        g_settings_schema_unref(schema);
    return has;
}

QVariant fromGVariant(GVariant *value)
{
    if (!value)
        return {};
    QVariant converted;
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
        converted = bool(g_variant_get_boolean(value));
    else if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING))
        converted = QString::fromUtf8(g_variant_get_string(value, nullptr));
    g_variant_unref(value);
    return converted;
}

struct Watcher
{
    std::function<void()> changed;
};

void keyChanged(GSettings *, const gchar *, gpointer data)
{
    static_cast<Watcher *>(data)->changed();
}

} // namespace

QVariant value(const char *schema, const char *key, Which which)
{
    const std::lock_guard locked(lock());
    GSettings *settings = settingsOf(schema);
    if (!settings || !hasKey(settings, key))
        return {};
    const QuietGio quiet;
    return fromGVariant(which == Which::UserSet ? g_settings_get_user_value(settings, key)
                                                : g_settings_get_value(settings, key));
}

void watch(const char *schema, const char *key, std::function<void()> changed)
{
    const std::lock_guard locked(lock());
    GSettings *settings = settingsOf(schema);
    if (!settings || !hasKey(settings, key))
        return;
    // Lives as long as the settings object: the run.
    auto *watcher = new Watcher{ std::move(changed) };
    const QByteArray signal = QByteArray("changed::") + key;
    g_signal_connect(settings, signal.constData(), G_CALLBACK(keyChanged), watcher);
    // GSettings announces a key's changes only once the key has been read.
    const QuietGio quiet;
    if (GVariant *now = g_settings_get_value(settings, key))
        g_variant_unref(now);
}

} // namespace GnomeSettings

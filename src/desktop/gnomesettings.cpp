// GLib's headers first: one of their structures has a member named as a
// macro of Qt's.
#include <gio/gio.h>

#include "gnomesettings.h"

#include <QByteArray>

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <vector>

namespace GnomeSettings {

namespace {

// GIO is loaded the first time GNOME's settings are asked for, in a GNOME
// session alone: elsewhere the program never maps it, nor GObject's type
// system, nor the libraries they bring.
struct Gio
{
#define PAUSA_GIO_FUNCTION(name) decltype(&::name) name = nullptr;
#define PAUSA_GIO_FUNCTIONS(F)                                                                     \
    F(g_log_set_handler)                                                                           \
    F(g_log_remove_handler)                                                                        \
    F(g_object_get)                                                                                \
    F(g_signal_connect_data)                                                                       \
    F(g_settings_schema_source_get_default)                                                        \
    F(g_settings_schema_source_lookup)                                                             \
    F(g_settings_new_full)                                                                         \
    F(g_settings_schema_unref)                                                                     \
    F(g_settings_schema_has_key)                                                                   \
    F(g_settings_get_value)                                                                        \
    F(g_settings_get_user_value)                                                                   \
    F(g_variant_is_of_type)                                                                        \
    F(g_variant_get_boolean)                                                                       \
    F(g_variant_get_string)                                                                        \
    F(g_variant_unref)
    PAUSA_GIO_FUNCTIONS(PAUSA_GIO_FUNCTION)
#undef PAUSA_GIO_FUNCTION
};

// Null where GIO or one of its functions is missing: then nothing is asked.
const Gio *gio()
{
    static const Gio *loaded = []() -> const Gio * {
        // Kept for the run: settings objects and their signals live as long.
        void *library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Gio functions;
        bool complete = true;
#define PAUSA_GIO_RESOLVE(name)                                                                    \
    functions.name = reinterpret_cast<decltype(functions.name)>(::dlsym(library, #name));          \
    complete = complete && functions.name;
        PAUSA_GIO_FUNCTIONS(PAUSA_GIO_RESOLVE)
#undef PAUSA_GIO_RESOLVE
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

void dropMessage(const gchar *, GLogLevelFlags, const gchar *, gpointer) { }

// GIO's messages dropped while the object lives; every other message of
// the run is left to GLib's own handler.
class QuietGio
{
public:
    explicit QuietGio(const Gio &gio)
        : gio_(gio)
        , handler_(gio.g_log_set_handler("GLib-GIO",
                                         GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE
                                                        | G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG),
                                         dropMessage, nullptr))
    { }
    ~QuietGio() { gio_.g_log_remove_handler("GLib-GIO", handler_); }
    QuietGio(const QuietGio &) = delete;
    QuietGio &operator=(const QuietGio &) = delete;

private:
    const Gio &gio_;
    guint handler_;
};

std::mutex &lock()
{
    static std::mutex one;
    return one;
}

// One object a schema, kept for the run: GSettings tells of changes only
// while its object lives. Null where the desktop has no such schema.
GSettings *settingsOf(const Gio &gio, const char *schemaId)
{
    static std::map<QByteArray, GSettings *> made;
    const auto found = made.find(schemaId);
    if (found != made.end())
        return found->second;
    const QuietGio quiet(gio);
    GSettingsSchemaSource *source = gio.g_settings_schema_source_get_default();
    GSettingsSchema *schema
        = source ? gio.g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    GSettings *settings = schema ? gio.g_settings_new_full(schema, nullptr, nullptr) : nullptr;
    if (schema)
        gio.g_settings_schema_unref(schema);
    made.emplace(schemaId, settings);
    return settings;
}

bool hasKey(const Gio &gio, GSettings *settings, const char *key)
{
    GSettingsSchema *schema = nullptr;
    gio.g_object_get(settings, "settings-schema", &schema, nullptr);
    const bool has = schema && gio.g_settings_schema_has_key(schema, key);
    if (schema)
        gio.g_settings_schema_unref(schema);
    return has;
}

QVariant fromGVariant(const Gio &gio, GVariant *value)
{
    if (!value)
        return {};
    QVariant converted;
    if (gio.g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
        converted = bool(gio.g_variant_get_boolean(value));
    else if (gio.g_variant_is_of_type(value, G_VARIANT_TYPE_STRING))
        converted = QString::fromUtf8(gio.g_variant_get_string(value, nullptr));
    gio.g_variant_unref(value);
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
    const Gio *gio = GnomeSettings::gio();
    GSettings *settings = gio ? settingsOf(*gio, schema) : nullptr;
    if (!settings || !hasKey(*gio, settings, key))
        return {};
    const QuietGio quiet(*gio);
    return fromGVariant(*gio,
                        which == Which::UserSet ? gio->g_settings_get_user_value(settings, key)
                                                : gio->g_settings_get_value(settings, key));
}

void watch(const char *schema, const char *key, std::function<void()> changed)
{
    const std::lock_guard locked(lock());
    const Gio *gio = GnomeSettings::gio();
    GSettings *settings = gio ? settingsOf(*gio, schema) : nullptr;
    if (!settings || !hasKey(*gio, settings, key))
        return;
    // Lives as long as the settings object: the run.
    auto *watcher = new Watcher{ std::move(changed) };
    const QByteArray signal = QByteArray("changed::") + key;
    gio->g_signal_connect_data(settings, signal.constData(), G_CALLBACK(keyChanged), watcher,
                               nullptr, GConnectFlags(0));
    // GSettings announces a key's changes only once the key has been read.
    const QuietGio quiet(*gio);
    if (GVariant *now = gio->g_settings_get_value(settings, key))
        gio->g_variant_unref(now);
}

} // namespace GnomeSettings

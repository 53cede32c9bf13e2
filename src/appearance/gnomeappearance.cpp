/*
 * Turns three GNOME settings into appearance wishes, leaving a wish empty where the user has set
 * nothing, so that combinedAppearance() can look further. DesktopPreferences calls read() and
 * watch() only in a GNOME session, and reads everything again on each change.
 */
#include "gnomesettings.h"
#include "preferencesources.h"
#include "sessiontype.h"

namespace {

struct Key
{
    const char *schema;
    const char *key;
};

constexpr Key Animations{ "org.gnome.desktop.interface", "enable-animations" };
constexpr Key Scheme{ "org.gnome.desktop.interface", "color-scheme" };
constexpr Key HighContrast{ "org.gnome.desktop.a11y.interface", "high-contrast" };

// The user's own value: a setting never changed holds GNOME's default,
// which is no wish, and KDE's setting may still have one.
QVariant userValue(const Key &key)
{
    return GnomeSettings::value(key.schema, key.key, GnomeSettings::Which::UserSet);
}

} // namespace

namespace GnomeAppearance {

bool isGnomeSession()
{
    return SessionType::desktopIs(QLatin1String("GNOME"));
}

AppearanceWishes read()
{
    AppearanceWishes wishes;
    // The type check passes over a value that is absent or of another kind. The sense is reversed:
    // animations switched off (false) become reducedMotion true.
    if (const QVariant animations = userValue(Animations); animations.typeId() == QMetaType::Bool)
        wishes.reducedMotion = !animations.toBool();
    if (const QVariant contrast = userValue(HighContrast); contrast.typeId() == QMetaType::Bool)
        wishes.higherContrast = contrast.toBool();
    // Any other string the user has set becomes NoPreference, which still counts as an answer and
    // keeps KDE's wish from being asked.
    if (const QVariant scheme = userValue(Scheme); scheme.typeId() == QMetaType::QString)
        wishes.colorScheme = scheme == QLatin1String("prefer-dark") ? ColorScheme::Dark
            : scheme == QLatin1String("prefer-light")               ? ColorScheme::Light
                                                                    : ColorScheme::NoPreference;
    return wishes;
}

void watch(std::function<void()> changed)
{
    // The callback is not told which key changed, so one function serves all three.
    for (const Key &key : { Animations, Scheme, HighContrast })
        GnomeSettings::watch(key.schema, key.key, changed);
}

} // namespace GnomeAppearance

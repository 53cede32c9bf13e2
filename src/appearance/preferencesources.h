#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QObject;

enum class ColorScheme { NoPreference, Dark, Light };

// What one place says of how the user wants the desktop to look and move. A
// wish the place knows nothing of stays empty, and the next place is asked.
struct AppearanceWishes
{
    std::optional<ColorScheme> colorScheme;
    std::optional<bool> higherContrast;
    std::optional<bool> reducedMotion;
};

// The XDG desktop portal's settings, namespace org.freedesktop.appearance.
namespace PortalSettings {

// Asks the portal on the session bus, waiting at most a moment; nothing when
// no portal is running or it does not answer in time.
AppearanceWishes read();
// Takes one of the namespace's values, as the portal gives it, into wishes.
void take(AppearanceWishes &wishes, const QString &key, const QVariant &value);
// For as long as context lives: changed with each value of the namespace
// the portal says has changed, restarted when the portal goes or comes back.
void watch(QObject *context, std::function<void(const QString &key, const QVariant &value)> changed,
           std::function<void()> restarted);

} // namespace PortalSettings

// GNOME's own settings (GSettings), read where the portal says nothing.
namespace GnomeAppearance {

// Whether the session is GNOME's (XDG_CURRENT_DESKTOP), where its settings
// are the desktop's own.
bool isGnomeSession();
AppearanceWishes read();
// Calls changed whenever one of the settings read changes.
void watch(std::function<void()> changed);

} // namespace GnomeAppearance

// KDE's animation speed (kdeglobals), read where the others say nothing.
namespace KdeAppearance {

// Whether the session is KDE Plasma's, where its settings are the desktop's.
bool isKdeSession();
AppearanceWishes read();

} // namespace KdeAppearance

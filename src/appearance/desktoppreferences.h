#pragma once

#include "preferencesources.h"

#include <QObject>

// How Pausa looks and moves for this user, as decided from what the desktop
// says.
struct Appearance
{
    ColorScheme colorScheme = ColorScheme::NoPreference;
    bool higherContrast = false;
    bool reducedMotion = false;

    bool operator==(const Appearance &) const = default;
};

// Each wish from the first place that has one: the portal, then GNOME's
// settings, then KDE's.
Appearance combinedAppearance(const AppearanceWishes &portal, const AppearanceWishes &gnome,
                              const AppearanceWishes &kde);

// The desktop's appearance wishes for the whole run: read once, on first
// reference, then followed as the portal and GNOME's settings announce
// changes.
class DesktopPreferences : public QObject
{
    Q_OBJECT

public:
    static DesktopPreferences &instance();

    Appearance current() const { return current_; }

signals:
    void changed(const Appearance &now);

private:
    explicit DesktopPreferences(QObject *parent);
    void recombine();

    AppearanceWishes portal_;
    AppearanceWishes gnome_;
    AppearanceWishes kde_;
    Appearance current_;
};

#include "desktoppreferences.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

template<typename Value>
Value firstOf(std::optional<Value> portal, std::optional<Value> gnome, std::optional<Value> kde,
              Value otherwise)
{
    return portal.value_or(gnome.value_or(kde.value_or(otherwise)));
}

} // namespace

Appearance combinedAppearance(const AppearanceWishes &portal, const AppearanceWishes &gnome,
                              const AppearanceWishes &kde)
{
    Appearance appearance;
    appearance.colorScheme = firstOf(portal.colorScheme, gnome.colorScheme, kde.colorScheme,
                                     ColorScheme::NoPreference);
    appearance.higherContrast
        = firstOf(portal.higherContrast, gnome.higherContrast, kde.higherContrast, false);
    appearance.reducedMotion
        = firstOf(portal.reducedMotion, gnome.reducedMotion, kde.reducedMotion, false);
    return appearance;
}

DesktopPreferences &DesktopPreferences::instance()
{
    // Owned by the application, so that its bus connections end before the
    // application's do.
    static QPointer<DesktopPreferences> one;
    if (!one)
        one = new DesktopPreferences(QCoreApplication::instance());
    return *one;
}

DesktopPreferences::DesktopPreferences(QObject *parent)
    : QObject(parent)
    , portal_(PortalSettings::read())
    , gnome_(GnomeAppearance::read())
    , kde_(KdeAppearance::read())
{
    current_ = combinedAppearance(portal_, gnome_, kde_);
    PortalSettings::watch(this, [this](const QString &key, const QVariant &value) {
        PortalSettings::take(portal_, key, value);
        recombine();
    });
    GnomeAppearance::watch([self = QPointer(this)] {
        if (!self)
            return;
        self->gnome_ = GnomeAppearance::read();
        self->recombine();
    });
}

void DesktopPreferences::recombine()
{
    const Appearance now = combinedAppearance(portal_, gnome_, kde_);
    if (now == current_)
        return;
    current_ = now;
    emit changed(now);
}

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
{
    portal_ = PortalSettings::read();
    PortalSettings::watch(
        this,
        [this](const QString &key, const QVariant &value) {
            PortalSettings::take(portal_, key, value);
            recombine();
        },
        [this] {
            // A portal that started again may say otherwise; one that went
            // says nothing.
            portal_ = PortalSettings::read();
            recombine();
        });
    // Each desktop's settings only in its own session: elsewhere they are
    // what the user once chose there, not what this desktop shows.
    if (KdeAppearance::isKdeSession())
        kde_ = KdeAppearance::read();
    // GNOME's settings are read only for what the portal does not say, and
    // only in a GNOME session: GSettings loads GIO's modules first, a few
    // milliseconds of the start.
    const bool portalSaysAll
        = portal_.colorScheme && portal_.higherContrast && portal_.reducedMotion;
    if (!portalSaysAll && GnomeAppearance::isGnomeSession()) {
        gnome_ = GnomeAppearance::read();
        GnomeAppearance::watch([self = QPointer(this)] {
            if (!self)
                return;
            self->gnome_ = GnomeAppearance::read();
            self->recombine();
        });
    }
    current_ = combinedAppearance(portal_, gnome_, kde_);
}

void DesktopPreferences::recombine()
{
    const Appearance now = combinedAppearance(portal_, gnome_, kde_);
    if (now == current_)
        return;
    current_ = now;
    emit changed(now);
}

/*
 * Reads KDE's animation factor from its kdeglobals file as a wish for reduced motion; colour
 * scheme and contrast stay empty here.
 */
#include "preferencesources.h"
#include "sessiontype.h"

#include <QSettings>
#include <QStandardPaths>

namespace KdeAppearance {

bool isKdeSession()
{
    return SessionType::desktopIs(QLatin1String("KDE"));
}

AppearanceWishes read()
{
    // KDE's "Animation speed" slider at "Instant" writes a factor of 0.
    AppearanceWishes wishes;
    const QString file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                QStringLiteral("kdeglobals"));
    // No file means no wishes, not a wish for motion.
    if (file.isEmpty())
        return wishes;
    const QSettings kdeglobals(file, QSettings::IniFormat);
    bool isNumber = false;
    const double factor
        = kdeglobals.value(QStringLiteral("KDE/AnimationDurationFactor")).toDouble(&isNumber);
    // A missing or unreadable factor leaves the wish empty; 0 asks for reduced motion, while 0.5
    // says explicitly that it is not wanted.
    if (isNumber)
        wishes.reducedMotion = factor <= 0.0;
    return wishes;
}

} // namespace KdeAppearance

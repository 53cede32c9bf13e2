/*
 * Asks desktop services over D-Bus, and GNOME's settings, whether the user is resting or busy, and
 * turns each reply into an Objection. An empty Objection means no reason to hold the break back.
 * Each question checks the type of the reply before reading its value, so a reply of another type
 * counts as no objection. The two idle questions share idleObjection, which compares the idle time
 * with the break's length.
 */
#include "desktopservices.h"

#include "busquery.h"
#include "gnomesettings.h"

#include <QCoreApplication>

namespace DesktopServices {

namespace {

Objection idleObjection(const QVariant &idleMs, qint64 breakMs)
{
    bool isNumber = false;
    const qint64 idle = idleMs.toLongLong(&isNumber);
    // Both are in milliseconds: with a break of 300000, an idle time of 299999 gives no objection
    // and 300000 already gives one.
    if (!isNumber || idle < breakMs)
        return {};
    return away(idle);
}

} // namespace

Objection screenLocked(int timeoutMs)
{
    // "auto" is the caller's own session, or else the user's graphical one:
    // a user service runs outside every session.
    const QVariant locked = BusQuery::property(
        QDBusConnection::systemBus(), QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1/session/auto"),
        QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("LockedHint"), timeoutMs);
    // The type is tested first because toBool() also converts numbers and strings, which could
    // then pass for a lock.
    if (locked.typeId() == QMetaType::Bool && locked.toBool())
        return resting(QCoreApplication::translate("Condition", "Not now: the screen is locked."));
    return {};
}

Objection gnomeIdle(qint64 breakMs, int timeoutMs)
{
    // Milliseconds since the last input, as GNOME's compositor counts them.
    const QVariant idle = BusQuery::call(
        QDBusConnection::sessionBus(), QStringLiteral("org.gnome.Mutter.IdleMonitor"),
        QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"), timeoutMs);
    return idle.typeId() == QMetaType::ULongLong ? idleObjection(idle, breakMs) : Objection();
}

Objection screenSaverIdle(qint64 breakMs, int timeoutMs)
{
    // KDE Plasma answers in milliseconds; read so, a service that answered
    // in seconds would only ever seem to have been idle less long.
    const QVariant idle = BusQuery::call(QDBusConnection::sessionBus(),
                                         QStringLiteral("org.freedesktop.ScreenSaver"),
                                         QStringLiteral("/org/freedesktop/ScreenSaver"),
                                         QStringLiteral("org.freedesktop.ScreenSaver"),
                                         QStringLiteral("GetSessionIdleTime"), timeoutMs);
    // The number expected here is a 32-bit one, unlike the 64-bit one in gnomeIdle; idleObjection
    // widens both to qint64.
    return idle.typeId() == QMetaType::UInt ? idleObjection(idle, breakMs) : Objection();
}

Objection notificationsInhibited(int timeoutMs)
{
    const QVariant inhibited = BusQuery::property(
        QDBusConnection::sessionBus(), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Inhibited"), timeoutMs);
    if (inhibited.typeId() == QMetaType::Bool && inhibited.toBool())
        return busy(QCoreApplication::translate(
            "Condition", "Not now: do not disturb is on (notifications are held back)."));
    return {};
}

Objection gnomeBannersOff()
{
    const QVariant shown = GnomeSettings::value("org.gnome.desktop.notifications", "show-banners",
                                                GnomeSettings::Which::InForce);
    // Here false is the objection, and an invalid QVariant also converts to false: without the
    // type test, a missing value would read as do not disturb.
    if (shown.typeId() == QMetaType::Bool && !shown.toBool())
        return busy(QCoreApplication::translate(
            "Condition", "Not now: do not disturb is on (notification banners are off)."));
    return {};
}

} // namespace DesktopServices

#include "inhibitors.h"

#include "busquery.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>

namespace Inhibitors {

namespace {

// GNOME's flag for an inhibitor of the session's idleness.
constexpr uint GnomeIdle = 8;
// KDE's policy for a program that changes the screen's settings (dims it,
// turns it off).
constexpr uint KdeScreenSettings = 4;
// A session rarely holds more than a few; a service that lists thousands is
// not read to the end.
constexpr int LongestList = 64;

Objection screenKeptOn(const QString &who, const QString &why)
{
    const QString name = shownName(who);
    const QString reason = shownName(why);
    QString line;
    if (!name.isEmpty() && !reason.isEmpty())
        line = QCoreApplication::translate("Condition", "Not now: %1 keeps the screen on (%2).")
                   .arg(name, reason);
    else if (!name.isEmpty())
        line = QCoreApplication::translate("Condition", "Not now: %1 keeps the screen on.")
                   .arg(name);
    else if (!reason.isEmpty())
        line = QCoreApplication::translate("Condition",
                                           "Not now: a program keeps the screen on (%1).")
                   .arg(reason);
    else
        line = QCoreApplication::translate("Condition", "Not now: a program keeps the screen on.");
    return busy(line);
}

// An array of structures of strings and numbers, as the signature says; an
// answer of another shape is read as nothing.
bool isListOf(const QVariant &answer, const char *signature)
{
    return answer.canConvert<QDBusArgument>()
        && answer.value<QDBusArgument>().currentSignature() == QLatin1String(signature);
}

// Whether the desktop's session service (whose interface is named as the
// service) says a hold of this kind is on.
bool isHeld(const QString &service, const QString &path, const QString &method, uint kind,
            int timeoutMs)
{
    const QVariant held = BusQuery::call(QDBusConnection::sessionBus(), service, path, service,
                                         method, timeoutMs, { QVariant::fromValue(kind) });
    return held.typeId() == QMetaType::Bool && held.toBool();
}

QString gnomeInhibitorText(const QDBusObjectPath &inhibitor, const char *method, int timeoutMs)
{
    return BusQuery::call(QDBusConnection::sessionBus(), QStringLiteral("org.gnome.SessionManager"),
                          inhibitor.path(), QStringLiteral("org.gnome.SessionManager.Inhibitor"),
                          QString::fromLatin1(method), timeoutMs)
        .toString();
}

} // namespace

Objection logind(int timeoutMs)
{
    const QVariant answer = BusQuery::call(
        QDBusConnection::systemBus(), QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("ListInhibitors"), timeoutMs);
    if (!isListOf(answer, "a(ssssuu)"))
        return {};
    const QDBusArgument list = answer.value<QDBusArgument>();
    list.beginArray();
    for (int i = 0; i < LongestList && !list.atEnd(); ++i) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        // "what" lists the kinds it holds: "idle", or "sleep:idle".
        if (mode == QLatin1String("block") && what.split(u':').contains(QLatin1String("idle")))
            return screenKeptOn(who, why);
    }
    return {};
}

Objection gnome(int timeoutMs)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.gnome.SessionManager");
    const QString path = QStringLiteral("/org/gnome/SessionManager");
    if (!isHeld(service, path, QStringLiteral("IsInhibited"), GnomeIdle, timeoutMs))
        return {};
    // Who: the first inhibitor of idleness, by the name of its application.
    const QVariant answer
        = BusQuery::call(bus, service, path, service, QStringLiteral("GetInhibitors"), timeoutMs);
    QList<QDBusObjectPath> inhibitors;
    if (isListOf(answer, "ao")) {
        const QDBusArgument list = answer.value<QDBusArgument>();
        list.beginArray();
        for (int i = 0; i < LongestList && !list.atEnd(); ++i) {
            QDBusObjectPath inhibitor;
            list >> inhibitor;
            inhibitors.append(inhibitor);
        }
    } else if (answer.canConvert<QList<QDBusObjectPath>>()) {
        inhibitors = answer.value<QList<QDBusObjectPath>>().mid(0, LongestList);
    }
    for (const QDBusObjectPath &inhibitor : inhibitors) {
        const QVariant flags = BusQuery::call(bus, service, inhibitor.path(),
                                              QStringLiteral("org.gnome.SessionManager.Inhibitor"),
                                              QStringLiteral("GetFlags"), timeoutMs);
        if (flags.typeId() == QMetaType::UInt && (flags.toUInt() & GnomeIdle))
            return screenKeptOn(gnomeInhibitorText(inhibitor, "GetAppId", timeoutMs),
                                gnomeInhibitorText(inhibitor, "GetReason", timeoutMs));
    }
    return screenKeptOn({}, {});
}

Objection kde(int timeoutMs)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent");
    const QString path = QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent");
    if (!isHeld(service, path, QStringLiteral("HasInhibition"), KdeScreenSettings, timeoutMs))
        return {};
    // Who: the list does not say which policy each holds; where only one
    // program holds any, it is that one.
    const QVariant answer
        = BusQuery::call(bus, service, path, service, QStringLiteral("ListInhibitions"), timeoutMs);
    if (!isListOf(answer, "a(ss)"))
        return screenKeptOn({}, {});
    const QDBusArgument list = answer.value<QDBusArgument>();
    QList<std::pair<QString, QString>> holders;
    list.beginArray();
    for (int i = 0; i < LongestList && !list.atEnd(); ++i) {
        QString who, why;
        list.beginStructure();
        list >> who >> why;
        list.endStructure();
        holders.append({ who, why });
    }
    if (holders.size() == 1)
        return screenKeptOn(holders.constFirst().first, holders.constFirst().second);
    return screenKeptOn({}, {});
}

} // namespace Inhibitors

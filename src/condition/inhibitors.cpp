#include "inhibitors.h"

#include "busquery.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>

#include <unistd.h>

#include <algorithm>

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
    return busy(line, name);
}

// Before the holder is known: the answer if naming it takes too long.
Objection screenKeptOnByAProgram()
{
    return screenKeptOn({}, {});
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

Objection logind(int timeoutMs, Voice &voice)
{
    const QVariant answer = BusQuery::call(
        QDBusConnection::systemBus(), QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("ListInhibitors"), timeoutMs);
    if (!isListOf(answer, "a(ssssuu)"))
        return {};
    const QDBusArgument list = answer.value<QDBusArgument>();
    // logind lists every user's: another's film, in a session switched
    // away from, does not keep this user busy.
    const uint user = ::getuid();
    int othersPassedOver = 0;
    Objection found;
    list.beginArray();
    for (int i = 0; i < LongestList && !list.atEnd() && !found; ++i) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        // "what" lists the kinds it holds: "idle", or "sleep:idle".
        if (mode != QLatin1String("block") || !what.split(u':').contains(QLatin1String("idle")))
            continue;
        if (uid != user)
            ++othersPassedOver;
        else if (!isIgnored(who))
            found = screenKeptOn(who, why);
    }
    if (othersPassedOver > 0)
        //: In the explanation of the logind inhibitors' answer.
        voice.remark(QCoreApplication::translate("Condition",
                                                 "idle inhibitors of other users passed over: %n",
                                                 nullptr, othersPassedOver));
    return found;
}

Objection gnome(int timeoutMs, Voice &voice)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.gnome.SessionManager");
    const QString path = QStringLiteral("/org/gnome/SessionManager");
    if (!isHeld(service, path, QStringLiteral("IsInhibited"), GnomeIdle, timeoutMs))
        return {};
    voice.provisionally(screenKeptOnByAProgram());
    // Who: the first inhibitor of idleness, by the name of its application,
    // asked with whatever time is left: the hold is known already.
    const QVariant answer = BusQuery::call(bus, service, path, service,
                                           QStringLiteral("GetInhibitors"), voice.msLeft());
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
    int holders = 0;
    int ignored = 0;
    for (const QDBusObjectPath &inhibitor : inhibitors) {
        const QVariant flags = BusQuery::call(bus, service, inhibitor.path(),
                                              QStringLiteral("org.gnome.SessionManager.Inhibitor"),
                                              QStringLiteral("GetFlags"), voice.msLeft());
        if (flags.typeId() != QMetaType::UInt || !(flags.toUInt() & GnomeIdle))
            continue;
        ++holders;
        const QString application = gnomeInhibitorText(inhibitor, "GetAppId", voice.msLeft());
        if (!isIgnored(application))
            return screenKeptOn(application,
                                gnomeInhibitorText(inhibitor, "GetReason", voice.msLeft()));
        ++ignored;
    }
    // Every holder the user named as no reason: none.
    if (ignored > 0 && ignored == holders)
        return {};
    return screenKeptOnByAProgram();
}

Objection kde(int timeoutMs, Voice &voice)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent");
    const QString path = QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent");
    if (!isHeld(service, path, QStringLiteral("HasInhibition"), KdeScreenSettings, timeoutMs))
        return {};
    voice.provisionally(screenKeptOnByAProgram());
    // Who: the list does not say which policy each holds; where only one
    // program holds any, it is that one. Asked with the time left.
    const QVariant answer = BusQuery::call(bus, service, path, service,
                                           QStringLiteral("ListInhibitions"), voice.msLeft());
    if (!isListOf(answer, "a(ss)"))
        return screenKeptOnByAProgram();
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
    // Where every holder is one the user named as no reason, the hold is
    // theirs.
    if (!holders.isEmpty() && std::all_of(holders.cbegin(), holders.cend(), [](const auto &holder) {
            return isIgnored(holder.first);
        }))
        return {};
    if (holders.size() == 1)
        return screenKeptOn(holders.constFirst().first, holders.constFirst().second);
    return screenKeptOnByAProgram();
}

} // namespace Inhibitors

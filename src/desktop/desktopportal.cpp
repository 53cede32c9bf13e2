/*
 * Reads one namespace of the desktop portal's settings over the session bus, and passes on later
 * changes to it. readAll blocks for a snapshot, while watch subscribes a listener to the portal's
 * change signal and to changes of the owner of its bus name. The two share no state: watch
 * delivers no starting values, so a caller that wants to stay current needs both, and reads again
 * when told of a restart.
 */
#include "desktopportal.h"

#include "sessionbus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// A QObject with slots, since QDBusConnection::connect takes the receiving slot by its signature
// string; the slots hand over to the plain callbacks.
class PortalListener : public QObject
{
    Q_OBJECT

public:
    PortalListener(QObject *context, QString nameSpace,
                   std::function<void(const QString &, const QVariant &)> changed,
                   std::function<void()> restarted)
        : QObject(context)
        , nameSpace_(std::move(nameSpace))
        , changed_(std::move(changed))
        , restarted_(std::move(restarted))
    { }

public slots:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
    {
        // The subscription is not narrowed to one namespace, so signals for the others arrive too
        // and are dropped here.
        if (nameSpace == nameSpace_)
            changed_(key, value.variant());
    }
    void ownerChanged() { restarted_(); }

private:
    QString nameSpace_;
    std::function<void(const QString &, const QVariant &)> changed_;
    std::function<void()> restarted_;
};

} // namespace

namespace DesktopPortal {

std::optional<QVariantMap> readAll(const QString &nameSpace, int timeoutMs)
{
    // A bus is looked for only where the session says it has one: libdbus
    // would otherwise launch one for the whole X session.
    if (!sessionBusKnown())
        return std::nullopt;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage question = QDBusMessage::createMethodCall(
        PortalService, PortalPath, SettingsInterface, QStringLiteral("ReadAll"));
    question << QStringList{ nameSpace };
    // Where no portal runs, the bus says so at once.
    question.setAutoStartService(false);
    const QDBusMessage answer = bus.call(question, QDBus::Block, timeoutMs);
    // Checked before unpacking, because the code below reads exactly this shape: a map from
    // namespace to a map of keys and values. An error reply, which is also how a timeout shows,
    // ends here too.
    if (answer.type() != QDBusMessage::ReplyMessage
        || answer.signature() != QLatin1String("a{sa{sv}}"))
        return std::nullopt;
    QVariantMap values;
    const QDBusArgument all = answer.arguments().value(0).value<QDBusArgument>();
    all.beginMap();
    while (!all.atEnd()) {
        QString name;
        QVariantMap namespaceValues;
        all.beginMapEntry();
        all >> name >> namespaceValues;
        all.endMapEntry();
        // Only the entry of exactly this name counts. An answer without it gives an empty map,
        // which tells the caller that the portal did answer, unlike nullopt.
        if (name == nameSpace)
            values.insert(namespaceValues);
    }
    all.endMap();
    return values;
}

void watch(QObject *context, const QString &nameSpace,
           std::function<void(const QString &key, const QVariant &value)> changed,
           std::function<void()> restarted)
{
    if (!sessionBusKnown())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The slot's argument type must be known before the first signal comes,
    // whether or not the portal was asked anything yet.
    qRegisterMetaType<QDBusVariant>();
    // Owned by context, and itself the owner of the service watcher below, so deleting context
    // ends both subscriptions and no callback comes after it.
    auto *listener
        = new PortalListener(context, nameSpace, std::move(changed), std::move(restarted));
    bus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"),
                listener, SLOT(settingChanged(QString, QString, QDBusVariant)));
    auto *owner = new QDBusServiceWatcher(PortalService, bus,
                                          QDBusServiceWatcher::WatchForOwnerChange, listener);
    QObject::connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, listener,
                     &PortalListener::ownerChanged);
}

} // namespace DesktopPortal

#include "desktopportal.moc"

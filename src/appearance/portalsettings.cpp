#include "preferencesources.h"
#include "sessionbus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
// The windows wait for this at start; a portal that is running answers in
// a few milliseconds.
constexpr int AnswerMs = 300;

// The number a value holds, however the portal wrapped it; nothing for a
// value of another kind.
std::optional<uint> numberOf(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    switch (value.metaType().id()) {
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        bool isNumber = false;
        const qlonglong number = value.toLongLong(&isNumber);
        if (isNumber && number >= 0 && number <= 0xffffffffLL)
            return uint(number);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QDBusMessage askBounded(const QDBusMessage &question)
{
    return QDBusConnection::sessionBus().call(question, QDBus::Block, AnswerMs);
}

bool portalIsRunning()
{
    // Asked of the bus itself, so that no portal is started for Pausa alone.
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    question << PortalService;
    const QDBusMessage answer = askBounded(question);
    return answer.type() == QDBusMessage::ReplyMessage && answer.arguments().value(0).toBool();
}

class PortalListener : public QObject
{
    Q_OBJECT

public:
    PortalListener(QObject *context, std::function<void(const QString &, const QVariant &)> changed)
        : QObject(context)
        , changed_(std::move(changed))
    { }

public slots:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
    {
        if (nameSpace == AppearanceNamespace)
            changed_(key, value.variant());
    }

private:
    std::function<void(const QString &, const QVariant &)> changed_;
};

} // namespace

namespace PortalSettings {

void take(AppearanceWishes &wishes, const QString &key, const QVariant &value)
{
    const std::optional<uint> number = numberOf(value);
    if (!number)
        return;
    // The portal's values: color-scheme 0 none, 1 dark, 2 light; contrast
    // 0 none, 1 higher; reduced-motion 0 none, 1 reduce. A value of a newer
    // portal that Pausa does not know reads as no preference.
    if (key == QLatin1String("color-scheme"))
        wishes.colorScheme = *number == 1 ? ColorScheme::Dark
            : *number == 2                ? ColorScheme::Light
                                          : ColorScheme::NoPreference;
    else if (key == QLatin1String("contrast"))
        wishes.higherContrast = *number == 1;
    else if (key == QLatin1String("reduced-motion"))
        wishes.reducedMotion = *number == 1;
}

AppearanceWishes read()
{
    AppearanceWishes wishes;
    if (!sessionBusKnown() || !QDBusConnection::sessionBus().isConnected() || !portalIsRunning())
        return wishes;
    QDBusMessage question = QDBusMessage::createMethodCall(
        PortalService, PortalPath, SettingsInterface, QStringLiteral("ReadAll"));
    question << QStringList{ AppearanceNamespace };
    const QDBusMessage answer = askBounded(question);
    if (answer.type() != QDBusMessage::ReplyMessage
        || answer.signature() != QLatin1String("a{sa{sv}}"))
        return wishes;
    // Only the keys the portal gives are its answer: an older portal knows
    // color-scheme alone, and the others are asked of the desktop.
    const QDBusArgument all = answer.arguments().value(0).value<QDBusArgument>();
    all.beginMap();
    while (!all.atEnd()) {
        QString nameSpace;
        QVariantMap values;
        all.beginMapEntry();
        all >> nameSpace >> values;
        all.endMapEntry();
        if (nameSpace != AppearanceNamespace)
            continue;
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            take(wishes, value.key(), value.value());
    }
    all.endMap();
    return wishes;
}

void watch(QObject *context, std::function<void(const QString &key, const QVariant &value)> changed)
{
    if (!sessionBusKnown())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The slot's argument type must be known before the first signal comes,
    // whether or not the portal was asked anything yet.
    qRegisterMetaType<QDBusVariant>();
    auto *listener = new PortalListener(context, std::move(changed));
    bus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"),
                listener, SLOT(settingChanged(QString, QString, QDBusVariant)));
}

} // namespace PortalSettings

#include "portalsettings.moc"

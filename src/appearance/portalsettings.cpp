#include "desktopportal.h"
#include "preferencesources.h"

#include <QDBusVariant>

namespace {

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
    // Only the keys the portal gives are its answer: an older portal knows
    // color-scheme alone, and the others are asked of the desktop.
    AppearanceWishes wishes;
    const std::optional<QVariantMap> values = DesktopPortal::readAll(AppearanceNamespace, AnswerMs);
    if (values)
        for (auto value = values->cbegin(); value != values->cend(); ++value)
            take(wishes, value.key(), value.value());
    return wishes;
}

void watch(QObject *context, std::function<void(const QString &key, const QVariant &value)> changed,
           std::function<void()> restarted)
{
    DesktopPortal::watch(context, AppearanceNamespace, std::move(changed), std::move(restarted));
}

} // namespace PortalSettings

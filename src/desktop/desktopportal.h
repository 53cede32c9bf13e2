#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QObject;

// The XDG desktop portal's settings (org.freedesktop.portal.Settings).
namespace DesktopPortal {

// The values of one namespace, asked in one call that waits at most
// timeoutMs and starts nothing: no bus where the session names none, no
// portal where none runs. Nothing where no answer of the right shape came.
std::optional<QVariantMap> readAll(const QString &nameSpace, int timeoutMs);

// For as long as context lives: changed with each value of the namespace
// the portal says has changed; restarted when the portal goes or comes
// back (its name changes owner), after which what was read is stale.
void watch(QObject *context, const QString &nameSpace,
           std::function<void(const QString &key, const QVariant &value)> changed,
           std::function<void()> restarted);

} // namespace DesktopPortal

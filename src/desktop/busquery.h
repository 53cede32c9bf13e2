#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariant>

// Bounded questions on a D-Bus: each waits at most the given time and never
// starts a service that is not running. An invalid QVariant means no answer:
// the bus, the service or the member is missing, or it did not answer in time.
namespace BusQuery {

QVariant property(const QDBusConnection &bus, const QString &service, const QString &path,
                  const QString &interface, const QString &name, int timeoutMs);
QVariant call(const QDBusConnection &bus, const QString &service, const QString &path,
              const QString &interface, const QString &method, int timeoutMs,
              const QVariantList &arguments = {});

} // namespace BusQuery

/*
 * Sends one blocking method call on a D-Bus and returns the first argument of the reply, with a
 * property read as a call to the standard Get method.
 */
#include "busquery.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace BusQuery {

namespace {

// The message is a copy of the caller's, so the flag set below stays in here.
QVariant firstArgument(const QDBusConnection &bus, QDBusMessage message, int timeoutMs)
{
    if (!bus.isConnected())
        return {};
    // Asking must not start a notification daemon or a screen saver the
    // session does not run.
    message.setAutoStartService(false);
    const QDBusMessage reply = bus.call(message, QDBus::Block, timeoutMs);
    // An error or a timeout comes back as an error message, not a reply. A method that returns
    // nothing looks the same to the caller as no answer.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

} // namespace

QVariant property(const QDBusConnection &bus, const QString &service, const QString &path,
                  const QString &interface, const QString &name, int timeoutMs)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << name;
    const QVariant value = firstArgument(bus, get, timeoutMs);
    // Get wraps the value in a D-Bus variant, taken off here. The invalid QVariant of a failed
    // call does not convert, and stays invalid.
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : QVariant();
}

QVariant call(const QDBusConnection &bus, const QString &service, const QString &path,
              const QString &interface, const QString &method, int timeoutMs,
              const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return firstArgument(bus, message, timeoutMs);
}

} // namespace BusQuery

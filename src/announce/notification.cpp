/*
 * Talks to the notification server over the session bus in two asynchronous steps: show() asks for
 * its capabilities, and notify() sends the notification once actions are known to be supported.
 * The reply to the second step brings the id that close() and both bus slots depend on. open_ is
 * true from that reply until the notification is closed from either side, and pendingNotify_ marks
 * the time in between.
 */
#include "notification.h"

#include "sessionbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The desktop entry and icon name the notification is shown with.
const QString AppId = QStringLiteral("org.pausa.Pausa");
// A uchar, so that the urgency hint travels as a D-Bus byte, the type the server expects.
constexpr uchar NormalUrgency = 1;

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

} // namespace

Notification::Notification(QObject *parent)
    : QObject(parent)
{ }

Notification::~Notification()
{
    close();
}

void Notification::show(const QString &summary, const QString &body, const QStringList &actions,
                        int expireMs, int waitMs)
{
    // The order matters: sessionBus() is not touched where sessionBusKnown() says no.
    if (!sessionBusKnown() || !QDBusConnection::sessionBus().isConnected()) {
        // Queued, so that the caller hears of it after show() has returned, as with a reply from
        // the bus.
        QMetaObject::invokeMethod(this, &Notification::unavailable, Qt::QueuedConnection);
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call(QStringLiteral("GetCapabilities")), waitMs),
        this);
    // The texts are captured by copy, because the references passed to show() may be gone when the
    // reply comes.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [=, this](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<QStringList> reply = *finished;
                // A missing service and a timeout both arrive here as errors.
                if (reply.isError() || !reply.value().contains(QLatin1String("actions")))
                    emit unavailable();
                else
                    notify(summary, body, actions, expireMs, std::max(waitMs, expireMs));
            });
}

void Notification::notify(const QString &summary, const QString &body, const QStringList &actions,
                          int expireMs, int waitMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Subscribed before Notify is sent, so that no signal following its reply is missed.
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(onClosed(uint, uint)));
    QDBusMessage message = call(QStringLiteral("Notify"));
    const QVariantMap hints{ { QStringLiteral("urgency"), QVariant::fromValue(NormalUrgency) },
                             { QStringLiteral("desktop-entry"), AppId } };
    // The id 0 replaces no earlier notification. It must be a uint, since D-Bus checks argument
    // types.
    message << QStringLiteral("Pausa") << uint(0) << AppId << summary << body << actions << hints
            << expireMs;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, waitMs), this);
    pendingNotify_ = watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                pendingNotify_ = nullptr;
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    emit unavailable();
                    return;
                }
                id_ = reply.value();
                open_ = true;
                emit shown();
            });
}

void Notification::close()
{
    // Shown after the notice had ended, it would offer choices that no
    // longer do anything: its id is waited for, at most a second.
    if (pendingNotify_) {
        // Cleared before the loop runs, so that a close() called from within it does not wait a
        // second time.
        QDBusPendingCallWatcher *pending = std::exchange(pendingNotify_, nullptr);
        // Keeps shown() and unavailable() from being emitted during the close; the handler's
        // deleteLater() goes with it, hence the one below.
        disconnect(pending, nullptr, this, nullptr);
        QEventLoop loop;
        connect(pending, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        if (!pending->isFinished())
            loop.exec();
        const QDBusPendingReply<uint> reply = *pending;
        pending->deleteLater();
        // Without a reply there is no id to close by.
        if (!pending->isFinished() || reply.isError())
            return;
        id_ = reply.value();
        open_ = true;
    }
    // Makes a repeated close(), such as the destructor's, do nothing, and keeps the server's
    // answering signal from being emitted as closed().
    if (!std::exchange(open_, false))
        return;
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << id_;
    // Sent, not waited for: the server removes it from its list.
    QDBusConnection::sessionBus().call(message, QDBus::NoBlock);
}

void Notification::onActionInvoked(uint id, const QString &action)
{
    // The server's signals can concern other programs' notifications too, so the id has to match.
    if (open_ && id == id_)
        emit actionInvoked(action);
}

void Notification::onClosed(uint id, uint)
{
    if (open_ && id == id_) {
        // Cleared before the signal, so that a slot calling close() sends nothing to the server.
        open_ = false;
        emit closed();
    }
}

/*
 * Answers every request with one fixed problem text, for a system without Unix sockets: askNow
 * returns it at once, while Request delivers it through the event loop, so callers see the same
 * order of events as with a real socket.
 */
#include "compositoripc.h"

#include <QCoreApplication>

namespace CompositorIpc {

Answer askNow(const QString &, quint32, const QByteArray &, int)
{
    return { {},
             QCoreApplication::translate("CompositorSocket", "no Unix sockets on this system") };
}

// sway and i3 run only where there are Unix sockets.
Request::Request(const QString &, quint32 type, const QByteArray &,
                 std::function<void(const Answer &)> done, int)
    : type_(type)
    , wanted_(0)
    , done_(std::move(done))
{
    // Queued because done must not run inside the constructor; with this as the context object,
    // the call is dropped if the request is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            finish({ {},
                     QCoreApplication::translate("CompositorSocket",
                                                 "no Unix sockets on this system") });
        },
        Qt::QueuedConnection);
}

Request::~Request() = default;

void Request::readAnswer() { }

void Request::finish(const Answer &answer)
{
    if (!done_)
        return;
    const auto done = std::move(done_);
    done_ = nullptr;
    done(answer);
}

} // namespace CompositorIpc

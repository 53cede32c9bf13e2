/*
 * Carries out one exchange with the compositor over a Unix socket without blocking the event loop.
 * The constructor connects, sends the whole message and then watches the socket; readAnswer
 * gathers the header and payload over as many wake-ups as they need. Success, failure and timeout
 * all end in finish, which hands over one Answer at most.
 */
#include "compositoripc.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace CompositorIpc {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A connected Unix socket that does not block, or -1 and why not.
int connectedSocket(const QString &socketPath, QString *problem)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The path needs room for a closing zero, which the zeroed address supplies: where sun_path
    // has 108 bytes, 107 fit and 108 are refused.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) {
        *problem = QCoreApplication::translate("CompositorSocket", "no socket may be named %1")
                       .arg(socketPath);
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        *problem
            = QCoreApplication::translate("CompositorSocket", "no socket: %1").arg(systemError());
        return -1;
    }
    // A Unix socket connects at once or not at all (EAGAIN: a compositor
    // that takes no more connections); it is never waited for.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        *problem = QCoreApplication::translate("CompositorSocket", "no connection to %1: %2")
                       .arg(socketPath, systemError());
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

Request::Request(const QString &socketPath, quint32 type, const QByteArray &payload,
                 std::function<void(const Answer &)> done, int waitMilliseconds)
    : type_(type)
    , wanted_(HeaderBytes)
    , done_(std::move(done))
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this, waitMilliseconds] {
        finish({ {},
                 QCoreApplication::translate("CompositorSocket", "no answer within %1 ms")
                     .arg(waitMilliseconds) });
    });
    // Started before connecting and not restarted when part of an answer arrives, so the limit
    // covers the whole exchange.
    deadline_.start(waitMilliseconds);

    QString problem;
    fd_ = connectedSocket(socketPath, &problem);
    if (fd_ >= 0) {
        // A message of the program's fits in an empty socket's buffer.
        const QByteArray sent = message(type, payload);
        // MSG_NOSIGNAL turns a closed peer into an ordinary error; otherwise SIGPIPE could end the
        // program.
        const ssize_t wrote = ::send(fd_, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL);
        if (wrote != sent.size())
            problem = QCoreApplication::translate("CompositorSocket",
                                                  "the message could not be sent: %1")
                          .arg(wrote < 0 ? systemError()
                                         : QCoreApplication::translate("CompositorSocket",
                                                                       "sent in part"));
    }
    if (!problem.isEmpty()) {
        // Reported from the event loop, so the callback never runs inside the constructor, before
        // the caller has the request. Destroying the request first drops the queued call.
        QMetaObject::invokeMethod(
            this,
            [this, problem] {
                finish({ {}, problem });
            },
            Qt::QueuedConnection);
        return;
    }
    auto *notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &Request::readAnswer);
    watcher_ = notifier;
}

Request::~Request()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void Request::readAnswer()
{
    // wanted_ is first the header's size, then header plus payload: 14, then 34 for a payload of
    // 20 bytes. No read goes past it, so the header is complete exactly when its size is reached.
    while (answer_.size() < wanted_) {
        char chunk[65536];
        const ssize_t got
            = ::recv(fd_, chunk, size_t(qMin<qint64>(sizeof chunk, wanted_ - answer_.size())), 0);
        // At least one byte is asked for, so zero means the other end closed.
        if (got == 0)
            return finish(
                { {},
                  QCoreApplication::translate(
                      "CompositorSocket", "the compositor closed the socket without an answer") });
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN)
                return; // the rest comes later
            return finish({ {},
                            QCoreApplication::translate("CompositorSocket",
                                                        "the answer could not be read: %1")
                                .arg(systemError()) });
        }
        answer_.append(chunk, got);
        if (wanted_ == HeaderBytes && answer_.size() == HeaderBytes) {
            if (const QString problem = headerProblem(answer_, type_); !problem.isEmpty())
                return finish({ {}, problem });
            wanted_ += numberAt(answer_, MagicBytes);
        }
    }
    finish({ answer_.mid(HeaderBytes), {} });
}

void Request::finish(const Answer &answer)
{
    // An empty done_ marks a finished request, so a late timeout or queued problem does nothing.
    if (!done_)
        return;
    deadline_.stop();
    delete watcher_;
    watcher_ = nullptr;
    // Moved to a local, so the callback outlives the member if it deletes this request.
    const auto done = std::move(done_);
    done_ = nullptr;
    done(answer); // last: it may delete this request
}

} // namespace CompositorIpc

/*
 * Sends one message over a non-blocking Unix socket and gathers the answer: first the header, then
 * as many payload bytes as it announces. askNow and Request share the helpers for connecting,
 * sending and reading, and differ in how they wait: askNow loops on poll until a deadline, while
 * Request returns to the event loop and is called back by a socket notifier or a timer. The bytes
 * so far and the count wanted belong to the caller, and carry the progress from one read to the
 * next.
 */
#include "compositoripc.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace CompositorIpc {

namespace {

// Depends on errno, which a later system call may overwrite, so callers take the text before they
// close the descriptor.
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
    // The path must leave room for the ending zero, which the zeroed structure supplies: with
    // Linux's array of 108 bytes, 107 is the longest path taken.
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

// The message sent whole on a connected socket, or why not.
QString sendMessage(int fd, quint32 type, const QByteArray &payload)
{
    // A message of the program's fits in an empty socket's buffer.
    const QByteArray sent = message(type, payload);
    // Without MSG_NOSIGNAL, writing to a socket whose other end has closed would raise SIGPIPE and
    // by default end the program; with it, send returns -1 and the caller gets a problem text.
    const ssize_t wrote = ::send(fd, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL);
    if (wrote == sent.size())
        return {};
    return QCoreApplication::translate("CompositorSocket", "the message could not be sent: %1")
        .arg(wrote < 0 ? systemError()
                       : QCoreApplication::translate("CompositorSocket", "sent in part"));
}

// Reads what the socket holds of the answer: the answer, once it is whole
// or has gone wrong; none while more is to come.
std::optional<Answer> readAvailable(int fd, quint32 type, QByteArray &answer, qint64 &wanted)
{
    // Each recv asks for no more than is still wanted, so the size stops at exactly 14 once the
    // header is whole, and no payload is read before its length is known.
    while (answer.size() < wanted) {
        char chunk[65536];
        const ssize_t got
            = ::recv(fd, chunk, size_t(qMin<qint64>(sizeof chunk, wanted - answer.size())), 0);
        if (got == 0)
            return Answer{ {},
                           QCoreApplication::translate(
                               "CompositorSocket",
                               "the compositor closed the socket without an answer") };
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN)
                return std::nullopt; // the rest comes later
            return Answer{ {},
                           QCoreApplication::translate("CompositorSocket",
                                                       "the answer could not be read: %1")
                               .arg(systemError()) };
        }
        answer.append(chunk, got);
        if (wanted == HeaderBytes && answer.size() == HeaderBytes) {
            if (const QString problem = headerProblem(answer, type); !problem.isEmpty())
                return Answer{ {}, problem };
            // A header announcing 300 bytes raises wanted from 14 to 314 and the loop goes on; one
            // announcing 0 leaves it at 14, and the loop ends with an empty payload.
            wanted += numberAt(answer, MagicBytes);
        }
    }
    return Answer{ answer.mid(HeaderBytes), {} };
}

QString noAnswerWithin(int waitMilliseconds)
{
    return QCoreApplication::translate("CompositorSocket", "no answer within %1 ms")
        .arg(waitMilliseconds);
}

} // namespace

Answer askNow(const QString &socketPath, quint32 type, const QByteArray &payload,
              int waitMilliseconds)
{
    // One point in time for the whole exchange, so an answer that comes in small pieces cannot
    // stretch the wait. The steady clock does not jump when the system time is set.
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    QString problem;
    const int fd = connectedSocket(socketPath, &problem);
    if (fd < 0)
        return { {}, problem };
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    if (problem = sendMessage(fd, type, payload); !problem.isEmpty())
        return { {}, problem };
    QByteArray answer;
    qint64 wanted = HeaderBytes;
    for (;;) {
        // Read before the time is checked: after poll times out or is interrupted, the loop comes
        // round here once more, so bytes that came at the last moment still count.
        if (std::optional<Answer> whole = readAvailable(fd, type, answer, wanted))
            return *whole;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return { {}, noAnswerWithin(waitMilliseconds) };
        pollfd readable = { fd, POLLIN, 0 };
        if (::poll(&readable, 1, int(left.count())) < 0 && errno != EINTR)
            return { {}, systemError() };
    }
}

Request::Request(const QString &socketPath, quint32 type, const QByteArray &payload,
                 std::function<void(const Answer &)> done, int waitMilliseconds)
    : type_(type)
    , wanted_(HeaderBytes)
    , done_(std::move(done))
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this, waitMilliseconds] {
        finish({ {}, noAnswerWithin(waitMilliseconds) });
    });
    deadline_.start(waitMilliseconds);

    QString problem;
    fd_ = connectedSocket(socketPath, &problem);
    if (fd_ >= 0)
        problem = sendMessage(fd_, type, payload);
    // A failure to connect or send is reported later, from the event loop, as done must not run in
    // the constructor. No notifier is made then, and watcher_ stays null.
    if (!problem.isEmpty()) {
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

// Deleting a request that is still waiting drops its answer: done is not called.
Request::~Request()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void Request::readAnswer()
{
    if (std::optional<Answer> answer = readAvailable(fd_, type_, answer_, wanted_))
        finish(*answer);
}

void Request::finish(const Answer &answer)
{
    // The first outcome, be it answer, error or timeout, empties done_; a later one finds nothing
    // to call and is ignored.
    if (!done_)
        return;
    deadline_.stop();
    delete watcher_;
    watcher_ = nullptr;
    // Moved to a local because done may delete this request, and the function object must outlive
    // its own call.
    const auto done = std::move(done_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; the
    // check at the top relies on it.
    done_ = nullptr;
    done(answer); // last: it may delete this request
}

} // namespace CompositorIpc

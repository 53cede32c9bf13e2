#include "display.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace Display {

namespace {

bool waylandAnswers(const QString &display)
{
    // A relative name lives in the runtime folder, as libwayland places it.
    const QString path = QDir::isAbsolutePath(display)
        ? display
        : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + display;
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // A name that exactly fills sun_path is refused too: with 108 bytes there, 107 is the longest
    // that fits, as the zeroed last byte ends the string.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return true; // not known to be missing
    const bool answers
        = ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

bool x11Answers()
{
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    // xcb_connect() returns a connection object even when it fails, so the error check tells the
    // outcome and the disconnect is due either way.
    const bool answers = !xcb_connection_has_error(x);
    xcb_disconnect(x);
    return answers;
}

} // namespace

Objection missing()
{
    // Either will do: Pausa shows its windows on whichever answers, and a
    // Wayland display named by an earlier session may be gone while this
    // session's X display answers.
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const bool shown = (!wayland.isEmpty() && waylandAnswers(wayland))
        || (!qEnvironmentVariableIsEmpty("DISPLAY") && x11Answers());
    if (shown)
        return std::nullopt;
    return Reason{ Reason::NoDisplay,
                   QCoreApplication::translate(
                       "Condition", "Not now: there is no display to show a break on.") };
}

} // namespace Display

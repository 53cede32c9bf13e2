/*
 * Asks the X server whether the active window is in the full-screen state, and how long there has
 * been no input. Each question first checks the session's type, then opens a connection of its
 * own, and waits for each reply before it sends the next request. The connection and the replies
 * are released by smart pointers on every return. A connection, reply or extension that is missing
 * gives no objection.
 */
#include "x11session.h"

#include "sessiontype.h"

#include <QCoreApplication>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace X11Session {

namespace {

struct Connection
{
    xcb_connection_t *x = nullptr;
    xcb_window_t root = XCB_NONE;
};

// The display of $DISPLAY, or none.
std::shared_ptr<Connection> connect()
{
    int screenNumber = 0;
    xcb_connection_t *x = xcb_connect(nullptr, &screenNumber);
    // xcb_connect does not return null: a failure is a connection in an error state, which must
    // still be disconnected to free it.
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return {};
    }
    // From here on the deleter closes the connection, also on the return without a matching
    // screen.
    auto connection = std::shared_ptr<Connection>(new Connection{ x }, [](Connection *c) {
        xcb_disconnect(c->x);
        delete c;
    });
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    // The number comes from the display's name: ":0.1" asks for the second screen, and its root is
    // taken when i is 1.
    for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
        if (i == screenNumber) {
            connection->root = screens.data->root;
            return connection;
        }
    }
    return {};
}

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    // The 1 asks for an existing atom only, so a name nobody has interned gives XCB_NONE and is
    // not created.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_NONE);
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// The length counts units of 32 bits: 64 reads at most 256 bytes. A property the window lacks
// still gives a reply, with format 0, so callers check the format as well as the pointer.
PropertyReply property(xcb_connection_t *x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                       uint32_t longs)
{
    return PropertyReply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, longs), nullptr),
        &std::free);
}

// The application's name as its window gives it (the class of WM_CLASS),
// fit for the journal.
QString applicationOf(xcb_connection_t *x, xcb_window_t window)
{
    const PropertyReply reply = property(x, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 64);
    if (!reply || reply->format != 8)
        return QStringLiteral("?");
    const QByteArray bytes(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    // WM_CLASS is two strings, instance then class, each ended by a null: "xterm\0XTerm\0" splits
    // into three parts, and index 1 is the class. A lone string is taken as it is.
    const QList<QByteArray> names = bytes.split('\0');
    const QString name
        = shownName(QString::fromUtf8(names.size() > 1 ? names.at(1) : names.value(0)));
    return name.isEmpty() ? QStringLiteral("?") : name;
}

} // namespace

Objection activeWindowFullScreen(int timeoutMs)
{
    // In a Wayland session the X server may not be running yet, and
    // connecting would start it.
    if (!SessionType::xServerMayBeAsked(timeoutMs))
        return {};
    const std::shared_ptr<Connection> connection = connect();
    if (!connection)
        return {};
    xcb_connection_t *x = connection->x;
    const PropertyReply active
        = property(x, connection->root, atom(x, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 1);
    // One window id takes four bytes, so the read below needs at least that many.
    if (!active || active->format != 32 || xcb_get_property_value_length(active.get()) < 4)
        return {};
    const xcb_window_t window = *static_cast<xcb_window_t *>(xcb_get_property_value(active.get()));
    if (window == XCB_NONE)
        return {};
    const PropertyReply state = property(x, window, atom(x, "_NET_WM_STATE"), XCB_ATOM_ATOM, 64);
    if (!state || state->format != 32)
        return {};
    const xcb_atom_t fullScreen = atom(x, "_NET_WM_STATE_FULLSCREEN");
    const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(state.get()));
    // Each state is an atom of four bytes: a value of 12 bytes holds three.
    const int count = xcb_get_property_value_length(state.get()) / 4;
    for (int i = 0; i < count; ++i) {
        // If nobody has interned the atom, no window can carry it; without this check a zero entry
        // would match XCB_NONE.
        if (fullScreen == XCB_NONE || states[i] != fullScreen)
            continue;
        const QString application = applicationOf(x, window);
        if (isIgnored(application))
            return {};
        return busy(QCoreApplication::translate("Condition",
                                                "Not now: the active window fills the screen (%1).")
                        .arg(application),
                    // "?" names no program to keep in the history.
                    application == QLatin1String("?") ? QString() : application);
    }
    return {};
}

Objection idle(qint64 breakMs, int timeoutMs)
{
    if (!SessionType::isX11(timeoutMs))
        return {};
    const std::shared_ptr<Connection> connection = connect();
    if (!connection)
        return {};
    xcb_connection_t *x = connection->x;
    // The connection owns this reply, so it is not freed here. A request for an extension the
    // server lacks would put the connection in an error state.
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(x, &xcb_screensaver_id);
    if (!extension || !extension->present)
        return {};
    std::unique_ptr<xcb_screensaver_query_info_reply_t, decltype(&std::free)> info(
        xcb_screensaver_query_info_reply(x, xcb_screensaver_query_info(x, connection->root),
                                         nullptr),
        &std::free);
    // With a breakMs of 300000, 240000 ms without input gives no objection, while 300000 ms does
    // and is shown as 5 minutes.
    if (!info || qint64(info->ms_since_user_input) < breakMs)
        return {};
    return away(info->ms_since_user_input);
}

} // namespace X11Session

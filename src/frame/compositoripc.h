#pragma once

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// A small client of sway's IPC socket (sway-ipc(7); i3 speaks the same
// protocol). sway does not let an X11 client place its own windows: it
// answers every move or resize request by centring the window again, and it
// publishes no frame extents. So where the session is sway, the program asks
// the compositor itself to place a window, and asks it how wide the frame is.
//
// A message is a 14-byte header (the magic "i3-ipc", then the payload's
// length and the message type, both 32-bit in the machine's byte order)
// followed by a JSON payload; the answer has the same shape.
namespace CompositorIpc {

enum MessageType : quint32 {
    RunCommand = 0,
    GetTree = 4,
};

// How long one exchange may keep the event loop waiting, in all.
inline constexpr int WaitMilliseconds = 250;
// The longest answer read: a whole tree of a busy desktop is far smaller.
inline constexpr qint64 LongestAnswer = 16 * 1024 * 1024;

// The socket of the session's sway, as it names it in the environment;
// empty where the session is not sway.
QString socketPath();

QByteArray message(quint32 type, const QByteArray &payload);

// The answer's payload, or what went wrong: no connection, no answer within
// the wait, the socket closed, or an answer that is not one.
struct Answer
{
    QByteArray payload;
    QString problem; // empty when the answer came
};
Answer exchange(const QString &socketPath, quint32 type, const QByteArray &payload,
                int waitMilliseconds = WaitMilliseconds);

// The command that moves the X11 window so that its outer frame's corner
// lies at the given point of the desktop (the X screen's coordinates, which
// are sway's layout coordinates too).
QByteArray moveCommand(quint64 x11Window, QPoint frameAt);

// Why a command's answer says it failed; empty when every command in it
// succeeded.
QString commandProblem(const QByteArray &answer);

// Where the X11 window's container is in a tree as GET_TREE answers it: its
// outer frame on the desktop, and the frame around the window's own area.
struct Placement
{
    QRect outer;
    QMargins frame;
};
std::optional<Placement> placementIn(const QByteArray &tree, quint64 x11Window);

// Asks sway to move the window, then looks where it is: sway centres a
// window again when it handles an X11 request the program sent just before,
// so a caller asks again, a little later, when the move did not hold.
struct MoveOutcome
{
    QString problem; // empty when sway carried the command out
    bool refused = false; // sway answered that the command failed
    bool held = false; // the frame's corner lies where it was asked to
};
MoveOutcome moveWindow(const QString &socketPath, quint64 x11Window, QPoint frameAt);

} // namespace CompositorIpc

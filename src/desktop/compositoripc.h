#pragma once

#include <QByteArray>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// A small client of sway's IPC socket (sway-ipc(7); i3 speaks the same
// protocol). sway does not let an X11 client place its own windows: it
// answers every move or resize request by centring the window again, and it
// publishes no frame extents. So where the session is sway, the program asks
// the compositor itself to place a window, and asks it how wide the frame is.
// The break condition asks it whether the focused window fills the screen,
// which no other channel tells of a native Wayland window.
//
// A message is a 14-byte header (the magic "i3-ipc", then the payload's
// length and the message type, both 32-bit in the machine's byte order)
// followed by a JSON payload; the answer has the same shape.
namespace CompositorIpc {

enum MessageType : quint32 {
    RunCommand = 0,
    GetTree = 4,
};

// How long an answer is waited for. The program never blocks meanwhile:
// sway may hold its answer until the program's windows have answered it in
// turn (a move waits for the window to take its new place).
inline constexpr int WaitMilliseconds = 1000;
// The longest answer read: a whole tree of a busy desktop is far smaller.
inline constexpr qint64 LongestAnswer = 16 * 1024 * 1024;

inline constexpr char Magic[] = "i3-ipc";
inline constexpr qsizetype MagicBytes = 6;
inline constexpr qsizetype HeaderBytes = MagicBytes + 8;

// The socket of the session's sway, as it names it in the environment;
// empty where the session is not sway.
QString socketPath();

QByteArray message(quint32 type, const QByteArray &payload);
quint32 numberAt(const QByteArray &bytes, qsizetype at);
// Why an answer's header is not one for a message of this type; empty when
// it is.
QString headerProblem(const QByteArray &header, quint32 type);

// The answer's payload, or what went wrong: no connection, no answer within
// the wait, the socket closed, or an answer that is not one.
struct Answer
{
    QByteArray payload;
    QString problem; // empty when the answer came
};

// One message and its answer, over a Unix socket read as the answer comes
// (compositorsocket_unix.cpp): not with Qt's network module, whose libraries
// (Kerberos, proxy discovery) would slow every start. Calls done once, from
// the event loop, never from within the constructor; the request may be
// deleted then.
class Request : public QObject
{
    Q_OBJECT

public:
    Request(const QString &socketPath, quint32 type, const QByteArray &payload,
            std::function<void(const Answer &)> done, int waitMilliseconds = WaitMilliseconds);
    ~Request() override;

private:
    void readAnswer();
    void finish(const Answer &answer);

    quint32 type_;
    int fd_ = -1;
    QByteArray answer_;
    qint64 wanted_;
    std::function<void(const Answer &)> done_;
    QObject *watcher_ = nullptr;
    QTimer deadline_;
};

// One message and its answer, waited for here at most waitMilliseconds: for
// a program without an event loop.
Answer askNow(const QString &socketPath, quint32 type, const QByteArray &payload,
              int waitMilliseconds);

// The name of the focused window's application where that window fills the
// screen (itself or a container around it); none where it does not, or
// where the tree is no tree. An empty name where the window gives none.
std::optional<QString> focusedFullScreen(const QByteArray &tree);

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

} // namespace CompositorIpc

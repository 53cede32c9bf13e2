/*
 * Asks sway for its window tree and objects as busy when the focused window is full screen, unless
 * there is no socket, no usable answer or the program is ignored.
 */
#include "swaywindow.h"

#include "compositoripc.h"

#include <QCoreApplication>

namespace SwayWindow {

Objection focusedFullScreen(int timeoutMs)
{
    const QString socket = CompositorIpc::socketPath();
    if (socket.isEmpty())
        return {};
    const CompositorIpc::Answer tree
        = CompositorIpc::askNow(socket, CompositorIpc::GetTree, {}, timeoutMs);
    if (!tree.problem.isEmpty())
        return {};
    const std::optional<QString> application = CompositorIpc::focusedFullScreen(tree.payload);
    if (!application)
        return {};
    const QString name = shownName(*application);
    if (isIgnored(name))
        return {};
    // An unknown name shows as "?" in the line but is passed on empty as the program.
    return busy(QCoreApplication::translate("Condition",
                                            "Not now: the active window fills the screen (%1).")
                    .arg(name.isEmpty() ? QStringLiteral("?") : name),
                name);
}

} // namespace SwayWindow

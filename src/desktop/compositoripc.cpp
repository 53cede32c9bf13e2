#include "compositoripc.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace CompositorIpc {

namespace {

void appendNumber(QByteArray &bytes, quint32 number)
{
    bytes.append(reinterpret_cast<const char *>(&number), sizeof number);
}

QRect rectOf(const QJsonValue &value)
{
    const QJsonObject rect = value.toObject();
    return QRect(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
                 rect.value(QLatin1String("width")).toInt(),
                 rect.value(QLatin1String("height")).toInt());
}

std::optional<QJsonObject> containerOf(const QJsonObject &node, quint64 x11Window)
{
    if (node.value(QLatin1String("window")).toInteger(-1) == qint64(x11Window))
        return node;
    for (const char *children : { "nodes", "floating_nodes" })
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (auto found = containerOf(child.toObject(), x11Window))
                return found;
    return std::nullopt;
}

// The path from the root to the focused node, inclusive; empty where no
// node is focused.
bool pathToFocused(const QJsonObject &node, QList<QJsonObject> &path)
{
    path.append(node);
    if (node.value(QLatin1String("focused")).toBool())
        return true;
    for (const char *children : { "nodes", "floating_nodes" })
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (pathToFocused(child.toObject(), path))
                return true;
    path.removeLast();
    return false;
}

QString applicationOf(const QJsonObject &window)
{
    // A native Wayland window names its application by its app_id, an X11
    // one by the class of its WM_CLASS; the title is the last resort.
    for (const QString &name : { window.value(QLatin1String("app_id")).toString(),
                                 window.value(QLatin1String("window_properties"))
                                     .toObject()
                                     .value(QLatin1String("class"))
                                     .toString(),
                                 window.value(QLatin1String("name")).toString() }) {
        if (!name.isEmpty())
            return name;
    }
    return {};
}

} // namespace

QString socketPath()
{
    return qEnvironmentVariable("SWAYSOCK");
}

quint32 numberAt(const QByteArray &bytes, qsizetype at)
{
    quint32 number = 0;
    std::memcpy(&number, bytes.constData() + at, sizeof number);
    return number;
}

QString headerProblem(const QByteArray &header, quint32 type)
{
    if (!header.startsWith(QByteArray(Magic, MagicBytes))
        || numberAt(header, MagicBytes + 4) != type || numberAt(header, MagicBytes) > LongestAnswer)
        return QCoreApplication::translate(
                   "CompositorIpc",
                   "the answer is damaged: it has no header of this protocol for a "
                   "message of type %1")
            .arg(type);
    return {};
}

QByteArray message(quint32 type, const QByteArray &payload)
{
    QByteArray bytes(Magic, MagicBytes);
    appendNumber(bytes, quint32(payload.size()));
    appendNumber(bytes, type);
    return bytes + payload;
}

QByteArray moveCommand(quint64 x11Window, QPoint frameAt)
{
    // The window is picked by its X11 id alone: a title could hold any
    // character a picture's file name holds, and the command line would
    // take it as criteria or commands.
    return QStringLiteral("[id=%1] move absolute position %2 px %3 px")
        .arg(x11Window)
        .arg(frameAt.x())
        .arg(frameAt.y())
        .toLatin1();
}

QString commandProblem(const QByteArray &answer)
{
    const QJsonDocument outcomes = QJsonDocument::fromJson(answer);
    if (!outcomes.isArray() || outcomes.array().isEmpty())
        return QCoreApplication::translate("CompositorIpc", "the answer is no list of outcomes: %1")
            .arg(QString::fromUtf8(answer.left(200)));
    for (const QJsonValue outcome : outcomes.array()) {
        if (outcome.toObject().value(QLatin1String("success")).toBool())
            continue;
        const QString error = outcome.toObject().value(QLatin1String("error")).toString();
        return error.isEmpty() ? QCoreApplication::translate("CompositorIpc", "the command failed")
                               : error;
    }
    return {};
}

std::optional<QString> focusedFullScreen(const QByteArray &tree)
{
    const QJsonDocument root = QJsonDocument::fromJson(tree);
    QList<QJsonObject> path;
    if (!root.isObject() || !pathToFocused(root.object(), path))
        return std::nullopt;
    // 1: full screen on its workspace's output, 2: across every output.
    // Only a window's container, or one around it, counts: sway lists every
    // workspace with a fullscreen_mode of 1.
    for (const QJsonObject &node : path) {
        const QString type = node.value(QLatin1String("type")).toString();
        if ((type == QLatin1String("con") || type == QLatin1String("floating_con"))
            && node.value(QLatin1String("fullscreen_mode")).toInt() > 0)
            return applicationOf(path.constLast());
    }
    return std::nullopt;
}

std::optional<Placement> placementIn(const QByteArray &tree, quint64 x11Window)
{
    const QJsonDocument root = QJsonDocument::fromJson(tree);
    if (!root.isObject())
        return std::nullopt;
    const std::optional<QJsonObject> container = containerOf(root.object(), x11Window);
    if (!container)
        return std::nullopt;
    // The container's rect leaves out its title bar (as i3's does); the
    // window's rect counts from the rect's corner.
    const QRect rect = rectOf(container->value(QLatin1String("rect")));
    const int titleBar = rectOf(container->value(QLatin1String("deco_rect"))).height();
    const QRect window = rectOf(container->value(QLatin1String("window_rect")));
    Placement placement;
    placement.outer = rect.adjusted(0, -titleBar, 0, 0);
    placement.frame
        = QMargins(window.x(), titleBar + window.y(), rect.width() - window.x() - window.width(),
                   rect.height() - window.y() - window.height());
    return placement;
}

} // namespace CompositorIpc

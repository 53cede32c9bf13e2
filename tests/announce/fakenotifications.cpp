// A notification server for the tests, made from freedesktop.org's
// published interface for desktop notifications (org.freedesktop.Notifications,
// version 1.2): it shows nothing, says each call it gets on stdout, one line each, and
// does what the test asks of a user.
//
//   fakenotifications [--no-actions] [--invoke KEY --after MS] [--dismiss-after MS]
//
// --no-actions: a server that shows no actions (GetCapabilities says so).
// --invoke KEY --after MS: the user chooses the action KEY that long after
// the notification came.
// --dismiss-after MS: the user dismisses it without a choice.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

struct Wishes
{
    bool actions = true;
    QString invoke;
    int after = -1;
    int dismissAfter = -1;
};

} // namespace

class Notifications : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    Notifications(QObject *parent, Wishes wishes)
        : QDBusAbstractAdaptor(parent)
        , wishes_(std::move(wishes))
    { }

public slots:
    QStringList GetCapabilities()
    {
        say(QStringLiteral("GetCapabilities"));
        QStringList capabilities{ QStringLiteral("body") };
        if (wishes_.actions)
            capabilities << QStringLiteral("actions");
        return capabilities;
    }

    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout)
    {
        const uint id = ++lastId_;
        say(QStringLiteral("Notify id=%1 app=%2 replaces=%3 icon=%4 summary=%5 body=%6 "
                           "actions=%7 urgency=%8 expire=%9")
                .arg(id)
                .arg(appName)
                .arg(replacesId)
                .arg(appIcon, summary, body, actions.join(u'|'))
                .arg(hints.value(QStringLiteral("urgency")).toInt())
                .arg(expireTimeout));
        if (!wishes_.invoke.isEmpty() && wishes_.after >= 0)
            QTimer::singleShot(wishes_.after, this,
                               [this, id] { emit ActionInvoked(id, wishes_.invoke); });
        if (wishes_.dismissAfter >= 0)
            QTimer::singleShot(wishes_.dismissAfter, this, [this, id] {
                emit NotificationClosed(id, 2); // dismissed by the user
            });
        return id;
    }

    void CloseNotification(uint id)
    {
        say(QStringLiteral("CloseNotification id=%1").arg(id));
        emit NotificationClosed(id, 3); // closed by a call
    }

    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Pausa's tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fakenotifications");
    }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);

private:
    Wishes wishes_;
    uint lastId_ = 0;
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption noActions(QStringLiteral("no-actions"));
    const QCommandLineOption invoke(QStringLiteral("invoke"), {}, QStringLiteral("key"));
    const QCommandLineOption after(QStringLiteral("after"), {}, QStringLiteral("ms"));
    const QCommandLineOption dismiss(QStringLiteral("dismiss-after"), {}, QStringLiteral("ms"));
    parser.addOptions({ noActions, invoke, after, dismiss });
    parser.process(application);
    Wishes wishes;
    wishes.actions = !parser.isSet(noActions);
    wishes.invoke = parser.value(invoke);
    wishes.after = parser.isSet(after) ? parser.value(after).toInt() : -1;
    wishes.dismissAfter = parser.isSet(dismiss) ? parser.value(dismiss).toInt() : -1;

    QObject server;
    new Notifications(&server, wishes);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server)
        || !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        say(QStringLiteral("not registered: ") + bus.lastError().message());
        return 1;
    }
    say(QStringLiteral("ready"));
    return QCoreApplication::exec();
}

#include "fakenotifications.moc"

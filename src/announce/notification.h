#pragma once

#include <QObject>

class QDBusPendingCallWatcher;
#include <QString>
#include <QStringList>

// One notification of the desktop's notification server
// (org.freedesktop.Notifications), with actions; asked without waiting, so
// that the notice's seconds run on whatever the server does.
class Notification : public QObject
{
    Q_OBJECT

public:
    explicit Notification(QObject *parent = nullptr);
    ~Notification() override;

    // Asks the server whether it shows actions, then shows the notification
    // there: shown() once it is, unavailable() where there is no server, it
    // shows no actions or does not answer within the wait.
    void show(const QString &summary, const QString &body, const QStringList &actions, int expireMs,
              int waitMs);
    // Takes the notification back from the server's list.
    void close();

signals:
    void shown();
    void unavailable();
    void actionInvoked(const QString &action);
    // Dismissed, expired or closed by the server.
    void closed();

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    void notify(const QString &summary, const QString &body, const QStringList &actions,
                int expireMs, int waitMs);

    uint id_ = 0;
    bool open_ = false;
    QDBusPendingCallWatcher *pendingNotify_ = nullptr;
};

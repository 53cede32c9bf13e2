#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

// A single-shot timer kept in real time by the kernel where it can be: the
// pace of requests to another process (the compositor) is that process's
// time, which a library that speeds up the program's clock (libfaketime,
// which the desktop tests use) must not shorten.
class RealTimeTimer : public QObject
{
    Q_OBJECT

public:
    RealTimeTimer(int milliseconds, QObject *parent);
    ~RealTimeTimer() override;

    void start();
    void stop();
    bool isActive() const { return active_; }

signals:
    void timeout();

private:
    void expired();

    int milliseconds_;
    bool active_ = false;
    int fd_ = -1; // a kernel timer, where there is one
    QSocketNotifier *notifier_ = nullptr;
    QTimer *fallback_ = nullptr; // elsewhere
};

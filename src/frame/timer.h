#pragma once

#include <QObject>
#include <QTimer>

// A window's timer: an interval in milliseconds and an Enabled switch; while
// enabled it ticks once per interval. An interval of 0 never ticks (a timer
// that fires on every pass of the event loop would only burn the processor);
// a negative interval is refused.
//
// A tick reaches its handler through the event loop, not from inside the
// timer's own dispatch: a handler that waits on a warning box would otherwise
// hold back every later tick of the same timer until the box is answered, and
// a rest period must end on time. So a handler may run again while an earlier
// run of it still waits.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent, qint32 interval = 0);

    qint32 Interval() const { return interval_; }
    void setInterval(qint32 milliseconds);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // For tests and the window's unloading: whether a tick is really scheduled.
    bool isRunning() const { return timer_.isActive(); }

    // The window this timer belongs to has been unloaded: it never ticks
    // again, whatever a procedure that was still running sets afterwards.
    void retire();

signals:
    void tick();

private:
    void restart();
    void deliverTick();

    QTimer timer_;
    qint32 interval_ = 0;
    bool enabled_ = false;
    bool retired_ = false;
};

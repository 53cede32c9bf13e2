#include "timer.h"

#include "pausaerror.h"

#include <QCoreApplication>

Timer::Timer(QObject *parent, qint32 interval)
    : QObject(parent)
{
    // A coarse timer may drift by 5 %, three seconds a minute; the ticks are rare anyway.
    timer_.setTimerType(Qt::PreciseTimer);
    // Qt never dispatches a timer again while its earlier dispatch is still
    // running, so the handler runs from a posted call instead.
    connect(&timer_, &QTimer::timeout, this,
            [this] { QMetaObject::invokeMethod(this, &Timer::deliverTick, Qt::QueuedConnection); });
    setInterval(interval);
}

void Timer::setInterval(qint32 milliseconds)
{
    if (milliseconds < 0)
        raiseError(
            ErrorNumber::InvalidPropertyValue,
            QCoreApplication::translate("Timer", "a timer interval of %1 ms").arg(milliseconds));
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled && !retired_;
    restart();
}

void Timer::retire()
{
    retired_ = true;
    setEnabled(false);
}

void Timer::restart()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::deliverTick()
{
    // A tick raised before the timer was disabled or its window unloaded is dropped.
    if (timer_.isActive())
        emit tick();
}

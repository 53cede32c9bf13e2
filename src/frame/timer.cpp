#include "timer.h"

#include "pausaerror.h"

Timer::Timer(QObject *parent, qint32 interval)
    : QObject(parent)
{
    // A coarse timer may drift by 5 %, three seconds a minute; the ticks are rare anyway.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    setInterval(interval);
}

void Timer::setInterval(qint32 milliseconds)
{
    if (milliseconds < 0)
        raiseError(ErrorNumber::InvalidPropertyValue,
                   QStringLiteral("a timer interval of %1 ms").arg(milliseconds));
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

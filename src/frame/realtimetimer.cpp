/*
 * Runs a single-shot timer on a Linux timerfd watched by a socket notifier, or on a QTimer where
 * none can be had. Both paths end in expired(), which emits timeout only while active_ is set, so
 * each further tick needs another start().
 */
#include "realtimetimer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <utility>

#ifdef Q_OS_LINUX
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

RealTimeTimer::RealTimeTimer(int milliseconds, QObject *parent)
    : QObject(parent)
    , milliseconds_(milliseconds)
{
#ifdef Q_OS_LINUX
    fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            // Reading the count makes the descriptor unreadable again; left unread, it would keep
            // waking the notifier.
            quint64 expirations = 0;
            [[maybe_unused]] const ssize_t got = ::read(fd_, &expirations, sizeof(expirations));
            expired();
        });
        return;
    }
#endif
    fallback_ = new QTimer(this);
    fallback_->setSingleShot(true);
    fallback_->setInterval(milliseconds_);
    connect(fallback_, &QTimer::timeout, this, &RealTimeTimer::expired);
}

RealTimeTimer::~RealTimeTimer()
{
#ifdef Q_OS_LINUX
    if (fd_ >= 0) {
        // The notifier goes first, so that it never watches a closed descriptor.
        delete notifier_;
        ::close(fd_);
    }
#endif
}

void RealTimeTimer::start()
{
    active_ = true;
#ifdef Q_OS_LINUX
    if (fd_ >= 0) {
        // Set with the system call itself, which no preloaded library wraps.
        itimerspec when{};
        when.it_value.tv_sec = milliseconds_ / 1000;
        // 50 milliseconds become 0 seconds and 50000000 nanoseconds. The interval stays zero, so
        // the timer fires once.
        when.it_value.tv_nsec = long(milliseconds_ % 1000) * 1000000L;
        ::syscall(SYS_timerfd_settime, fd_, 0, &when, nullptr);
        return;
    }
#endif
    fallback_->start();
}

void RealTimeTimer::stop()
{
    active_ = false;
#ifdef Q_OS_LINUX
    if (fd_ >= 0) {
        // An all-zero time disarms the timer.
        const itimerspec never{};
        ::syscall(SYS_timerfd_settime, fd_, 0, &never, nullptr);
        return;
    }
#endif
    fallback_->stop();
}

void RealTimeTimer::expired()
{
    // The flag is cleared before the signal goes out, so a slot may call start() again and stay
    // active.
    if (!std::exchange(active_, false))
        return; // stopped meanwhile
    emit timeout();
}

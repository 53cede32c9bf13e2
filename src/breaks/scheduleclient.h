#pragma once

#include "breakschedule.h"
#include "pausaerror.h"

#include <QObject>

#include <functional>
#include <memory>

class QThread;

// The user manager as the Breaks window asks it: from a thread of its own,
// so that a manager that is slow, busy reloading or stopped never holds the
// window up. Every answer comes back as a signal on the asker's thread; the
// questions are asked in the order given, one at a time. The asker may go
// away while a question is on the wire: the thread then ends on its own.
class ScheduleClient : public QObject
{
    Q_OBJECT

public:
    enum class Change {
        TurnOn,
        TurnOff,
        Interval,
        Pause,
        Resume,
        ShortOn,
        ShortOff,
        ShortInterval
    };

    // Each question waits this long for the manager; a reload longer.
    static constexpr int AskMs = 1000;

    explicit ScheduleClient(QObject *parent = nullptr);
    ~ScheduleClient() override;

    // Looks for the session's manager: found() says whether there is one.
    void find();
    // The manager's state: stateRead(), or notAnswering().
    void read();
    // A change, then the state as it is after it. TurnOn, Interval and the
    // short breaks' ShortOn and ShortInterval take the minutes the window
    // shows.
    void change(Change change, int minutes = 0);

    // Whether a question is still to be answered.
    bool isAsking() const { return asking_ > 0; }

    // What the thread works on, shared with it: it outlives this object
    // while a question is on the wire.
    struct Shared;

signals:
    void found(bool there);
    void stateRead(const BreakSchedule::State &state);
    void refused(const PausaError &error);
    // A change has been asked, whatever the manager answered; the state
    // read after it follows.
    void changeDone(ScheduleClient::Change change);
    void notAnswering();

private:
    void inThread(std::function<void(Shared &)> work);

    std::shared_ptr<Shared> shared_;
    QThread *thread_;
    int asking_ = 0;
};

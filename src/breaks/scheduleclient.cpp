#include "scheduleclient.h"

#include "usermanager.h"

#include <QCoreApplication>

ScheduleClient::ScheduleClient(QObject *parent)
    : QObject(parent)
    , thread_(new QThread)
    , worker_(new QObject)
{
    thread_->setObjectName(QStringLiteral("user manager"));
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

ScheduleClient::~ScheduleClient()
{
    // Whatever is still to be asked is not; a question on the wire is
    // waited for as long as it may take, but no longer than a short while:
    // past that, the thread is left to end with the process.
    leaving_ = true;
    thread_->quit();
    if (thread_->wait(AskMs + 500)) {
        manager_.reset();
        delete thread_;
    } else {
        (void)manager_.release();
    }
}

void ScheduleClient::inThread(std::function<void()> work)
{
    ++asking_;
    QMetaObject::invokeMethod(
        worker_,
        [this, work = std::move(work)] {
            work();
            // After the work's own answers: once none is asked, all are in.
            back([this] { --asking_; });
        },
        Qt::QueuedConnection);
}

void ScheduleClient::back(std::function<void()> answer)
{
    // Dropped where the asker has gone meanwhile.
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

void ScheduleClient::find()
{
    inThread([this] {
        if (leaving_)
            return;
        std::optional<UserManager> there = UserManager::connect(AskMs);
        if (there) {
            manager_ = std::make_unique<UserManager>(std::move(*there));
            manager_->setCancelFlag(&leaving_);
        } else {
            manager_.reset();
        }
        back([this, found = bool(there)] { emit this->found(found); });
    });
}

void ScheduleClient::read()
{
    // One read waiting is enough: it reads the latest.
    if (readQueued_.exchange(true))
        return;
    inThread([this] { readInThread(); });
}

void ScheduleClient::readInThread()
{
    readQueued_ = false;
    if (!manager_ || leaving_)
        return;
    manager_->listenAgain();
    BreakSchedule::State state = BreakSchedule::read(*manager_);
    // The changes the manager did not answer are made once it answers again.
    if (!manager_->stalled() && !waitingChanges_.isEmpty()) {
        makeWaitingChanges();
        manager_->listenAgain();
        state = BreakSchedule::read(*manager_);
    }
    if (manager_->stalled())
        back([this] { emit notAnswering(); });
    else
        back([this, state] { emit stateRead(state); });
}

void ScheduleClient::makeWaitingChanges()
{
    // In the order asked; one the manager does not answer waits again,
    // with those after it.
    while (!waitingChanges_.isEmpty()) {
        const auto [change, minutes] = waitingChanges_.constFirst();
        if (!changeInThread(change, minutes))
            return;
        waitingChanges_.removeFirst();
    }
}

bool ScheduleClient::changeInThread(Change change, int minutes)
{
    manager_->listenAgain();
    try {
        switch (change) {
        case Change::TurnOn:
            BreakSchedule::turnOn(*manager_);
            // The interval the user sees is the one the timer keeps.
            if (minutes != BreakSchedule::read(*manager_).intervalMinutes)
                BreakSchedule::setInterval(*manager_, minutes);
            break;
        case Change::TurnOff:
            BreakSchedule::turnOff(*manager_);
            break;
        case Change::Interval:
            BreakSchedule::setInterval(*manager_, minutes);
            break;
        case Change::Pause:
            BreakSchedule::pauseForAnHour(*manager_);
            break;
        case Change::Resume:
            BreakSchedule::resume(*manager_);
            break;
        case Change::ShortOn:
            BreakSchedule::turnShortOn(*manager_, minutes);
            break;
        case Change::ShortOff:
            BreakSchedule::turnShortOff(*manager_);
            break;
        case Change::ShortInterval:
            BreakSchedule::setShortInterval(*manager_, minutes);
            break;
        }
    } catch (const PausaError &error) {
        if (manager_->stalled())
            return false;
        back([this, error] { emit refused(error); });
    }
    back([this, change] { emit changeDone(change); });
    return true;
}

void ScheduleClient::change(Change change, int minutes)
{
    inThread([this, change, minutes] {
        if (!manager_ || leaving_)
            return;
        waitingChanges_.append({ change, minutes });
        makeWaitingChanges();
        readInThread();
    });
}

#include "scheduleclient.h"

#include "usermanager.h"

#include <QList>
#include <QThread>

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

struct ScheduleClient::Shared
{
    // The asker, while it is there; answers go to it only under the lock.
    std::mutex answering;
    ScheduleClient *client = nullptr;
    std::atomic_bool leaving{ false };
    std::atomic_bool readQueued{ false };

    // The thread's alone.
    QObject *worker = nullptr;
    std::unique_ptr<UserManager> manager;
    QList<std::pair<Change, int>> waitingChanges; // asked while the manager did not answer
    // A job's wait runs the thread's events: work that arrives meanwhile
    // waits its turn instead of running inside the work under way.
    bool working = false;
    QList<std::function<void(Shared &)>> deferred;

    void back(std::function<void(ScheduleClient &)> answer)
    {
        const std::lock_guard lock(answering);
        if (!client)
            return;
        ScheduleClient *to = client;
        // A queued call to an object deleted before it runs is dropped.
        QMetaObject::invokeMethod(
            to, [to, answer = std::move(answer)] { answer(*to); }, Qt::QueuedConnection);
    }
};

namespace {

void readState(ScheduleClient::Shared &shared);

// Whether the manager answered (made the change or refused it).
bool makeChange(ScheduleClient::Shared &shared, ScheduleClient::Change change, int minutes)
{
    using Change = ScheduleClient::Change;
    UserManager &manager = *shared.manager;
    manager.listenAgain();
    try {
        switch (change) {
        case Change::TurnOn:
            BreakSchedule::turnOn(manager);
            // The interval the user sees is the one the timer keeps.
            if (minutes != BreakSchedule::read(manager).intervalMinutes)
                BreakSchedule::setInterval(manager, minutes);
            break;
        case Change::TurnOff:
            BreakSchedule::turnOff(manager);
            break;
        case Change::Interval:
            BreakSchedule::setInterval(manager, minutes);
            break;
        case Change::Pause:
            BreakSchedule::pauseForAnHour(manager);
            break;
        case Change::Resume:
            BreakSchedule::resume(manager);
            break;
        case Change::ShortOn:
            BreakSchedule::turnShortOn(manager, minutes);
            break;
        case Change::ShortOff:
            BreakSchedule::turnShortOff(manager);
            break;
        case Change::ShortInterval:
            BreakSchedule::setShortInterval(manager, minutes);
            break;
        }
    } catch (const PausaError &error) {
        if (manager.stalled())
            return false;
        shared.back([error](ScheduleClient &client) { emit client.refused(error); });
    }
    shared.back([change](ScheduleClient &client) { emit client.changeDone(change); });
    return true;
}

// In the order asked; one the manager does not answer waits again, with
// those after it.
void makeWaitingChanges(ScheduleClient::Shared &shared)
{
    while (!shared.waitingChanges.isEmpty()) {
        const auto [change, minutes] = shared.waitingChanges.constFirst();
        if (!makeChange(shared, change, minutes))
            return;
        shared.waitingChanges.removeFirst();
    }
}

void readState(ScheduleClient::Shared &shared)
{
    shared.readQueued = false;
    if (!shared.manager || shared.leaving)
        return;
    shared.manager->listenAgain();
    BreakSchedule::State state = BreakSchedule::read(*shared.manager);
    // The changes the manager did not answer are made once it answers again.
    if (!shared.manager->stalled() && !shared.waitingChanges.isEmpty()) {
        makeWaitingChanges(shared);
        shared.manager->listenAgain();
        state = BreakSchedule::read(*shared.manager);
    }
    if (shared.manager->stalled())
        shared.back([](ScheduleClient &client) { emit client.notAnswering(); });
    else
        shared.back([state](ScheduleClient &client) { emit client.stateRead(state); });
}

void run(const std::shared_ptr<ScheduleClient::Shared> &shared,
         std::function<void(ScheduleClient::Shared &)> work)
{
    if (shared->working) {
        shared->deferred.append(std::move(work));
        return;
    }
    shared->working = true;
    work(*shared);
    while (!shared->deferred.isEmpty())
        shared->deferred.takeFirst()(*shared);
    shared->working = false;
}

} // namespace

ScheduleClient::ScheduleClient(QObject *parent)
    : QObject(parent)
    , shared_(std::make_shared<Shared>())
    , thread_(new QThread)
{
    shared_->client = this;
    shared_->worker = new QObject;
    thread_->setObjectName(QStringLiteral("user manager"));
    shared_->worker->moveToThread(thread_);
    connect(thread_, &QThread::finished, shared_->worker, &QObject::deleteLater);
    thread_->start();
}

ScheduleClient::~ScheduleClient()
{
    // Whatever is still to be asked is not, and no answer comes here any
    // more. A question on the wire is waited for a short while; past that,
    // the thread ends by itself once it is answered, with what it shares.
    {
        const std::lock_guard lock(shared_->answering);
        shared_->client = nullptr;
    }
    shared_->leaving = true;
    thread_->quit();
    if (thread_->wait(AskMs + 500))
        delete thread_;
    else
        connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
}

void ScheduleClient::inThread(std::function<void(Shared &)> work)
{
    ++asking_;
    std::shared_ptr<Shared> shared = shared_;
    QMetaObject::invokeMethod(
        shared->worker,
        [shared, work = std::move(work)]() mutable {
            run(shared, [work = std::move(work)](Shared &state) {
                work(state);
                // After the work's own answers: once none is asked, all are in.
                state.back([](ScheduleClient &client) { --client.asking_; });
            });
        },
        Qt::QueuedConnection);
}

void ScheduleClient::find()
{
    inThread([](Shared &shared) {
        if (shared.leaving)
            return;
        std::optional<UserManager> there = UserManager::connect(AskMs);
        if (there) {
            shared.manager = std::make_unique<UserManager>(std::move(*there));
            shared.manager->setCancelFlag(&shared.leaving);
        } else {
            shared.manager.reset();
        }
        shared.back([found = bool(there)](ScheduleClient &client) { emit client.found(found); });
    });
}

void ScheduleClient::read()
{
    // One read waiting is enough: it reads the latest.
    if (shared_->readQueued.exchange(true))
        return;
    inThread([](Shared &shared) { readState(shared); });
}

void ScheduleClient::change(Change change, int minutes)
{
    inThread([change, minutes](Shared &shared) {
        if (!shared.manager || shared.leaving)
            return;
        shared.waitingChanges.append({ change, minutes });
        makeWaitingChanges(shared);
        readState(shared);
    });
}

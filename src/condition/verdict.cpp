#include "verdict.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

using Clock = std::chrono::steady_clock;

// Shared with the threads, which may outlive the wait.
struct Answers
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Heard> heard;
    size_t waitingFor = 0;
};

Voice::Voice(std::shared_ptr<Answers> answers, size_t index, Clock::time_point deadline)
    : answers_(std::move(answers))
    , index_(index)
    , deadline_(deadline)
{ }

int Voice::msLeft() const
{
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    return int(std::max<long long>(left, 1));
}

void Voice::provisionally(const Objection &objection)
{
    const std::lock_guard lock(answers_->mutex);
    if (answers_->heard[index_].outcome == Heard::NotInTime)
        answers_->heard[index_].objection = objection;
}

void Voice::remark(const QString &remark)
{
    const std::lock_guard lock(answers_->mutex);
    if (answers_->heard[index_].outcome == Heard::NotInTime)
        answers_->heard[index_].remark = remark;
}

namespace {

void answer(Answers &answers, size_t index, Heard::Outcome outcome, Objection objection,
            Clock::time_point asked)
{
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    const std::lock_guard lock(answers.mutex);
    Heard &heard = answers.heard[index];
    heard.outcome = outcome;
    heard.objection = std::move(objection);
    heard.took = took;
    --answers.waitingFor;
    answers.changed.notify_all();
}

} // namespace

Verdict askAll(std::vector<Source> sources, Clock::time_point deadline)
{
    auto answers = std::make_shared<Answers>();
    answers->heard.resize(sources.size());
    // Held until the wait: a thread that answers at once waits to be counted.
    std::unique_lock lock(answers->mutex);
    for (size_t i = 0; i < sources.size(); ++i) {
        try {
            // Detached: see askAll's comment on how the process ends.
            std::thread([answers, i, deadline, ask = std::move(sources[i].ask)] {
                const Clock::time_point asked = Clock::now();
                Voice voice(answers, i, deadline);
                // A source that fails in a way of its own (a library that
                // throws, memory gone) is one that could not be asked; the
                // others still answer.
                try {
                    Objection objection = ask(voice);
                    answer(*answers, i, Heard::Answered, std::move(objection), asked);
                } catch (...) {
                    answer(*answers, i, Heard::NotAsked, std::nullopt, asked);
                }
            }).detach();
            ++answers->waitingFor;
        } catch (const std::system_error &) {
            // The user's process limit reached, or no memory for a stack.
            answers->heard[i].outcome = Heard::NotAsked;
        }
    }

    answers->changed.wait_until(lock, deadline, [&] { return answers->waitingFor == 0; });
    Verdict verdict;
    verdict.heard = answers->heard;
    for (const Heard &heard : verdict.heard) {
        if (heard.outcome != Heard::NotAsked && heard.objection) {
            verdict.first = heard.objection;
            break;
        }
    }
    return verdict;
}

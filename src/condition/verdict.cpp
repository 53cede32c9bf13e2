#include "verdict.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Shared with the threads, which may outlive the wait.
struct Answers
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Heard> heard;
    size_t waitingFor = 0;
};

} // namespace

Verdict askAll(std::vector<Source> sources, Clock::time_point deadline)
{
    auto answers = std::make_shared<Answers>();
    answers->heard.resize(sources.size());
    // Held until the wait: a thread that answers at once waits to be counted.
    std::unique_lock lock(answers->mutex);
    for (size_t i = 0; i < sources.size(); ++i) {
        try {
            std::thread([answers, i, ask = std::move(sources[i].ask)] {
                const Clock::time_point asked = Clock::now();
                Objection objection = ask();
                const auto took
                    = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
                const std::lock_guard lock(answers->mutex);
                answers->heard[i] = { Heard::Answered, std::move(objection), took };
                --answers->waitingFor;
                answers->changed.notify_all();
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
        if (heard.outcome == Heard::Answered && heard.objection) {
            verdict.first = heard.objection;
            break;
        }
    }
    return verdict;
}

#include "verdict.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Shared with the threads, which may outlive the wait.
struct Answers
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::optional<Objection>> heard; // outer: answered at all
    size_t answered = 0;
};

} // namespace

Objection firstObjection(std::vector<std::function<Objection()>> sources,
                         std::chrono::steady_clock::time_point deadline)
{
    auto answers = std::make_shared<Answers>();
    answers->heard.resize(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        std::thread([answers, i, ask = std::move(sources[i])] {
            Objection objection = ask();
            const std::lock_guard lock(answers->mutex);
            answers->heard[i] = std::move(objection);
            ++answers->answered;
            answers->changed.notify_all();
        }).detach();
    }
    std::unique_lock lock(answers->mutex);
    answers->changed.wait_until(lock, deadline,
                                [&] { return answers->answered == answers->heard.size(); });
    for (const std::optional<Objection> &answer : answers->heard) {
        if (answer && *answer)
            return *answer;
    }
    return {};
}

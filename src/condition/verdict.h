#pragma once

#include "objection.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

struct Answers;

// What a source may say before its answer, from its own thread: an
// objection it already knows while it goes on to learn more (who holds the
// screen on), which stands if the deadline comes first; and a remark for
// the explanation.
class Voice
{
public:
    Voice(std::shared_ptr<Answers> answers, size_t index,
          std::chrono::steady_clock::time_point deadline);

    void provisionally(const Objection &objection);
    void remark(const QString &remark);
    // What is left until the answer is taken, in milliseconds; at least 1.
    int msLeft() const;

private:
    std::shared_ptr<Answers> answers_;
    size_t index_;
    std::chrono::steady_clock::time_point deadline_;
};

// One place the condition asks: its name for the explanation, and the
// question.
struct Source
{
    QString name;
    std::function<Objection(Voice &voice)> ask;
};

// A source for a question that has nothing to say before its answer.
template<typename Question>
Source plainSource(const QString &name, Question question)
{
    return { name, [question](Voice &) { return question(); } };
}

// What one source said, and how long it took. A source not heard by the
// deadline objects only with what it said provisionally; one that could not
// be asked (no thread could be started for it, or it failed) objects to
// nothing.
struct Heard
{
    enum Outcome { Answered, NotInTime, NotAsked };
    Outcome outcome = NotInTime;
    Objection objection;
    QString remark;
    std::chrono::milliseconds took{};
};

struct Verdict
{
    Objection first; // of the objections heard, the first in the order given
    std::vector<Heard> heard; // in the order given
};

// Asks every source at once, each in a thread of its own, and waits for
// their answers until the deadline: a source that hangs (a bus that never
// answers, an X server that does not reply) only goes unheard. The threads
// are never joined: whoever asks ends the process with _Exit once it has
// its answer, without waiting for one still inside a call.
Verdict askAll(std::vector<Source> sources, std::chrono::steady_clock::time_point deadline);

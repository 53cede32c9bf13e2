#pragma once

#include "objection.h"

#include <chrono>
#include <functional>
#include <vector>

// One place the condition asks: its name for the explanation, and the
// question.
struct Source
{
    QString name;
    std::function<Objection()> ask;
};

// What one source said, and how long it took; a source not heard by the
// deadline, or that could not be asked (no thread could be started for it),
// objects to nothing.
struct Heard
{
    enum Outcome { Answered, NotInTime, NotAsked };
    Outcome outcome = NotInTime;
    Objection objection;
    std::chrono::milliseconds took{};
};

struct Verdict
{
    Objection first; // of the objections heard, the first in the order given
    std::vector<Heard> heard; // in the order given
};

// Asks every source at once, each in a thread of its own, and waits for
// their answers until the deadline: a source that hangs (a bus that never
// answers, an X server that does not reply) only goes unheard.
Verdict askAll(std::vector<Source> sources, std::chrono::steady_clock::time_point deadline);

#pragma once

#include <chrono>

// When this process was started, on the steady clock: the time the user
// manager waits counts from there, not from when the program's own code
// first ran (the loader and Qt come first, and take longer on a busy
// machine). Now, where the kernel does not say.
std::chrono::steady_clock::time_point processStart();

#include "processstart.h"

// Where the kernel keeps no start time the program can read, the bound
// counts from the program's own start.
std::chrono::steady_clock::time_point processStart()
{
    return std::chrono::steady_clock::now();
}

#pragma once

#include <ctime>

// Seconds of CPU time the calling thread has used: figures taken by turns on it are not
// moved by other load on the machine.
inline double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

// Runs one frame at a time until `done` holds, yielding to the threads that answer in
// between; false when it still does not after 30 s.
inline bool runFramesUntil(const std::function<bool()>& done, const std::function<void()>& runFrame)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        runFrame();
        std::this_thread::yield();
    }
    return true;
}

} // namespace test_support

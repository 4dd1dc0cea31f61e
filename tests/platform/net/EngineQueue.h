#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Stands in for the engine's hand-off queue: any thread pushes, the test
// thread runs what arrived.
class EngineQueue {
public:
    void push(std::function<void()> function);
    // Runs queued functions on the calling thread until `count` have run or the
    // time limit passes; returns how many ran.
    int run(int count, std::chrono::seconds limit = std::chrono::seconds(30));
    std::size_t pending() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<std::function<void()>> _functions;
};

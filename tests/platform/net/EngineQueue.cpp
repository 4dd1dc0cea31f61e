/*
 * Passes functions between threads under one mutex: a push wakes the waiting runner, which takes
 * them out in order of arrival.
 */
#include "tests/platform/net/EngineQueue.h"

void EngineQueue::push(std::function<void()> function)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _functions.push_back(std::move(function));
    }
    _arrived.notify_all();
}

int EngineQueue::run(int count, std::chrono::seconds limit)
{
    // One deadline for the whole call, not one for each function.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int ran = 0;
    while (ran < count) {
        std::function<void()> function;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            if (!_arrived.wait_until(lock, deadline, [this] { return !_functions.empty(); })) {
                return ran;
            }
            function = std::move(_functions.front());
            _functions.pop_front();
        }
        // Called with the mutex released, so the function may itself push to this queue.
        function();
        ++ran;
    }
    return ran;
}

std::size_t EngineQueue::pending() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _functions.size();
}

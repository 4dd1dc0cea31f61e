/*
 * Runs a single worker over a locked queue. post() appends and wakes it, and waitUntilIdle()
 * sleeps until the queue is empty and no item is running.
 */
#include "platform/bridge/JavaThread.h"

namespace platform {

JavaThread::JavaThread() : _thread([this] { run(); }) {}

JavaThread::~JavaThread()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _workAvailable.notify_all();
    _thread.join();
}

void JavaThread::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _workAvailable.notify_one();
}

void JavaThread::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void JavaThread::run()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _workAvailable.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Empty here means stopping, so work queued before the stop is still run.
        if (_queue.empty()) {
            return;
        }
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        // Unlocked so that the work can itself post; _busy keeps waiters blocked meanwhile.
        lock.unlock();
        work();
        lock.lock();
        _busy = false;
        if (_queue.empty()) {
            _idle.notify_all();
        }
    }
}

} // namespace platform

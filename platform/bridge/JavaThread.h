#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// The Java side's own thread: runs posted work one item at a time, in order.
class JavaThread {
public:
    JavaThread();
    // Runs what is still queued, then joins.
    ~JavaThread();
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    void post(std::function<void()> work);
    // Blocks until everything posted so far, and what that posted in turn, has run.
    // Must not be called from the thread itself.
    void waitUntilIdle();

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _workAvailable;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace platform

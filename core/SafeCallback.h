#pragma once

#include "platform/base/Ref.h"

#include <functional>

namespace zf {
namespace core {

// Runs one function on the engine thread, once, from a later scheduler tick. While it
// waits the object holds a reference to itself; it frees itself after the run.
class SafeCallback : public platform::Ref {
public:
    // Callable from any thread. On the engine thread the callback is scheduled at
    // once; from another thread it is handed to the engine thread's queue first.
    static void run(const std::function<void()>& fn);
    // Engine thread only.
    static SafeCallback* create(const std::function<void()>& fn);

    virtual bool init(const std::function<void()>& fn);
    // The scheduled step: runs the function, unschedules itself, drops its own reference.
    void callSafe(float dt);

protected:
    SafeCallback() = default;

private:
    std::function<void()> _function;
};

} // namespace core
} // namespace zf

#include "core/SafeCallback.h"

#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <new>
#include <thread>
#include <vector>

namespace zf {
namespace core {

namespace {

// The engine runs its frames on the program's main thread, which runs the static
// initialisation of this file.
const std::thread::id engineThread = std::this_thread::get_id();

// The callbacks waiting for their tick, each holding itself until it has run; kept for the
// life of the process, so one whose tick never comes is still owned.
std::vector<SafeCallback*>& waiting()
{
    static auto* callbacks = new std::vector<SafeCallback*>();
    return *callbacks;
}

} // namespace

void SafeCallback::run(const std::function<void()>& fn)
{
    if (std::this_thread::get_id() == engineThread) {
        create(fn);
        return;
    }
    platform::Director::runInEngineThread([fn] { create(fn); });
}

SafeCallback* SafeCallback::create(const std::function<void()>& fn)
{
    auto* callback = new (std::nothrow) SafeCallback();
    return platform::autoreleaseIfInitialized(callback, callback != nullptr && callback->init(fn));
}

bool SafeCallback::init(const std::function<void()>& fn)
{
    _function = fn;
    retain();
    waiting().push_back(this);
    platform::Director::getInstance()->getScheduler()->schedule(PLATFORM_SCHEDULE_SELECTOR(SafeCallback::callSafe),
                                                                this, 0.0f, false);
    return true;
}

void SafeCallback::callSafe(float)
{
    if (_function) {
        _function();
    }
    platform::Director::getInstance()->getScheduler()->unschedule(PLATFORM_SCHEDULE_SELECTOR(SafeCallback::callSafe),
                                                                  this);
    waiting().erase(std::remove(waiting().begin(), waiting().end(), this), waiting().end());
    release();
}

} // namespace core
} // namespace zf

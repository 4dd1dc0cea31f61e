#include "platform/bridge/StandIn.h"

#include "platform/bridge/AndroidLog.h"

namespace platform {

StandIn::StandIn(const Context& context, const std::string& className)
    : _context(context), _classPath(PACKAGE + className)
{
}

void StandIn::define(const std::string& method, const std::string& signature, JavaRegistry::Handler handler)
{
    _context.registry.defineMethod(_classPath, method, signature, std::move(handler));
}

void StandIn::defineLogged(const std::string& method, const std::string& signature)
{
    // The empty JavaValue is what a void method answers.
    define(method, signature, [](const JavaArguments&) { return JavaValue {}; });
}

void StandIn::fire(const std::string& native, NativeArguments arguments)
{
    _context.registry.fireNative(_classPath, native, std::move(arguments));
}

void StandIn::schedule(float delaySeconds, std::function<void()> work)
{
    _context.answers.schedule(delaySeconds, std::move(work));
}

// Without the hook the work runs on the calling thread before this returns, so a caller must not
// hold a mutex that the work locks too.
void StandIn::runOnEngineThread(std::function<void()> work) const
{
    if (_context.hooks.runOnEngineThread) {
        _context.hooks.runOnEngineThread(std::move(work));
    } else {
        work();
    }
}

void StandIn::logMissingHook(const char* hook) const
{
    AndroidLog::getInstance().write(AndroidLog::PRIORITY_INFO, "StandIn",
                                    _classPath + ": no " + hook + " hook set; skipped");
}

} // namespace platform

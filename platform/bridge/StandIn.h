#pragma once

#include "platform/bridge/AnswerScheduler.h"
#include "platform/bridge/JavaRegistry.h"
#include "platform/bridge/ScriptedAnswer.h"
#include "platform/bridge/StandInHooks.h"

#include <functional>
#include <mutex>
#include <string>
#include <type_traits>

namespace platform {

// Base of the Java-side stand-ins: one Java class under "jp/co/zofarin/libzfcore/"
// whose static methods it defines in the registry and whose natives it fires.
class StandIn {
public:
    static constexpr const char* PACKAGE = "jp/co/zofarin/libzfcore/";

    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    virtual ~StandIn() = default;

    // The class path, e.g. "jp/co/zofarin/libzfcore/ad/AdManager".
    const std::string& getClassPath() const { return _classPath; }

protected:
    struct Context {
        JavaRegistry& registry;
        AnswerScheduler& answers;
        const StandInHooks& hooks;
    };

    StandIn(const Context& context, const std::string& className);

    void define(const std::string& method, const std::string& signature, JavaRegistry::Handler handler);
    // A method whose only effect is its line in the Java log.
    void defineLogged(const std::string& method, const std::string& signature);
    void fire(const std::string& native, NativeArguments arguments);
    // Fires the native `count` times after the delay, with arguments made from the
    // value; `beforeFire` runs on the Java thread just before each firing.
    template <typename T, typename MakeArguments>
    void answer(const std::string& native, const ScriptedAnswer<T>& scripted, MakeArguments makeArguments,
                std::function<void(const T&)> beforeFire = nullptr)
    {
        if (!scripted.value) {
            return;
        }
        const T value = *scripted.value;
        const NativeArguments arguments = makeArguments(value);
        for (int i = 0; i < scripted.count; ++i) {
            schedule(scripted.delaySeconds, [this, native, arguments, value, beforeFire] {
                if (beforeFire) {
                    beforeFire(value);
                }
                fire(native, arguments);
            });
        }
    }
    // A query without arguments answering a field of facts guarded by the mutex.
    template <typename Facts, typename Field>
    void defineFact(const char* method, const char* signature, std::mutex& mutex, const Facts& facts,
                    Field Facts::*field)
    {
        define(method, signature, [&mutex, &facts, field](const JavaArguments&) {
            std::lock_guard<std::mutex> lock(mutex);
            return JavaValue(facts.*field);
        });
    }
    // Argument makers for answer().
    static NativeArguments intArguments(int value) { return std::tuple<std::int32_t> {value}; }
    static NativeArguments flagArguments(bool value) { return std::tuple<bool> {value}; }
    // A copy of state guarded by the mutex.
    template <typename T>
    static T snapshot(std::mutex& mutex, const T& value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return value;
    }
    // Runs the work on the Java thread after the delay of stand-in time.
    void schedule(float delaySeconds, std::function<void()> work);
    void runOnEngineThread(std::function<void()> work) const;
    // Runs the hook with the arguments on the engine thread; an unset hook is logged.
    template <typename... Arguments>
    void showOnEngineThread(const std::function<void(Arguments...)>& hook, const char* name,
                            std::decay_t<Arguments>... arguments) const
    {
        if (!hook) {
            logMissingHook(name);
            return;
        }
        runOnEngineThread([hook, arguments...] { hook(arguments...); });
    }
    // Logs that a hook the stand-in needs is not set.
    void logMissingHook(const char* hook) const;
    const StandInHooks& hooks() const { return _context.hooks; }
    JavaRegistry& registry() const { return _context.registry; }

private:
    Context _context;
    std::string _classPath;
};

} // namespace platform

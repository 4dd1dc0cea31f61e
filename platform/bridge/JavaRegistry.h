#pragma once

#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/JavaLogEntry.h"
#include "platform/bridge/JavaMethodType.h"
#include "platform/bridge/JavaThread.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

// The desktop back end of the bridge: static methods are stand-in handlers keyed
// by (class path, method name, signature). Every call that finds its handler, every
// native registration and every native fired is written to the Java log in order, and
// to the device log's file when it has one.
//
// Natives are fired on the registry's own Java thread, never on the caller's, so
// whatever they hand to the engine must go through the engine's hand-off queue.
class JavaRegistry : public JavaBridge {
public:
    // The log keeps the newest entries only, so a long run does not grow without bound.
    static constexpr std::size_t LOG_CAPACITY = 100000;

    // Gets the call's arguments, already converted as the Java side would see them.
    using Handler = std::function<JavaValue(const JavaArguments& arguments)>;

    JavaRegistry() = default;
    ~JavaRegistry() override;

    // Throws std::invalid_argument for a signature the bridge cannot carry.
    void defineMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                      Handler handler);
    bool hasMethod(const std::string& classPath, const std::string& method, const std::string& signature) const;

    JavaValue callStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                               const JavaArguments& arguments) override;
    void registerNativeMethod(const std::string& classPath, const std::string& method, NativeMethodSignature kind,
                              NativeCallback callback) override;

    bool isNativeRegistered(const std::string& classPath, const std::string& method) const;
    // Calls the bound native with the arguments on the Java thread. A native that is
    // not bound, or bound under another kind, is logged and dropped.
    void fireNative(const std::string& classPath, const std::string& method, NativeArguments arguments);
    // Runs work on the Java thread, after everything posted before it.
    void postToJavaThread(std::function<void()> work);
    // Blocks until the Java thread has nothing left to do.
    void waitForJavaThread();

    std::vector<JavaLogEntry> getLog() const;
    // The CALL entries of the log, optionally of one class only.
    std::vector<JavaLogEntry> getCalls(const std::string& classPath = "") const;
    void clearLog();

private:
    using MethodKey = std::tuple<std::string, std::string, std::string>;
    using NativeKey = std::pair<std::string, std::string>;

    struct Method {
        JavaMethodType type;
        Handler handler;
    };

    void append(JavaLogEntry entry);
    void appendLocked(JavaLogEntry entry);
    void fireNow(const std::string& classPath, const std::string& method, const NativeArguments& arguments);

    mutable std::mutex _mutex;
    // Shared so a call holds its method without copying the handler.
    std::map<MethodKey, std::shared_ptr<const Method>> _methods;
    std::map<NativeKey, NativeCallback> _natives;
    std::deque<JavaLogEntry> _log;
    // Declared last: joined first, while the tables still exist.
    JavaThread _javaThread;
};

} // namespace platform

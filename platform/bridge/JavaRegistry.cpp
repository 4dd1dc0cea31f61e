/*
 * Serves as the desktop back end of the bridge, with defined methods, bound natives and the log
 * behind one mutex. A static call runs on the caller's thread: it is looked up, checked, logged
 * and then handed to its handler. A native fired by the Java side is queued and runs later on the
 * Java thread. Handlers and callbacks run with the mutex released, so they can call into the
 * registry again. Class paths are slashed for every look-up, while log entries keep the caller's
 * spelling.
 */
#include "platform/bridge/JavaRegistry.h"

#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaString.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

constexpr const char* LOG_TAG = "JavaRegistry";

// A dotted class name is looked up like its slashed form.
std::string slashed(const std::string& classPath)
{
    std::string path = classPath;
    std::replace(path.begin(), path.end(), '.', '/');
    return path;
}

// Calls the callback with the arguments of the same alternative.
template <std::size_t Index>
void invokeNative(const NativeCallback& callback, const NativeArguments& arguments)
{
    // std::get needs an index known at compile time, so the recursion counts up from 0 until it
    // meets the callback's run-time index. The arguments must hold the same alternative, or
    // std::get throws; fireNow compares the two first.
    if constexpr (Index < NATIVE_METHOD_SIGNATURE_COUNT) {
        if (callback.index() != Index) {
            invokeNative<Index + 1>(callback, arguments);
            return;
        }
        const auto& function = std::get<Index>(callback);
        // Calling an empty std::function would throw. A native bound to one is logged as fired but
        // does nothing.
        if (function) {
            std::apply(function, std::get<Index>(arguments));
        }
    }
}

} // namespace

JavaRegistry::~JavaRegistry()
{
    // Uninstalls only itself; another bridge installed in the meantime stays in place.
    if (JavaBridge::getInstance() == this) {
        JavaBridge::setInstance(nullptr);
    }
}

void JavaRegistry::defineMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                                Handler handler)
{
    // Parsed once here, so a bad signature throws when the method is defined and not when it is
    // called.
    std::optional<JavaMethodType> type = JavaMethodType::parse(signature);
    if (!type) {
        throw std::invalid_argument("unsupported JNI signature \"" + signature + "\" for " + classPath + "." + method);
    }
    std::lock_guard<std::mutex> lock(_mutex);
    // The signature is part of the key, so overloads live side by side, while defining the same
    // one again replaces its handler. The shared pointer keeps a replaced method alive for calls
    // still running it.
    _methods[{slashed(classPath), method, signature}] =
        std::make_shared<const Method>(Method {std::move(*type), std::move(handler)});
}

bool JavaRegistry::hasMethod(const std::string& classPath, const std::string& method,
                             const std::string& signature) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _methods.count({slashed(classPath), method, signature}) != 0;
}

JavaValue JavaRegistry::callStaticMethod(const std::string& classPath, const std::string& method,
                                         const std::string& signature, const JavaArguments& arguments)
{
    std::shared_ptr<const Method> found;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _methods.find({slashed(classPath), method, signature});
        if (it == _methods.end()) {
            // An unknown method leaves no log entry; callers get the fallback value of their typed
            // call.
            return std::monostate {};
        }
        found = it->second;
    }
    auto name = [&] { return classPath + "." + method + signature; };
    // Comes before the handler, which can then read each argument by the type in its signature.
    if (!found->type.acceptsArguments(arguments)) {
        AndroidLog::getInstance().write(AndroidLog::PRIORITY_ERROR, LOG_TAG,
                                        "arguments do not match the signature of " + name() + "; not called");
        return std::monostate {};
    }
    // The caller's arguments are const, so strings are repaired in a copy. The log and the handler
    // both get the repaired text.
    JavaArguments converted = arguments;
    for (JavaValue& argument : converted) {
        if (auto* text = std::get_if<std::string>(&argument)) {
            JavaString javaString = JavaString::fromNative(*text);
            if (javaString.repaired) {
                AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, LOG_TAG,
                                                "invalid UTF-8 replaced in an argument of " + name());
            }
            *text = std::move(javaString.text);
        }
    }
    JavaLogEntry entry;
    entry.classPath = classPath;
    entry.method = method;
    entry.signature = signature;
    for (const JavaValue& argument : converted) {
        entry.arguments.push_back(JavaLogEntry::copyArgument(argument));
    }
    // Logged before the handler runs, so entries the handler causes follow the call that led to
    // them.
    append(std::move(entry));

    // The mutex is not held here. Without a handler the result is empty, which only a void method
    // accepts.
    JavaValue result = found->handler ? found->handler(converted) : JavaValue {};
    if (!found->type.acceptsResult(result)) {
        AndroidLog::getInstance().write(AndroidLog::PRIORITY_ERROR, LOG_TAG,
                                        "stand-in of " + name() + " answered the wrong type");
        return std::monostate {};
    }
    return result;
}

void JavaRegistry::registerNativeMethod(const std::string& classPath, const std::string& method,
                                        NativeMethodSignature kind, NativeCallback callback)
{
    // A mismatch leaves an earlier binding untouched and adds no entry.
    if (kindOf(callback) != kind) {
        AndroidLog::getInstance().write(AndroidLog::PRIORITY_ERROR, LOG_TAG,
                                        "native " + classPath + "." + method +
                                            " registered with a function of another kind; ignored");
        return;
    }
    JavaLogEntry entry;
    entry.kind = JavaLogEntry::Kind::NATIVE_REGISTERED;
    entry.classPath = classPath;
    entry.method = method;
    entry.signature = nativeMethodSignatureText(kind);
    // One lock covers both the binding and its entry, so the log shows registrations in the order
    // they took effect.
    std::lock_guard<std::mutex> lock(_mutex);
    _natives[{slashed(classPath), method}] = std::move(callback);
    appendLocked(std::move(entry));
}

bool JavaRegistry::isNativeRegistered(const std::string& classPath, const std::string& method) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _natives.count({slashed(classPath), method}) != 0;
}

void JavaRegistry::fireNative(const std::string& classPath, const std::string& method, NativeArguments arguments)
{
    // The task owns copies of the names and arguments, so the caller's may go away at once. The
    // native is looked up when the task runs, so one registered in the meantime is still found.
    _javaThread.post(
        [this, classPath, method, arguments = std::move(arguments)] { fireNow(classPath, method, arguments); });
}

void JavaRegistry::fireNow(const std::string& classPath, const std::string& method, const NativeArguments& arguments)
{
    NativeCallback callback;
    JavaLogEntry entry;
    entry.classPath = classPath;
    entry.method = method;
    entry.signature = nativeMethodSignatureText(kindOf(arguments));
    entry.nativeArguments = JavaLogEntry::describeNativeArguments(arguments);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _natives.find({slashed(classPath), method});
        // A callback of another kind counts as unbound, since it could not take these arguments.
        const bool bound = it != _natives.end() && it->second.index() == arguments.index();
        entry.kind = bound ? JavaLogEntry::Kind::NATIVE_FIRED : JavaLogEntry::Kind::NATIVE_DROPPED;
        if (bound) {
            // Copied so that it can run after the mutex is released, even if the native is bound
            // again meanwhile.
            callback = it->second;
        }
        // Passed as a copy because the kind is still read below.
        appendLocked(entry);
    }
    if (entry.kind == JavaLogEntry::Kind::NATIVE_DROPPED) {
        AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, LOG_TAG,
                                        "no native bound for " + classPath + "." + method + "; dropped");
        return;
    }
    invokeNative<0>(callback, arguments);
}

void JavaRegistry::postToJavaThread(std::function<void()> work)
{
    _javaThread.post(std::move(work));
}

void JavaRegistry::waitForJavaThread()
{
    _javaThread.waitUntilIdle();
}

std::vector<JavaLogEntry> JavaRegistry::getLog() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return std::vector<JavaLogEntry>(_log.begin(), _log.end());
}

std::vector<JavaLogEntry> JavaRegistry::getCalls(const std::string& classPath) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<JavaLogEntry> calls;
    for (const JavaLogEntry& entry : _log) {
        // An empty class path selects the calls of every class. Both sides are slashed, so "a.b.C"
        // also finds calls made as "a/b/C".
        if (entry.kind == JavaLogEntry::Kind::CALL &&
            (classPath.empty() || slashed(entry.classPath) == slashed(classPath))) {
            calls.push_back(entry);
        }
    }
    return calls;
}

void JavaRegistry::clearLog()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _log.clear();
}

void JavaRegistry::append(JavaLogEntry entry)
{
    // The mutex is not recursive, so code that already holds it must use appendLocked instead.
    std::lock_guard<std::mutex> lock(_mutex);
    appendLocked(std::move(entry));
}

void JavaRegistry::appendLocked(JavaLogEntry entry)
{
    AndroidLog& deviceLog = AndroidLog::getInstance();
    // The text is built only when there is a file to take it.
    if (deviceLog.hasFile()) {
        deviceLog.writeToFile(AndroidLog::PRIORITY_INFO, LOG_TAG, entry.describe());
    }
    // Dropping the oldest entry before adding one keeps the log at LOG_CAPACITY entries at most.
    if (_log.size() == LOG_CAPACITY) {
        _log.pop_front();
    }
    _log.push_back(std::move(entry));
}

} // namespace platform

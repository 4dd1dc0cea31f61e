/*
 * Forwards static calls and native registrations to the installed back end, held in one atomic
 * pointer that threads can read and swap without a lock.
 */
#include "platform/bridge/JavaBridge.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<JavaBridge*> installedBridge {nullptr};

} // namespace

JavaBridge* JavaBridge::getInstance()
{
    return installedBridge.load();
}

void JavaBridge::setInstance(JavaBridge* bridge)
{
    installedBridge.store(bridge);
}

void JavaBridge::registerNativeCallBack(const char* classPath, const char* method, NativeMethodSignature kind,
                                        NativeCallback callback)
{
    // Without a back end the registration is dropped, not kept for one installed later.
    if (JavaBridge* bridge = getInstance()) {
        bridge->registerNativeMethod(classPath, method, kind, std::move(callback));
    }
}

JavaValue JavaBridge::call(const char* classPath, const char* method, const char* signature,
                           const JavaArguments& arguments)
{
    JavaBridge* bridge = getInstance();
    // A null name cannot become a std::string, so it counts as a method that is not found.
    if (bridge == nullptr || classPath == nullptr || method == nullptr || signature == nullptr) {
        return std::monostate {};
    }
    return bridge->callStaticMethod(classPath, method, signature, arguments);
}

} // namespace platform

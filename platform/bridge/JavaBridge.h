#pragma once

#include "platform/bridge/JavaValue.h"
#include "platform/bridge/NativeMethodSignature.h"

#include <cstdint>
#include <string>
#include <utility>

namespace platform {

// The one way native code calls the Java side and lets it call back.
//
// A call names a static Java method by its class path ("a/b/C"; a dotted "a.b.C"
// is looked up the same way), its name and its exact JNI signature. A method that
// cannot be found is not called: the typed calls then return false, 0, 0.0f, ""
// or (null, 0). With no back end installed every call behaves so.
//
// Only the desktop registry (JavaRegistry) is built on Linux.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // The installed back end, or null. Not owned.
    static JavaBridge* getInstance();
    static void setInstance(JavaBridge* bridge);

    // std::monostate when the method cannot be found or called.
    virtual JavaValue callStaticMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const JavaArguments& arguments) = 0;
    // Binds the native method of the class to the callback, replacing an earlier binding.
    // The callback's alternative must be the one of `kind`.
    virtual void registerNativeMethod(const std::string& classPath, const std::string& method,
                                      NativeMethodSignature kind, NativeCallback callback) = 0;

    // Typed calls on the installed back end. Arguments: std::string or const char*
    // (String), std::int32_t (I), std::int64_t (J), float (F), bool (Z) and
    // std::pair<const char*, int> (a ByteBuffer over that memory, valid during the call).
    template <typename... Arguments>
    static void callStaticVoidMethod(const char* classPath, const char* method, const char* signature,
                                     const Arguments&... arguments)
    {
        call(classPath, method, signature, {toJavaValue(arguments)...});
    }
    template <typename... Arguments>
    static bool callStaticBoolMethod(const char* classPath, const char* method, const char* signature,
                                     const Arguments&... arguments)
    {
        return resultOr(call(classPath, method, signature, {toJavaValue(arguments)...}), false);
    }
    template <typename... Arguments>
    static std::int32_t callStaticIntMethod(const char* classPath, const char* method, const char* signature,
                                            const Arguments&... arguments)
    {
        return resultOr(call(classPath, method, signature, {toJavaValue(arguments)...}), std::int32_t {0});
    }
    template <typename... Arguments>
    static float callStaticFloatMethod(const char* classPath, const char* method, const char* signature,
                                       const Arguments&... arguments)
    {
        return resultOr(call(classPath, method, signature, {toJavaValue(arguments)...}), 0.0f);
    }
    template <typename... Arguments>
    static std::string callStaticStringMethod(const char* classPath, const char* method, const char* signature,
                                              const Arguments&... arguments)
    {
        return resultOr(call(classPath, method, signature, {toJavaValue(arguments)...}), std::string());
    }
    // (address, capacity) of the returned buffer; copy the bytes at once.
    template <typename... Arguments>
    static std::pair<const char*, int> callStaticBytesMethod(const char* classPath, const char* method,
                                                             const char* signature, const Arguments&... arguments)
    {
        const JavaByteBuffer buffer =
            resultOr(call(classPath, method, signature, {toJavaValue(arguments)...}), JavaByteBuffer {});
        if (buffer.address == nullptr || buffer.capacity <= 0) {
            return {nullptr, 0};
        }
        return {buffer.address, buffer.capacity};
    }

    static void registerNativeCallBack(const char* classPath, const char* method, NativeMethodSignature kind,
                                       NativeCallback callback);

private:
    static JavaValue call(const char* classPath, const char* method, const char* signature,
                          const JavaArguments& arguments);

    template <typename T>
    static T resultOr(const JavaValue& value, T fallback)
    {
        const T* result = std::get_if<T>(&value);
        return result != nullptr ? *result : fallback;
    }

    static JavaValue toJavaValue(const std::string& text) { return text; }
    static JavaValue toJavaValue(const char* text) { return std::string(text != nullptr ? text : ""); }
    static JavaValue toJavaValue(std::int32_t number) { return number; }
    static JavaValue toJavaValue(std::int64_t number) { return number; }
    static JavaValue toJavaValue(float number) { return number; }
    static JavaValue toJavaValue(bool flag) { return flag; }
    static JavaValue toJavaValue(const std::pair<const char*, int>& bytes)
    {
        return JavaByteBuffer {bytes.first, bytes.second};
    }
};

} // namespace platform

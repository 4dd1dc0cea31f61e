#pragma once

#include "platform/bridge/JniTypes.h"
#include "platform/bridge/NativeMethodSignature.h"

#include <functional>
#include <string>
#include <utility>

namespace zf {
namespace core {

// The one way native code calls static methods of the Java side and lets the Java
// side call back. Classes are slash-form paths ("jp/co/zofarin/libzfcore/util/DeviceUtils");
// each overload looks its method up under its own JNI signature. A class or method that
// cannot be found is not called and the result is false, 0, 0.0f, "" or (null, 0).
// Strings reach Java as their bytes up to the first NUL, with bytes that are not valid
// UTF-8 replaced by U+FFFD. Engine thread only.
class JNIUtils {
public:
    using NativeMethodSignature = platform::NativeMethodSignature;
    // Address and length. Going to Java the memory is viewed, not copied, during the call;
    // coming back it is the Java side's, to be copied at once.
    using Bytes = std::pair<const char*, int>;

    JNIUtils() = delete;

    static void callStaticVoidMethod(const char* className, const char* methodName);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& text);
    static void callStaticVoidMethod(const char* className, const char* methodName, int number);
    static void callStaticVoidMethod(const char* className, const char* methodName, float number);
    static void callStaticVoidMethod(const char* className, const char* methodName, int first, int second);
    static void callStaticVoidMethod(const char* className, const char* methodName, int first, int second, int third,
                                     int fourth);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& text,
                                     int number);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& text,
                                     long number);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& text,
                                     float number);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                     const std::string& second);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                     const std::string& second, int number);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                     const std::string& second, const std::string& third);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                     const std::string& second, const std::string& third, int number);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                     const std::string& second, const std::string& third, const std::string& fourth);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                     const std::string& second, const std::string& third, const std::string& fourth,
                                     int number);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                     const std::string& second, const std::string& third, const std::string& fourth,
                                     const std::string& fifth);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                     const std::string& second, const std::string& third, const std::string& fourth,
                                     const std::string& fifth, const std::string& sixth);
    static void callStaticVoidMethod(const char* className, const char* methodName, const std::string& text,
                                     const Bytes& bytes, bool flag);

    static bool callStaticBoolMethod(const char* className, const char* methodName);
    static bool callStaticBoolMethod(const char* className, const char* methodName, int number);
    static bool callStaticBoolMethod(const char* className, const char* methodName, const std::string& text);

    static int callStaticIntMethod(const char* className, const char* methodName);
    static int callStaticIntMethod(const char* className, const char* methodName, const std::string& text, float number,
                                   bool flag);

    static float callStaticFloatMethod(const char* className, const char* methodName);

    static std::string callStaticStringMethod(const char* className, const char* methodName);

    static Bytes callStaticBytesMethod(const char* className, const char* methodName, const std::string& text);

    // Binds `function` to the Java class's native method under the signature of `kind`,
    // replacing an earlier binding. The function gets the JNI environment and the calling
    // object (both null on the desktop), then the parameters of its kind: bool, std::int32_t,
    // platform::jstring (valid only during the call: copy it) or const platform::StringList&.
    // It runs on the Java side's thread and must hand its work to the engine thread.
    // A function whose parameters are not those of `kind` is not bound.
    template <typename... Parameters>
    static void registerNativeCallBack(const char* className, const char* methodName, NativeMethodSignature kind,
                                       void (*function)(platform::JNIEnv*, platform::jobject, Parameters...))
    {
        using Bound = std::function<void(typename NativeParameter<Parameters>::Received...)>;
        Bound bound = [function](typename NativeParameter<Parameters>::Received... arguments) {
            function(nullptr, nullptr, NativeParameter<Parameters>::pass(arguments)...);
        };
        registerNative(className, methodName, kind,
                       platform::NativeCallback(std::in_place_type<Bound>, std::move(bound)));
    }

private:
    // How a parameter of a native function arrives from the bridge, and how it is passed on.
    template <typename Parameter>
    struct NativeParameter {
        using Received = Parameter;
        static Parameter pass(Parameter value) { return value; }
    };

    static void registerNative(const char* className, const char* methodName, NativeMethodSignature kind,
                               platform::NativeCallback callback);
};

template <>
struct JNIUtils::NativeParameter<platform::jstring> {
    using Received = const std::string&;
    static platform::jstring pass(const std::string& text) { return text.c_str(); }
};

} // namespace core
} // namespace zf

/*
 * Typed front for calling static Java methods by name. Each overload pairs its C++ arguments with
 * a JNI signature and goes through callStatic, which hands both to the platform bridge. Void
 * overloads drop the answer; the others pass it to resultOr, which takes the value of the expected
 * type or a fallback, so a failed call looks like false, 0 or "". Signature and argument list must
 * agree in number, order and type, as Java finds the method by its name and signature together.
 */
#include "core/JNIUtils.h"

#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/JavaString.h"

#include <cstdint>

namespace zf {
namespace core {

namespace {

using platform::JavaArguments;
using platform::JavaValue;

// The JNI descriptor of a String: "L", the class name with slashes, then ";".
constexpr const char* STRING = "Ljava/lang/String;";

// Turns native text into a bridge argument; every String parameter below goes through here.
JavaValue javaString(const std::string& text)
{
    return platform::JavaString::fromNative(text).text;
}

JavaValue callStatic(const char* className, const char* methodName, const std::string& signature,
                     const JavaArguments& arguments)
{
    platform::JavaBridge* bridge = platform::JavaBridge::getInstance();
    // With no bridge or no name nothing is called, and the empty value makes resultOr give its
    // fallback.
    if (bridge == nullptr || className == nullptr || methodName == nullptr) {
        return std::monostate {};
    }
    return bridge->callStaticMethod(className, methodName, signature, arguments);
}

// T is deduced from the fallback and must be exactly the type the variant holds for the answer.
// get_if gives null for an empty value or another type, so no exception is thrown and no
// conversion is made.
template <typename T>
T resultOr(const JavaValue& value, T fallback)
{
    const T* result = std::get_if<T>(&value);
    return result != nullptr ? *result : fallback;
}

// "(" + the parameters + ")V" with `count` String parameters first.
std::string voidSignature(int count, const std::string& rest = "")
{
    // For example, voidSignature(2, "I") gives "(Ljava/lang/String;Ljava/lang/String;I)V". The
    // text in rest always follows the Strings, so it suits only methods that take their Strings
    // first.
    std::string signature = "(";
    for (int i = 0; i < count; ++i) {
        signature += STRING;
    }
    return signature + rest + ")V";
}

} // namespace

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName)
{
    callStatic(className, methodName, "()V", {});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& text)
{
    callStatic(className, methodName, voidSignature(1), {javaString(text)});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, int number)
{
    // Naming std::int32_t picks the variant's 32-bit integer, which is what "I" stands for.
    callStatic(className, methodName, "(I)V", {std::int32_t {number}});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, float number)
{
    callStatic(className, methodName, "(F)V", {number});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, int first, int second)
{
    // One letter for each argument: a new parameter needs both a letter here and an entry in the
    // list.
    callStatic(className, methodName, "(II)V", {std::int32_t {first}, std::int32_t {second}});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, int first, int second, int third,
                                    int fourth)
{
    callStatic(className, methodName, "(IIII)V",
               {std::int32_t {first}, std::int32_t {second}, std::int32_t {third}, std::int32_t {fourth}});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& text, int number)
{
    callStatic(className, methodName, voidSignature(1, "I"), {javaString(text), std::int32_t {number}});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& text, long number)
{
    // "J" is Java's 64-bit long. A C++ long has only 32 bits on some platforms, so it is widened
    // to match.
    callStatic(className, methodName, voidSignature(1, "J"), {javaString(text), std::int64_t {number}});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& text,
                                    float number)
{
    callStatic(className, methodName, voidSignature(1, "F"), {javaString(text), number});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                    const std::string& second)
{
    callStatic(className, methodName, voidSignature(2), {javaString(first), javaString(second)});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                    const std::string& second, int number)
{
    callStatic(className, methodName, voidSignature(2, "I"),
               {javaString(first), javaString(second), std::int32_t {number}});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                    const std::string& second, const std::string& third)
{
    callStatic(className, methodName, voidSignature(3), {javaString(first), javaString(second), javaString(third)});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                    const std::string& second, const std::string& third, int number)
{
    // AnalyticsUtils::sendEvent arrives here, with category, action and label as the Strings and
    // its value as the "I".
    callStatic(className, methodName, voidSignature(3, "I"),
               {javaString(first), javaString(second), javaString(third), std::int32_t {number}});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                    const std::string& second, const std::string& third, const std::string& fourth)
{
    callStatic(className, methodName, voidSignature(4),
               {javaString(first), javaString(second), javaString(third), javaString(fourth)});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                    const std::string& second, const std::string& third, const std::string& fourth,
                                    int number)
{
    callStatic(className, methodName, voidSignature(4, "I"),
               {javaString(first), javaString(second), javaString(third), javaString(fourth), std::int32_t {number}});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                    const std::string& second, const std::string& third, const std::string& fourth,
                                    const std::string& fifth)
{
    callStatic(className, methodName, voidSignature(5),
               {javaString(first), javaString(second), javaString(third), javaString(fourth), javaString(fifth)});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& first,
                                    const std::string& second, const std::string& third, const std::string& fourth,
                                    const std::string& fifth, const std::string& sixth)
{
    callStatic(className, methodName, voidSignature(6),
               {javaString(first), javaString(second), javaString(third), javaString(fourth), javaString(fifth),
                javaString(sixth)});
}

void JNIUtils::callStaticVoidMethod(const char* className, const char* methodName, const std::string& text,
                                    const Bytes& bytes, bool flag)
{
    // The pair holds the address first and the size second. Only these are put into the argument,
    // with no copy of the bytes made here, so the memory must stay valid during the call. "Z" is a
    // Java boolean.
    callStatic(className, methodName, voidSignature(1, "Ljava/nio/ByteBuffer;Z"),
               {javaString(text), platform::JavaByteBuffer {bytes.first, bytes.second}, flag});
}

bool JNIUtils::callStaticBoolMethod(const char* className, const char* methodName)
{
    // A false from Java and a call that failed give the same result, so callers cannot tell them
    // apart.
    return resultOr(callStatic(className, methodName, "()Z", {}), false);
}

bool JNIUtils::callStaticBoolMethod(const char* className, const char* methodName, int number)
{
    return resultOr(callStatic(className, methodName, "(I)Z", {std::int32_t {number}}), false);
}

bool JNIUtils::callStaticBoolMethod(const char* className, const char* methodName, const std::string& text)
{
    return resultOr(callStatic(className, methodName, "(Ljava/lang/String;)Z", {javaString(text)}), false);
}

int JNIUtils::callStaticIntMethod(const char* className, const char* methodName)
{
    // The fallback is spelled as std::int32_t so that resultOr looks for the type of an "I"
    // answer.
    return resultOr(callStatic(className, methodName, "()I", {}), std::int32_t {0});
}

int JNIUtils::callStaticIntMethod(const char* className, const char* methodName, const std::string& text, float number,
                                  bool flag)
{
    return resultOr(callStatic(className, methodName, "(Ljava/lang/String;FZ)I", {javaString(text), number, flag}),
                    std::int32_t {0});
}

float JNIUtils::callStaticFloatMethod(const char* className, const char* methodName)
{
    // The f suffix matters: a plain 0.0 would make T a double, while an "F" answer is a float.
    return resultOr(callStatic(className, methodName, "()F", {}), 0.0f);
}

std::string JNIUtils::callStaticStringMethod(const char* className, const char* methodName)
{
    // A bare "" would make T a character pointer, so the fallback is a std::string.
    return resultOr(callStatic(className, methodName, "()Ljava/lang/String;", {}), std::string());
}

JNIUtils::Bytes JNIUtils::callStaticBytesMethod(const char* className, const char* methodName, const std::string& text)
{
    // The fallback is an empty buffer, so a failed call goes through the same check as an unusable
    // answer.
    const auto buffer =
        resultOr(callStatic(className, methodName, "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", {javaString(text)}),
                 platform::JavaByteBuffer {});
    // JNI reports a capacity of -1 for a buffer whose memory it cannot reach directly. That, a
    // null address and an empty buffer all become {nullptr, 0}, so callers need to test only one
    // form.
    if (buffer.address == nullptr || buffer.capacity <= 0) {
        return {nullptr, 0};
    }
    // The bytes are not copied: the pointer leads into the Java buffer's own memory.
    return {buffer.address, buffer.capacity};
}

void JNIUtils::registerNative(const char* className, const char* methodName, NativeMethodSignature kind,
                              platform::NativeCallback callback)
{
    // A null name is ignored silently, as in callStatic, and the callback is then dropped.
    if (className == nullptr || methodName == nullptr) {
        return;
    }
    // Registering is a static call that needs no bridge instance at this point, unlike callStatic.
    // The callback is moved, as this function has no further use for it.
    platform::JavaBridge::registerNativeCallBack(className, methodName, kind, std::move(callback));
}

} // namespace core
} // namespace zf

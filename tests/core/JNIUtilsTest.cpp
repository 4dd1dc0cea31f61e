/*
 * Drives the static-method callers and the native callback registration against a registry that
 * plays the Java side. Outgoing calls are looked up by class, method and exact signature and then
 * logged, so the tests can compare what arrived and what came back. In the other direction the
 * registry fires natives on its own Java thread, and the bound functions append to a list guarded
 * by a mutex. The bridge holds just a pointer to the current registry, which several tests
 * exchange or clear on the way.
 */
#include "core/JNIUtils.h"

#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

using platform::JavaArguments;
using platform::JavaValue;
using ::testing::ElementsAre;
using zf::core::JNIUtils;

namespace {

// Class names use the slash form of JNI; the same text must be given when defining a method and
// when calling it.
constexpr const char* ECHO = "jp/co/zofarin/libzfcore/test/Echo";

// A registry with no methods of its own, installed as the bridge's back end.
class JNIUtilsTest : public ::testing::Test {
protected:
    // Installs the registry as the bridge's global instance and silences the log's stderr output;
    // the destructor undoes both.
    JNIUtilsTest()
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        platform::JavaBridge::setInstance(&registry);
    }
    ~JNIUtilsTest() override
    {
        // Must happen in the destructor's body, because the registry member is destroyed right
        // after it and the bridge would keep a dangling pointer.
        platform::JavaBridge::setInstance(nullptr);
        platform::AndroidLog::getInstance().setStderrEnabled(true);
    }

    // The handler captures the answer by copy, so it outlives this call, and returns it whatever
    // the arguments are. The default empty answer suits void methods.
    void define(const char* method, const char* signature, JavaValue answer = {})
    {
        registry.defineMethod(ECHO, method, signature, [answer](const JavaArguments&) { return answer; });
    }

    platform::JavaRegistry registry;
};

TEST_F(JNIUtilsTest, EveryVoidOverloadCallsItsSignatureWithItsArguments)
{
    const std::string s = "s";
    // A pointer with an explicit length; the terminator of the literal is not part of the three
    // bytes.
    const JNIUtils::Bytes bytes {"abc", 3};
    // Holds the signature to define, the call that should choose it, and the expected log entry
    // written as signature, space, method and arguments.
    struct Case {
        const char* signature;
        std::function<void()> call;
        const char* expected;
    };
    const Case cases[] = {
        {"()V", [] { JNIUtils::callStaticVoidMethod(ECHO, "m"); }, "()V m()"},
        {"(Ljava/lang/String;)V", [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s); },
         "(Ljava/lang/String;)V m(\"s\")"},
        {"(I)V", [] { JNIUtils::callStaticVoidMethod(ECHO, "m", -7); }, "(I)V m(-7)"},
        {"(F)V", [] { JNIUtils::callStaticVoidMethod(ECHO, "m", 0.5f); }, "(F)V m(0.5f)"},
        {"(II)V", [] { JNIUtils::callStaticVoidMethod(ECHO, "m", 1, 2); }, "(II)V m(1, 2)"},
        {"(IIII)V", [] { JNIUtils::callStaticVoidMethod(ECHO, "m", 1, 2, 3, 4); }, "(IIII)V m(1, 2, 3, 4)"},
        {"(Ljava/lang/String;I)V", [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, 5); },
         "(Ljava/lang/String;I)V m(\"s\", 5)"},
        {"(Ljava/lang/String;J)V", [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, -5000000000L); },
         "(Ljava/lang/String;J)V m(\"s\", -5000000000L)"},
        {"(Ljava/lang/String;F)V", [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, 1.5f); },
         "(Ljava/lang/String;F)V m(\"s\", 1.5f)"},
        {"(Ljava/lang/String;Ljava/lang/String;)V", [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, "t"); },
         "(Ljava/lang/String;Ljava/lang/String;)V m(\"s\", \"t\")"},
        {"(Ljava/lang/String;Ljava/lang/String;I)V", [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, "t", 9); },
         "(Ljava/lang/String;Ljava/lang/String;I)V m(\"s\", \"t\", 9)"},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, "t", "u"); },
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V m(\"s\", \"t\", \"u\")"},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, "t", "u", 3); },
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V m(\"s\", \"t\", \"u\", 3)"},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, "t", "u", "v"); },
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V m(\"s\", \"t\", \"u\", \"v\")"},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, "t", "u", "v", 4); },
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V "
         "m(\"s\", \"t\", \"u\", \"v\", 4)"},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, "t", "u", "v", "w"); },
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V "
         "m(\"s\", \"t\", \"u\", \"v\", \"w\")"},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;)V",
         [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, "t", "u", "v", "w", "x"); },
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;)V m(\"s\", \"t\", \"u\", \"v\", \"w\", \"x\")"},
        {"(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V",
         [&] { JNIUtils::callStaticVoidMethod(ECHO, "m", s, bytes, true); },
         "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V m(\"s\", bytes[3], true)"},
        {"(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V",
         [&] {
             // An empty buffer must still arrive as a buffer argument, logged as bytes[0].
             JNIUtils::callStaticVoidMethod(ECHO, "m", s, JNIUtils::Bytes {"", 0}, false);
         },
         "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V m(\"s\", bytes[0], false)"},
    };
    for (const Case& c : cases) {
        // Each case gets a registry that knows one signature only. If the call resolved to another
        // overload, nothing would be found and the count of logged calls would be 0 instead of 1.
        platform::JavaRegistry fresh;
        platform::JavaBridge::setInstance(&fresh);
        // No handler is needed for a void method; the call is logged all the same.
        fresh.defineMethod(ECHO, "m", c.signature, nullptr);
        c.call();
        const auto calls = fresh.getCalls();
        ASSERT_EQ(calls.size(), 1u) << c.expected;
        const std::string described = calls[0].describe();
        // The description begins with the class name and a dot. The class name itself contains
        // only slashes, so cutting after the first dot leaves the method part: the call with -7
        // becomes "(I)V m(-7)". Dots inside arguments such as 0.5f come later and are kept.
        EXPECT_EQ(calls[0].signature + " " + described.substr(described.find('.') + 1), c.expected);
    }
    // The last fresh registry went out of scope with the loop, so the bridge must point at the
    // fixture's one again.
    platform::JavaBridge::setInstance(&registry);
}

TEST_F(JNIUtilsTest, ResultsComeBackFromTheJavaSide)
{
    // Static storage keeps the bytes valid for as long as the result points at them. The length of
    // 7 covers "payload" without its terminator.
    static const char buffer[] = "payload";
    define("b0", "()Z", true);
    define("b1", "(I)Z", true);
    define("b2", "(Ljava/lang/String;)Z", true);
    define("i0", "()I", std::int32_t {-42});
    define("i1", "(Ljava/lang/String;FZ)I", std::int32_t {7});
    define("f0", "()F", 2.25f);
    // Begins with a character of three UTF-8 bytes, which must come back unaltered.
    define("s0", "()Ljava/lang/String;", std::string("\xE6\x97\xA5 text"));
    define("y1", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", platform::JavaByteBuffer {buffer, 7});

    EXPECT_TRUE(JNIUtils::callStaticBoolMethod(ECHO, "b0"));
    EXPECT_TRUE(JNIUtils::callStaticBoolMethod(ECHO, "b1", 3));
    EXPECT_TRUE(JNIUtils::callStaticBoolMethod(ECHO, "b2", "x"));
    EXPECT_EQ(JNIUtils::callStaticIntMethod(ECHO, "i0"), -42);
    EXPECT_EQ(JNIUtils::callStaticIntMethod(ECHO, "i1", "cue", 0.5f, true), 7);
    EXPECT_EQ(JNIUtils::callStaticFloatMethod(ECHO, "f0"), 2.25f);
    EXPECT_EQ(JNIUtils::callStaticStringMethod(ECHO, "s0"), "\xE6\x97\xA5 text");
    EXPECT_EQ(JNIUtils::callStaticBytesMethod(ECHO, "y1", "key"), (JNIUtils::Bytes {buffer, 7}));

    const auto calls = registry.getCalls();
    ASSERT_EQ(calls.size(), 8u);
    // The log keeps the order of the calls, so index 4 is the fifth one made, the call with three
    // mixed arguments.
    EXPECT_EQ(calls[4].describe(), std::string(ECHO) + ".i1(\"cue\", 0.5f, true)");
}

TEST_F(JNIUtilsTest, MissingMethodsGiveTheFailureResultAndCallNothing)
{
    // Same names under other signatures: only an exact signature is found.
    define("q", "(Ljava/lang/String;)V");
    // The return type belongs to the signature as well: a boolean query looks for "()Z" and must
    // not find this "()V", even though its handler would answer true.
    define("r", "()V", true);
    // Runs the overloads with one class and method name and expects the neutral value of each
    // result type: false, 0, 0.0f, an empty string or a null buffer of length 0. The closing void
    // call has no result, so only the empty log shows that it was not delivered.
    auto expectFailures = [](const char* className, const char* method) {
        EXPECT_FALSE(JNIUtils::callStaticBoolMethod(className, method));
        EXPECT_FALSE(JNIUtils::callStaticBoolMethod(className, method, 1));
        EXPECT_FALSE(JNIUtils::callStaticBoolMethod(className, method, "x"));
        EXPECT_EQ(JNIUtils::callStaticIntMethod(className, method), 0);
        EXPECT_EQ(JNIUtils::callStaticIntMethod(className, method, "x", 1.0f, true), 0);
        EXPECT_EQ(JNIUtils::callStaticFloatMethod(className, method), 0.0f);
        EXPECT_EQ(JNIUtils::callStaticStringMethod(className, method), "");
        EXPECT_EQ(JNIUtils::callStaticBytesMethod(className, method, "x"), (JNIUtils::Bytes {nullptr, 0}));
        JNIUtils::callStaticVoidMethod(className, method, 1);
    };
    expectFailures(ECHO, "q");
    expectFailures(ECHO, "r");
    expectFailures("jp/co/zofarin/libzfcore/test/Missing", "q");
    // Null names must count as not found rather than be dereferenced.
    expectFailures(nullptr, nullptr);
    EXPECT_TRUE(registry.getCalls().empty());

    // With no registry installed at all, the results must be the same as for a missing method.
    platform::JavaBridge::setInstance(nullptr);
    expectFailures(ECHO, "q");
}

TEST_F(JNIUtilsTest, StringsReachJavaAsValidUtf8UpToTheirFirstNul)
{
    define("m", "(Ljava/lang/String;)V");
    struct Case {
        std::string native;
        std::string java;
    };
    // Valid text passes unchanged, including a character of four bytes. The byte FF never occurs
    // in UTF-8, and a lone C3 lacks its second byte; each turns into one replacement character, EF
    // BF BD. The last text has seven bytes but ends for Java at its embedded NUL, leaving "cut".
    // The literals around "b" are split because the hex escape would otherwise swallow the letter
    // as another digit.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"\xE3\x81\x82\xF0\x9F\x98\x80", "\xE3\x81\x82\xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC3", "\xEF\xBF\xBD"},
        {std::string("cut\0off", 7), "cut"},
    };
    for (const Case& c : cases) {
        // Emptied on each pass so that exactly one call is present and index 0 belongs to this
        // case.
        registry.clearLog();
        JNIUtils::callStaticVoidMethod(ECHO, "m", c.native);
        const auto calls = registry.getCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].stringAt(0), c.java);
    }
}

// Natives bound with JNI-shaped functions; the test thread reads what the Java thread wrote.
std::mutex receivedMutex;
// Lives at namespace scope because the natives are plain functions and have no object to write to.
std::vector<std::string> received;

// The one place where the natives append; it takes the lock because they run on the Java thread.
void record(const std::string& line)
{
    std::lock_guard<std::mutex> lock(receivedMutex);
    received.push_back(line);
}

// Has the same shape as the function after it and differs only in the word it logs, which tells
// the two bindings apart.
void onInt(platform::JNIEnv*, platform::jobject, std::int32_t value)
{
    record("first " + std::to_string(value));
}

void onIntAgain(platform::JNIEnv*, platform::jobject, std::int32_t value)
{
    record("latest " + std::to_string(value));
}

// Both the environment and the object are expected to be null here; if either were set, the line
// would begin with "env " and no longer match.
void onStrings(platform::JNIEnv* environment, platform::jobject object, platform::jstring a, platform::jstring b,
               platform::jstring c)
{
    record(std::string(environment == nullptr && object == nullptr ? "" : "env ") + a + "|" + b + "|" + c);
}

// Logs the size of the list rather than its items, so code 3 with two keys gives "3:2".
void onCodeAndList(platform::JNIEnv*, platform::jobject, std::int32_t code, const platform::StringList& keys)
{
    record(std::to_string(code) + ":" + std::to_string(keys.size()));
}

void onNothing(platform::JNIEnv*, platform::jobject)
{
    record("nothing");
}

TEST_F(JNIUtilsTest, NativesAreBoundUnderTheirKindAndRebindingReplacesThem)
{
    using Kind = JNIUtils::NativeMethodSignature;
    // The list outlives a single test, so leftovers from an earlier run in the same process are
    // dropped first.
    received.clear();
    JNIUtils::registerNativeCallBack(ECHO, "onInt", Kind::INT, &onInt);
    registry.fireNative(ECHO, "onInt", std::tuple<std::int32_t> {1});
    // Lets the Java thread finish the first call before the name is bound anew; otherwise a
    // pending call could meet the second function and log the wrong word.
    registry.waitForJavaThread();
    JNIUtils::registerNativeCallBack(ECHO, "onInt", Kind::INT, &onIntAgain);
    // The smallest 32-bit value shows that sign and full width survive the trip. One line for this
    // call proves that the second registration took the place of the first instead of joining it.
    registry.fireNative(ECHO, "onInt", std::tuple<std::int32_t> {std::numeric_limits<std::int32_t>::min()});
    JNIUtils::registerNativeCallBack(ECHO, "onStrings", Kind::STRING_STRING_STRING, &onStrings);
    // The tuple's types stand for the Java argument list, and the empty middle text must keep its
    // position, giving "a||c".
    registry.fireNative(ECHO, "onStrings", std::tuple<std::string, std::string, std::string> {"a", "", "c"});
    JNIUtils::registerNativeCallBack(ECHO, "onList", Kind::INT_STRING_ARRAY, &onCodeAndList);
    registry.fireNative(ECHO, "onList", std::tuple<std::int32_t, platform::StringList> {3, {"k1", "k2"}});
    JNIUtils::registerNativeCallBack(ECHO, "onNothing", Kind::VOID_NO_ARGS, &onNothing);
    registry.fireNative(ECHO, "onNothing", std::tuple<> {});
    // A function that does not fit its kind stays unbound.
    JNIUtils::registerNativeCallBack(ECHO, "onWrong", Kind::STRING, &onInt);
    // Firing an unbound name must leave no line, so the list ends with the entry from the call
    // before it.
    registry.fireNative(ECHO, "onWrong", std::tuple<std::string> {"x"});
    // Has to come before the list is read, since the check below takes no lock and relies on the
    // Java thread having finished its work.
    registry.waitForJavaThread();

    // The lines appear in the order in which the natives were fired.
    EXPECT_THAT(received, ElementsAre("first 1", "latest -2147483648", "a||c", "3:2", "nothing"));
    EXPECT_FALSE(registry.isNativeRegistered(ECHO, "onWrong"));
}

} // namespace

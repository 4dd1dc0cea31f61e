/*
 * Tests the registry that stands behind JavaBridge's static calls. Methods are defined under
 * class, name and signature, and a call finds one only when all three match; otherwise the caller
 * gets the default for its type. In the other direction, fireNative queues an answer for a Java
 * thread, which runs the callback bound at that moment. Both directions leave entries in a bounded
 * log, and tests have to wait for the Java thread before reading what a native did.
 */
#include "platform/bridge/JavaRegistry.h"
#include "platform/bridge/AndroidLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace platform;
using ::testing::ElementsAre;

namespace {

constexpr const char* CLASS = "jp/co/zofarin/libzfcore/util/TestUtils";

class JavaRegistryTest : public ::testing::Test {
protected:
    // The registry is a member and so is new for each test, but the bridge pointer and the device
    // log are shared by the process. The pointer is therefore set and the log cleared every time.
    void SetUp() override
    {
        JavaBridge::setInstance(&registry);
        AndroidLog::getInstance().setStderrEnabled(false);
        AndroidLog::getInstance().clear();
    }
    void TearDown() override { AndroidLog::getInstance().setStderrEnabled(true); }

    // Defines a method that records what it was given and answers `result`.
    void define(const char* method, const char* signature, JavaValue result)
    {
        // The answer is copied into the closure, so it outlives this call. The arguments are
        // copied as well, but a byte buffer among them may still point at the caller's memory.
        registry.defineMethod(CLASS, method, signature, [this, result](const JavaArguments& arguments) {
            received.push_back(arguments);
            return result;
        });
    }

    JavaRegistry registry;
    std::vector<JavaArguments> received;
};

TEST_F(JavaRegistryTest, MissingMethodsGiveDefaultsAndCallNothing)
{
    // Each of these is defined correctly, so every miss below comes from the one thing that
    // differs in the call.
    define("flag", "()Z", true);
    define("number", "()I", 7);
    define("ratio", "()F", 0.5f);
    define("text", "()Ljava/lang/String;", std::string("x"));
    define("bytes", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", JavaByteBuffer {"ab", 2});
    define("run", "()V", std::monostate {});

    // Wrong method name, wrong signature, wrong class.
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(CLASS, "flags", "()Z"));
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(CLASS, "flag", "(I)Z", 1));
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod("jp/co/zofarin/libzfcore/util/Other", "flag", "()Z"));
    // Even the return type is part of the key: "()J" does not find the method defined as "()I".
    EXPECT_EQ(JavaBridge::callStaticIntMethod(CLASS, "number", "()J"), 0);
    EXPECT_EQ(JavaBridge::callStaticFloatMethod(CLASS, "ratios", "()F"), 0.0f);
    EXPECT_EQ(JavaBridge::callStaticStringMethod(CLASS, "texts", "()Ljava/lang/String;"), "");
    const auto bytes =
        JavaBridge::callStaticBytesMethod(CLASS, "byte", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", std::string("k"));
    EXPECT_EQ(bytes.first, nullptr);
    EXPECT_EQ(bytes.second, 0);
    JavaBridge::callStaticVoidMethod(CLASS, "run", "(I)V", 3);

    EXPECT_TRUE(received.empty());
    // A miss leaves no entry, so the log lists only calls that reached a method.
    EXPECT_TRUE(registry.getLog().empty());

    // Without any back end the typed calls give the same defaults.
    JavaBridge::setInstance(nullptr);
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(CLASS, "flag", "()Z"));
    EXPECT_EQ(JavaBridge::callStaticStringMethod(CLASS, "text", "()Ljava/lang/String;"), "");
    EXPECT_TRUE(received.empty());
}

TEST_F(JavaRegistryTest, ResultsOfEveryTypeComeBack)
{
    define("flag", "(I)Z", true);
    define("number", "(Ljava/lang/String;FZ)I", 42);
    define("ratio", "()F", 0.25f);
    define("text", "()Ljava/lang/String;", std::string("caf\xC3\xA9"));
    // Static storage keeps the bytes valid for as long as the buffer that points at them. The NUL
    // in the middle shows that the length decides the size, not a terminator.
    static const char stored[] = {'a', '\0', 'b'};
    define("bytes", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", JavaByteBuffer {stored, 3});

    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(CLASS, "flag", "(I)Z", 0));
    EXPECT_EQ(JavaBridge::callStaticIntMethod(CLASS, "number", "(Ljava/lang/String;FZ)I", "se", 1.0f, false), 42);
    EXPECT_EQ(JavaBridge::callStaticFloatMethod(CLASS, "ratio", "()F"), 0.25f);
    // Valid UTF-8 comes back byte for byte.
    EXPECT_EQ(JavaBridge::callStaticStringMethod(CLASS, "text", "()Ljava/lang/String;"), "caf\xC3\xA9");
    const auto bytes =
        JavaBridge::callStaticBytesMethod(CLASS, "bytes", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", "k");
    EXPECT_EQ(std::string(bytes.first, static_cast<std::size_t>(bytes.second)), std::string(stored, 3));
}

TEST_F(JavaRegistryTest, ArgumentsArriveConvertedAndAreLoggedInOrder)
{
    define("put", "(Ljava/lang/String;J)V", std::monostate {});
    define("save", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", std::monostate {});
    define("open", "(Ljava/lang/String;)V", std::monostate {});

    // The string has six bytes but arrives as "a", cut at its first NUL as a C string would be.
    // The number does not fit in 32 bits, so a narrowing on the way would show.
    JavaBridge::callStaticVoidMethod(CLASS, "put", "(Ljava/lang/String;J)V", std::string("a\0tail", 6),
                                     std::int64_t {-5000000000});
    JavaBridge::callStaticVoidMethod(CLASS, "save", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", "",
                                     std::pair<const char*, int> {"", 0}, true);
    // Dotted class names find the slashed class.
    JavaBridge::callStaticVoidMethod("jp.co.zofarin.libzfcore.util.TestUtils", "open", "(Ljava/lang/String;)V",
                                     "bad\xFF\xC3(");

    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(std::get<std::string>(received[0][0]), "a");
    EXPECT_EQ(std::get<std::int64_t>(received[0][1]), -5000000000);
    EXPECT_EQ(std::get<std::string>(received[1][0]), "");
    EXPECT_EQ(std::get<JavaByteBuffer>(received[1][1]).capacity, 0);
    EXPECT_TRUE(std::get<bool>(received[1][2]));
    EXPECT_EQ(std::get<std::string>(received[2][0]), "bad\xEF\xBF\xBD\xEF\xBF\xBD(");

    std::vector<std::string> described;
    for (const JavaLogEntry& entry : registry.getCalls()) {
        described.push_back(entry.describe());
    }
    // Entries show a long with an L suffix and a buffer by its size only. The class name is logged
    // as the caller wrote it, so the last entry keeps its dots although the lookup converted them.
    EXPECT_THAT(described,
                ElementsAre(CLASS + std::string(".put(\"a\", -5000000000L)"),
                            CLASS + std::string(".save(\"\", bytes[0], true)"),
                            "jp.co.zofarin.libzfcore.util.TestUtils.open(\"bad\xEF\xBF\xBD\xEF\xBF\xBD(\")"));
    const auto lines = AndroidLog::getInstance().getLines();
    // Two bad bytes in one string cause a single warning.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].text, ::testing::HasSubstr("invalid UTF-8"));
}

TEST_F(JavaRegistryTest, ByteBufferArgumentIsLoggedAsACopy)
{
    define("save", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", std::monostate {});
    {
        std::string data = "payload";
        JavaBridge::callStaticVoidMethod(CLASS, "save", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", "k",
                                         std::pair<const char*, int> {data.data(), static_cast<int>(data.size())},
                                         false);
        // Changes the caller's bytes after the call. The log entry still reads "payload", so it
        // holds its own copy and stays valid once the string is gone.
        data.assign(data.size(), 'x');
    }
    const auto calls = registry.getCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<JavaLogEntry::Bytes>(calls[0].arguments[1]).data, "payload");
}

TEST_F(JavaRegistryTest, LogKeepsTheNewestEntriesOfALongRun)
{
    // A method defined without a body can still be called, and is logged.
    registry.defineMethod(CLASS, "tick", "(I)V", nullptr);
    // Three more calls than the log holds. The calls are numbered from 0, so entries 0, 1 and 2
    // are pushed out, the oldest left is 3 and the newest is calls - 1.
    const int calls = static_cast<int>(JavaRegistry::LOG_CAPACITY) + 3;
    for (int i = 0; i < calls; ++i) {
        JavaBridge::callStaticVoidMethod(CLASS, "tick", "(I)V", i);
    }
    const auto log = registry.getLog();
    ASSERT_EQ(log.size(), JavaRegistry::LOG_CAPACITY);
    EXPECT_EQ(log.front().intAt(0), 3);
    EXPECT_EQ(log.back().intAt(0), calls - 1);
}

TEST_F(JavaRegistryTest, ArgumentsThatDoNotFitTheSignatureAreRefused)
{
    define("score", "(Ljava/lang/String;I)V", std::monostate {});
    define("wrongAnswer", "()I", std::string("not an int"));

    // One argument too few, then a float where the signature has I. Both are refused before the
    // method runs; nothing is converted to make it fit.
    JavaBridge::callStaticVoidMethod(CLASS, "score", "(Ljava/lang/String;I)V", "board");
    JavaBridge::callStaticVoidMethod(CLASS, "score", "(Ljava/lang/String;I)V", "board", 1.5f);
    EXPECT_TRUE(received.empty());
    // A stand-in answering the wrong type yields the default.
    EXPECT_EQ(JavaBridge::callStaticIntMethod(CLASS, "wrongAnswer", "()I"), 0);

    // Q is no JNI type code, and "(I" lacks the closing bracket and the return type. A malformed
    // signature throws when the method is defined, so it does not wait for a first call to show.
    EXPECT_THROW(registry.defineMethod(CLASS, "broken", "(Q)V", nullptr), std::invalid_argument);
    EXPECT_THROW(registry.defineMethod(CLASS, "broken", "(I", nullptr), std::invalid_argument);
}

TEST_F(JavaRegistryTest, NativesRunOnTheJavaThreadWithTheLatestBinding)
{
    std::vector<std::string> calls;
    // Atomic because the callback writes it on the Java thread. The plain vector beside it is read
    // only after waitForJavaThread().
    std::atomic<bool> onCallerThread {false};
    const std::thread::id callerThread = std::this_thread::get_id();
    // Binds the same native again under another label. The label is copied into the callback, as
    // the parameter ends with this call.
    auto bind = [&](const std::string& name) {
        JavaBridge::registerNativeCallBack(
            CLASS, "nativeAnswer", NativeMethodSignature::STRING_BOOLEAN,
            std::function<void(const std::string&, bool)>([&, name](const std::string& text, bool flag) {
                // Keeps a true once set, so a single run on the calling thread would be noticed.
                onCallerThread = onCallerThread || std::this_thread::get_id() == callerThread;
                calls.push_back(name + ":" + text + (flag ? ":1" : ":0"));
            }));
    };
    bind("first");
    bind("second");
    // The tuple's types have to match the kind given at registration, here a string and a bool.
    registry.fireNative(CLASS, "nativeAnswer", std::tuple<std::string, bool> {"user_data_key", true});
    registry.waitForJavaThread();

    EXPECT_THAT(calls, ElementsAre("second:user_data_key:1"));
    EXPECT_FALSE(onCallerThread);
}

TEST_F(JavaRegistryTest, UnboundOrMismatchedNativesAreLoggedAndDropped)
{
    int calls = 0;
    JavaBridge::registerNativeCallBack(CLASS, "nativeInt", NativeMethodSignature::INT,
                                       std::function<void(std::int32_t)>([&](std::int32_t) { ++calls; }));
    // A function that does not fit its kind is not bound.
    JavaBridge::registerNativeCallBack(CLASS, "nativeFlag", NativeMethodSignature::INT,
                                       std::function<void(bool)>([&](bool) { ++calls; }));
    EXPECT_FALSE(registry.isNativeRegistered(CLASS, "nativeFlag"));

    platform::AndroidLog::getInstance().clear();
    // Of the four, only the last fits. The first has no binding; the next two carry a string and a
    // bool where an int is bound, and the bool is not converted to a number.
    registry.fireNative(CLASS, "nativeMissing", std::tuple<> {});
    registry.fireNative(CLASS, "nativeInt", std::tuple<std::string> {"secret-token"});
    registry.fireNative(CLASS, "nativeInt", std::tuple<bool> {true});
    registry.fireNative(CLASS, "nativeInt", std::tuple<std::int32_t> {2});
    registry.waitForJavaThread();

    EXPECT_EQ(calls, 1);
    std::vector<std::string> described;
    for (const JavaLogEntry& entry : registry.getLog()) {
        described.push_back(entry.describe());
    }
    const std::string prefix = CLASS;
    // The registry's own log does keep the values, even for dropped natives. Only the device log
    // leaves them out.
    EXPECT_THAT(described,
                ElementsAre("register " + prefix + ".nativeInt (I)V", "dropped native " + prefix + ".nativeMissing()",
                            "dropped native " + prefix + ".nativeInt(\"secret-token\")",
                            "dropped native " + prefix + ".nativeInt(true)", "native " + prefix + ".nativeInt(2)"));
    // The device log names the native only: answers may carry tokens and ids.
    for (const auto& line : platform::AndroidLog::getInstance().getLines()) {
        EXPECT_EQ(line.text.find("secret-token"), std::string::npos) << line.text;
    }
}

TEST_F(JavaRegistryTest, EveryCallAndAnswerIsAppendedToTheDeviceLogFile)
{
    const std::filesystem::path file = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "java-calls.log";
    std::filesystem::create_directories(file.parent_path());
    // The log is appended to the file, so lines from an earlier run would otherwise come first.
    std::filesystem::remove(file);
    define("ask", "(Ljava/lang/String;)I", std::int32_t {3});
    // Bound before the file is set, which keeps the "register" line out of it.
    JavaBridge::registerNativeCallBack(CLASS, "nativeAnswer", NativeMethodSignature::INT,
                                       std::function<void(std::int32_t)>([](std::int32_t) {}));
    JavaBridge::callStaticIntMethod(CLASS, "ask", "(Ljava/lang/String;)I", "before the file");

    ASSERT_TRUE(AndroidLog::getInstance().setFile(file.string()));
    JavaBridge::callStaticIntMethod(CLASS, "ask", "(Ljava/lang/String;)I", "stage 7");
    registry.fireNative(CLASS, "nativeAnswer", std::tuple<std::int32_t> {1});
    registry.fireNative(CLASS, "nativeMissing", std::tuple<> {});
    // The natives run on the Java thread. Detaching the file before they finish would lose their
    // lines.
    registry.waitForJavaThread();
    // From here on nothing is written to the file, so the call below leaves no trace in it.
    AndroidLog::getInstance().setFile("");
    JavaBridge::callStaticIntMethod(CLASS, "ask", "(Ljava/lang/String;)I", "after the file");

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // The device log's own lines (the dropped native's warning) go there as well.
    const std::string prefix = CLASS;
    // Only what happened between the two setFile calls is listed, in order. A dropped native gives
    // two lines: its entry first, then the warning that nothing was bound.
    EXPECT_THAT(lines,
                ElementsAre("I/JavaRegistry: " + prefix + ".ask(\"stage 7\")",
                            "I/JavaRegistry: native " + prefix + ".nativeAnswer(1)",
                            "I/JavaRegistry: dropped native " + prefix + ".nativeMissing()",
                            "W/JavaRegistry: no native bound for " + prefix + ".nativeMissing; dropped"));
}

} // namespace

#include "tests/platform/bridge/StandInFixture.h"

#include "platform/bridge/JavaBridge.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

constexpr const char* SERVICES = "jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils";

class GameServicesStandInTest : public StandInFixture {
protected:
    // Left to the tests rather than done in a constructor, because one of them binds the same
    // native to callbacks of its own. Binding again replaces the earlier callback, so calling this
    // repeatedly does not double the answers.
    void bindConnect()
    {
        bindNative("google/GooglePlayGameServicesUtils", "nativeConnectCallback", NativeMethodSignature::BOOLEAN,
                   std::function<void(bool)>([this](bool flag) { connectAnswers.push_back(flag); }));
    }

    std::vector<bool> connectAnswers;
};

// Checks the two halves of the hand-off separately. Waiting for the Java thread only puts the
// answer in the queue; engine.drain() is what runs the callback. settle() would hide the
// difference.
TEST_F(GameServicesStandInTest, SignInAnswerReachesTheGameOnlyThroughTheHandOff)
{
    bindConnect();
    JavaBridge::callStaticVoidMethod(SERVICES, "signIn", "()V");
    standIns.waitForJavaThread();

    // Fired on the Java thread, waiting in the engine queue.
    EXPECT_TRUE(connectAnswers.empty());
    EXPECT_EQ(nativesOnEngineThread, 0);
    engine.drain();
    EXPECT_THAT(connectAnswers, ElementsAre(true));
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(SERVICES, "isConnected", "()Z"));
}

TEST_F(GameServicesStandInTest, ScriptedSignInAnswers)
{
    // One scripted answer, with the callback values expected in total after one and after three
    // simulated seconds.
    struct Case {
        const char* name;
        ScriptedAnswer<bool> answer;
        std::vector<bool> afterOneSecond;
        std::vector<bool> afterThreeSeconds;
        bool connectedAtEnd;
    };
    // The braces give the value, the delay in seconds and the number of deliveries. So {true,
    // 2.0f, 1} answers once after two seconds, and {true, 0.0f, 2} answers twice straight away for
    // a single signIn.
    const Case cases[] = {
        {"failure", ScriptedAnswer<bool>::atOnce(false), {false}, {false}, false},
        {"never", ScriptedAnswer<bool>::never(), {}, {}, false},
        {"delayed", {true, 2.0f, 1}, {}, {true}, true},
        {"duplicated", {true, 0.0f, 2}, {true, true}, {true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so answers and connection state are reset each time.
        // Without this, "delayed" would hand its connected state on to the case after it.
        connectAnswers.clear();
        standIns.gameServices().setConnected(false);
        standIns.gameServices().setConnectAnswer(c.answer);
        bindConnect();
        JavaBridge::callStaticVoidMethod(SERVICES, "signIn", "()V");
        // One second falls short of the two-second delay, so "delayed" has nothing yet. The later
        // two seconds bring the total to three, past the delay. settle() is needed after each step
        // to carry answers that have come due through the queue.
        standIns.advanceTime(1.0f);
        settle();
        EXPECT_EQ(connectAnswers, c.afterOneSecond);
        standIns.advanceTime(2.0f);
        settle();
        // The vector is not cleared between the two checks, so this also shows that the immediate
        // answers were not delivered again.
        EXPECT_EQ(connectAnswers, c.afterThreeSeconds);
        EXPECT_EQ(standIns.gameServices().isConnected(), c.connectedAtEnd);
    }
}

// The callback is looked up when the answer fires, not when signIn is called. Both answers are due
// after one second, when "second" has already replaced "first", so the first signIn is answered
// through "second" as well.
TEST_F(GameServicesStandInTest, EachSignInIsAnsweredOnceThroughTheLatestBinding)
{
    std::vector<std::string> answers;
    auto bind = [&](const std::string& name) {
        bindNative("google/GooglePlayGameServicesUtils", "nativeConnectCallback", NativeMethodSignature::BOOLEAN,
                   std::function<void(bool)>([&answers, name](bool) { answers.push_back(name); }));
    };
    standIns.gameServices().setConnectAnswer({true, 1.0f, 1});
    bind("first");
    JavaBridge::callStaticVoidMethod(SERVICES, "signIn", "()V");
    bind("second");
    JavaBridge::callStaticVoidMethod(SERVICES, "signIn", "()V");
    standIns.advanceTime(1.0f);
    settle();
    EXPECT_THAT(answers, ElementsAre("second", "second"));
}

TEST_F(GameServicesStandInTest, PlayerFactsAndAchievements)
{
    // Asked before an id is set: the result is empty text.
    EXPECT_EQ(JavaBridge::callStaticStringMethod(SERVICES, "getId", "()Ljava/lang/String;"), "");
    standIns.gameServices().setPlayerId("g0123");
    standIns.gameServices().setPlayerName("Player One");
    standIns.gameServices().setConnected(true);
    EXPECT_EQ(JavaBridge::callStaticStringMethod(SERVICES, "getId", "()Ljava/lang/String;"), "g0123");
    EXPECT_EQ(JavaBridge::callStaticStringMethod(SERVICES, "getName", "()Ljava/lang/String;"), "Player One");
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(SERVICES, "isConnected", "()Z"));
    // Switchable at any time; asked again at each call.
    standIns.gameServices().setConnected(false);
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(SERVICES, "isConnected", "()Z"));

    std::vector<std::vector<std::string>> shownLists;
    // Replaces the display of achievements with a recorder, so each displayAchievements call adds
    // one list to shownLists.
    standIns.hooks().showAchievements = [&](const std::vector<std::string>& unlocked) {
        shownLists.push_back(unlocked);
    };
    // Nothing is unlocked yet, and the hook is still called, with an empty list. That is the first
    // of the two expected lists.
    JavaBridge::callStaticVoidMethod(SERVICES, "displayAchievements", "()V");
    // Unlocked again each time the game reports its progress; listed once.
    JavaBridge::callStaticVoidMethod(SERVICES, "unlockAchievement", "(Ljava/lang/String;)V", "ach_first_clear");
    JavaBridge::callStaticVoidMethod(SERVICES, "unlockAchievement", "(Ljava/lang/String;)V", "ach_ten");
    JavaBridge::callStaticVoidMethod(SERVICES, "unlockAchievement", "(Ljava/lang/String;)V", "ach_first_clear");
    JavaBridge::callStaticVoidMethod(SERVICES, "displayAchievements", "()V");
    JavaBridge::callStaticVoidMethod(SERVICES, "submitScoreLeaderboard", "(Ljava/lang/String;I)V", "board", 12);
    settle();
    // Three unlock calls leave two entries, in the order of their first unlock.
    EXPECT_THAT(standIns.gameServices().getUnlockedAchievements(), ElementsAre("ach_first_clear", "ach_ten"));
    EXPECT_THAT(shownLists, ElementsAre(ElementsAre(), ElementsAre("ach_first_clear", "ach_ten")));
    EXPECT_THAT(loggedCalls("google/GooglePlayGameServicesUtils"),
                ElementsAre("google/GooglePlayGameServicesUtils.getId()", "google/GooglePlayGameServicesUtils.getId()",
                            "google/GooglePlayGameServicesUtils.getName()",
                            "google/GooglePlayGameServicesUtils.isConnected()",
                            "google/GooglePlayGameServicesUtils.isConnected()",
                            "google/GooglePlayGameServicesUtils.displayAchievements()",
                            "google/GooglePlayGameServicesUtils.unlockAchievement(\"ach_first_clear\")",
                            "google/GooglePlayGameServicesUtils.unlockAchievement(\"ach_ten\")",
                            "google/GooglePlayGameServicesUtils.unlockAchievement(\"ach_first_clear\")",
                            "google/GooglePlayGameServicesUtils.displayAchievements()",
                            "google/GooglePlayGameServicesUtils.submitScoreLeaderboard(\"board\", 12)"));
}

TEST_F(GameServicesStandInTest, SavedDataIsCopiedDuringTheCall)
{
    {
        // The explicit length counts 6 bytes, a NUL and 4 more, 11 in all. Built from the literal
        // alone, the string would stop at the NUL.
        std::string save = std::string("base64\0text", 11);
        JavaBridge::callStaticVoidMethod(
            SERVICES, "saveData", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", "user_data_key",
            std::pair<const char*, int> {save.data(), static_cast<int>(save.size())}, true);
        save.assign(save.size(), '#');
    }
    EXPECT_EQ(standIns.gameServices().getSavedData("user_data_key"), std::string("base64\0text", 11));
    const auto loaded = JavaBridge::callStaticBytesMethod(SERVICES, "loadData",
                                                          "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", "user_data_key");
    // The length has to come from the pair: the bytes contain a NUL, so reading up to a terminator
    // would give only "base64".
    EXPECT_EQ(std::string(loaded.first, static_cast<std::size_t>(loaded.second)), std::string("base64\0text", 11));

    const auto missing =
        JavaBridge::callStaticBytesMethod(SERVICES, "loadData", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", "other");
    // An unknown name gives a null pointer and size 0, so callers can test either one.
    EXPECT_EQ(missing.first, nullptr);
    EXPECT_EQ(missing.second, 0);

    // An empty save is stored as empty and loads as no bytes.
    JavaBridge::callStaticVoidMethod(SERVICES, "saveData", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", "empty",
                                     std::pair<const char*, int> {"", 0}, false);
    // The getter still finds an entry here, while the bridge call below reports size 0, the same
    // size as for an unknown name. Only the size is checked, not the pointer.
    EXPECT_EQ(standIns.gameServices().getSavedData("empty"), "");
    EXPECT_EQ(
        JavaBridge::callStaticBytesMethod(SERVICES, "loadData", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", "empty")
            .second,
        0);
}

TEST_F(GameServicesStandInTest, SyncAnswersAndExternalChanges)
{
    std::vector<std::string> syncs;
    std::vector<StringList> changes;
    // The callback joins name and flag into one string, so a single comparison checks that they
    // belong together.
    bindNative("google/GooglePlayGameServicesUtils", "nativeSyncFinishedCallback",
               NativeMethodSignature::STRING_BOOLEAN,
               std::function<void(std::string, bool)>(
                   [&](std::string name, bool flag) { syncs.push_back(name + (flag ? "=true" : "=false")); }));
    bindNative("google/GooglePlayGameServicesUtils", "nativeDataChangedExternallyCallback",
               NativeMethodSignature::STRING_ARRAY,
               std::function<void(StringList)>([&](StringList names) { changes.push_back(names); }));

    // Even a failed sync is answered: the callback gets the requested name together with false.
    standIns.gameServices().setSyncAnswer(ScriptedAnswer<bool>::atOnce(false));
    JavaBridge::callStaticVoidMethod(SERVICES, "syncData", "(Ljava/lang/String;)V", "user_data_key");
    // The names are passed on as given, with order and duplicates kept, and an empty list still
    // fires the callback. Hence two entries are expected in changes, the second one empty.
    standIns.gameServices().notifyChangedExternally({"other", "user_data_key", "user_data_key"});
    standIns.gameServices().notifyChangedExternally({});
    settle();

    EXPECT_THAT(syncs, ElementsAre("user_data_key=false"));
    EXPECT_THAT(changes, ElementsAre(StringList {"other", "user_data_key", "user_data_key"}, StringList {}));
    EXPECT_EQ(nativesOnEngineThread, 0);
}

} // namespace

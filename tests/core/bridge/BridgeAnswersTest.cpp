// How the answers of the Java side come back: fired on its thread, run once on the engine
// thread at a later tick, matched to the waiting callback of their kind.
#include "core/bridge/AdManager.h"
#include "core/bridge/GameDataManager.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/bridge/ImagePickerUtil.h"
#include "core/bridge/S3Manager.h"
#include "core/bridge/SNSManager.h"
#include "tests/core/bridge/BridgeFixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace zf::core;
using platform::ScriptedAnswer;
using Op = platform::PushTopicsStandIn::Operation;
using Reply = platform::PushTopicsStandIn::Reply;
using Heard = std::vector<std::string>;

namespace {

// What the callbacks heard. Callbacks left waiting in the singletons outlive a test, so
// they write here and capture nothing of the test.
Heard& heard()
{
    // A function static lives until the process ends, so a callback that fires in a later test
    // still has a valid place to write to.
    static Heard lines;
    return lines;
}

std::function<void(bool)> hear(const std::string& who)
{
    // The name is captured by copy, so the callback depends on nothing of its caller.
    return [who](bool flag) { heard().push_back(who + ":" + (flag ? "true" : "false")); };
}

aws::SNSManager::ErrorIdCallback hearTwo(const std::string& who)
{
    // Writes "who:error|id". A success has an empty error, as in "B:|message-1", and a failure may
    // have an empty id, as in "E:denied|".
    return [who](const std::string& error, const std::string& id) { heard().push_back(who + ":" + error + "|" + id); };
}

aws::SNSManager::ErrorCallback hearOne(const std::string& who)
{
    // With an empty error nothing follows the colon, so "attributes:" stands for success.
    return [who](const std::string& error) { heard().push_back(who + ":" + error); };
}

class BridgeAnswersTest : public BridgeFixture {
public:
    // The slot cases act through these.
    using BridgeFixture::deliverAnswers;

    // Plays an answer from the Java side that no operation has to have asked for. The class name
    // is given without the LIB prefix, which is added here.
    void fire(const std::string& className, const std::string& native, platform::NativeArguments arguments)
    {
        standIns.registry().fireNative(std::string(LIB) + className, native, std::move(arguments));
    }

protected:
    // The lines outlive each test, so those of an earlier test are dropped before this one starts.
    BridgeAnswersTest() { heard().clear(); }
};

// One row of the slot table: `act` scripts the Java side and makes the calls, and `expected` is
// all that the callbacks must have heard, in order, once the answers are delivered.
struct SlotCase {
    const char* rule;
    std::function<void(BridgeAnswersTest&, platform::JavaStandIns&)> act;
    Heard expected;
};

TEST_F(BridgeAnswersTest, AnAnswerRunsOnTheEngineThreadAtALaterTickNeverInsideTheNative)
{
    std::vector<bool> onEngine;
    int heardInside = -1;
    GamePlatformManager::getInstance()->connect([&](bool connected) {
        onEngine.push_back(onEngineThread());
        EXPECT_TRUE(connected);
    });
    // After this wait the Java thread has already fired the native. An empty list at this point
    // therefore shows that the answer was queued, not run inside the native.
    standIns.waitForJavaThread();
    heardInside = static_cast<int>(onEngine.size());
    // One frame is too early for the callback; the five frames that follow are enough.
    runFrames(1);
    EXPECT_TRUE(onEngine.empty()) << "handed over, not yet run";
    runFrames(5);
    EXPECT_EQ(heardInside, 0) << "the native only hands the answer on";
    // A single `true` proves two things at once: the callback ran exactly once, and it ran on the
    // engine thread.
    EXPECT_EQ(onEngine, std::vector<bool> {true});
}

TEST_F(BridgeAnswersTest, EachKindKeepsOneWaitingCallback)
{
    const std::vector<SlotCase> cases = {
        {"connect twice: the first answer to the second callback, the second dropped",
         [](auto&, auto&) {
             // Both requests are made before an answer is delivered. The second callback replaces
             // the first in the slot, the first answer empties the slot, and the second answer
             // finds nothing.
             GamePlatformManager::getInstance()->connect(hear("first"));
             GamePlatformManager::getInstance()->connect(hear("second"));
         },
         {"second:true"}},
        {"disconnect answers its own slot",
         [](auto&, platform::JavaStandIns& java) {
             // Answering false shows that the value itself is passed on, not just the fact that an
             // answer came.
             java.gameServices().setDisconnectAnswer(ScriptedAnswer<bool>::atOnce(false));
             GamePlatformManager::getInstance()->disconnect(hear("out"));
         },
         {"out:false"}},
        {"sync per save name: the later callback of a name, the other name on its own",
         [](auto&, auto&) {
             // Three requests give two lines: a2 has replaced a1 under "slot-a" and takes the
             // first answer for that name, while "slot-b" has a slot to itself.
             GameDataManager::getInstance()->sync("slot-a", hear("a1"));
             GameDataManager::getInstance()->sync("slot-a", hear("a2"));
             GameDataManager::getInstance()->sync("slot-b", hear("b"));
         },
         {"a2:true", "b:true"}},
        {"publish A then B: B gets the first answer, the second is dropped",
         [](auto&, auto&) {
             // Text and JSON publishing share one slot. B therefore hears "message-1", the id that
             // belongs to A's message, and the id of its own message goes nowhere.
             aws::SNSManager::getInstance()->publishText("topic", "1", hearTwo("A"));
             aws::SNSManager::getInstance()->publishJson("topic", "2", hearTwo("B"));
         },
         {"B:|message-1"}},
        {"subscribe with an empty callback: its answer reaches the waiting C",
         [](auto&, platform::JavaStandIns& java) {
             // The first subscribe is never answered, so C is still waiting when the second one
             // is. The null callback of the second call does not push C out of the slot, and C
             // hears "subscription-9".
             java.pushTopics().setNextReplies(
                 Op::SUBSCRIBE,
                 {ScriptedAnswer<Reply>::never(), ScriptedAnswer<Reply>::atOnce({"", "subscription-9"})});
             aws::SNSManager::getInstance()->subscribe("topic", "endpoint", hearTwo("C"));
             aws::SNSManager::getInstance()->subscribe("topic", "endpoint", nullptr);
         },
         {"C:|subscription-9"}},
        {"an error text and an empty id reach the callback as sent",
         [](auto&, platform::JavaStandIns& java) {
             java.pushTopics().setNextReplies(Op::CREATE_ENDPOINT, {ScriptedAnswer<Reply>::atOnce({"denied", ""})});
             aws::SNSManager::getInstance()->createEndpoint("app", "token", "", hearTwo("E"));
         },
         {"E:denied|"}},
        {"one-string answers of the push topics",
         [](auto&, auto&) {
             aws::SNSManager::getInstance()->setEndpointAttributes("endpoint", "attributes", hearOne("attributes"));
             aws::SNSManager::getInstance()->unsubscribe("subscription", hearOne("unsubscribe"));
             // The null callback leaves the waiting one in place. The first answer goes to
             // "unsubscribe" and the second finds the slot empty, so there is only one line for
             // two calls.
             aws::SNSManager::getInstance()->unsubscribe("subscription", nullptr);
         },
         {"attributes:", "unsubscribe:"}},
        {"an upload with an empty callback registers nothing; its answer is dropped",
         [](auto&, platform::JavaStandIns& java) {
             aws::S3Manager::getInstance()->putImageObject("b", "k", "image/png", "", aws::ACL_PRIVATE, "/f", nullptr);
             // True only as long as no upload with a callback has run against this registry, so
             // this row has to stay ahead of the next one, which binds the native.
             EXPECT_FALSE(
                 java.registry().isNativeRegistered(std::string(LIB) + "aws/S3Manager", "nativeCallbackPutObject"));
         },
         {}},
        {"two uploads: the second callback gets the first result",
         [](auto&, platform::JavaStandIns& java) {
             // The errors are used up in call order: "timeout" for upload A, none for upload B. B
             // has taken the slot by then, hears A's "timeout", and its own success is dropped.
             java.objectStorage().setNextErrors({"timeout", ""});
             aws::S3Manager::getInstance()->putImageObject("b", "k", "image/png", "", aws::ACL_PRIVATE, "/f",
                                                           hearOne("upload A"));
             aws::S3Manager::getInstance()->putImageObject("b", "k", "image/png", "", aws::ACL_PRIVATE, "/f",
                                                           hearOne("upload B"));
         },
         {"upload B:timeout"}},
        {"ad answer 2 is true, 0 is false",
         [](BridgeAnswersTest& test, platform::JavaStandIns& java) {
             java.ads().setInterstitialAnswer(ScriptedAnswer<int>::atOnce(2));
             AdManager::getInstance()->showInterstitial(hear("interstitial"));
             // Finishes the interstitial before the video is asked for, which fixes the order of
             // the two lines.
             test.deliverAnswers();
             java.ads().setVideoAnswer(ScriptedAnswer<int>::atOnce(0));
             AdManager::getInstance()->showVideo(hear("video"));
         },
         {"interstitial:true", "video:false"}},
        {"a video shown twice answers the later callback",
         [](auto&, platform::JavaStandIns& java) {
             // The request of "f" is never answered, so the only answer comes from the second
             // showing, when "g" already holds the slot.
             java.ads().setVideoAnswer(ScriptedAnswer<int>::never());
             AdManager::getInstance()->showVideo(hear("f"));
             java.ads().setVideoAnswer(ScriptedAnswer<int>::atOnce(1));
             AdManager::getInstance()->showVideo(hear("g"));
         },
         {"g:true"}},
        {"an answer with nothing waiting is dropped",
         [](BridgeAnswersTest& test, auto&) {
             GamePlatformManager::getInstance()->connect(hear("once"));
             test.deliverAnswers();
             // The delivery above has used up the callback "once". These two natives then arrive
             // with an empty connect slot and a save name for which nobody waits, and neither may
             // add a line.
             test.fire("google/GooglePlayGameServicesUtils", "nativeConnectCallback", std::tuple<bool> {true});
             test.fire("google/GooglePlayGameServicesUtils", "nativeSyncFinishedCallback",
                       std::tuple<std::string, bool> {"no-such-slot", true});
         },
         {"once:true"}},
        {"an answer for us-west-2 goes to that region's new manager and is dropped",
         [](BridgeAnswersTest& test, platform::JavaStandIns& java) {
             // With the scripted reply switched off, only the natives fired by hand below can
             // answer.
             java.pushTopics().setNextReplies(Op::CREATE_ENDPOINT, {ScriptedAnswer<Reply>::never()});
             aws::SNSManager::getInstance()->createEndpoint("app", "token", "", hearTwo("default"));
             // Each region has a manager with slots of its own. Nothing waits in the one for
             // us-west-2, so "endpoint-w" is lost and "default" goes on waiting.
             test.fire("aws/SNSManager", "nativeCallbackCreateEndpoint",
                       std::tuple<std::string, std::string, std::string> {"us-west-2", "", "endpoint-w"});
             test.deliverAnswers();
             EXPECT_EQ(aws::SNSManager::getInstance(aws::US_WEST_2)->getRegion(), aws::US_WEST_2);
             // "Unknown" is the region name of the default manager, so this answer does find the
             // waiting callback.
             test.fire("aws/SNSManager", "nativeCallbackCreateEndpoint",
                       std::tuple<std::string, std::string, std::string> {"Unknown", "", "endpoint-u"});
         },
         {"default:|endpoint-u"}},
        {"a region name not in the table reaches the default manager",
         [](BridgeAnswersTest& test, platform::JavaStandIns& java) {
             java.pushTopics().setNextReplies(Op::PUBLISH, {ScriptedAnswer<Reply>::never()});
             aws::SNSManager::getInstance()->publishText("topic", "m", hearTwo("default"));
             // "mars-1" names no region, and the answer falls back to the default manager, where
             // the callback is waiting.
             test.fire("aws/SNSManager", "nativeCallbackPublish",
                       std::tuple<std::string, std::string, std::string> {"mars-1", "", "m-1"});
         },
         {"default:|m-1"}},
    };
    for (const SlotCase& c : cases) {
        // Cleared for each row, so that `expected` lists the lines of that row alone.
        heard().clear();
        c.act(*this, standIns);
        deliverAnswers();
        EXPECT_EQ(heard(), c.expected) << c.rule;
    }
}

TEST_F(BridgeAnswersTest, APickAnswersItsRequestOnceWithThePathOnlyWhenPicked)
{
    const std::string picture = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/picked.png";
    std::vector<std::string> answers;
    // Holds a local by reference, unlike the callbacks above. Each request in this test must
    // therefore be answered before the test ends, or a callback left waiting would point to a dead
    // vector.
    auto record = [&answers](int result, const std::string& path) {
        answers.push_back(std::to_string(result) + ":" + path);
    };
    // The result 1 is sent twice, to show that the second sending finds no callback.
    standIns.imagePicker().setAnswer(ScriptedAnswer<int> {1, 0.0f, 2});
    ImagePickerUtil::pickAndSaveImage(picture, 150.0f, record);
    deliverAnswers();
    EXPECT_EQ(answers, std::vector<std::string> {"1:" + picture}) << "a second answer finds the callback cleared";

    standIns.imagePicker().setAnswer(ScriptedAnswer<int>::atOnce(0));
    ImagePickerUtil::pickAndSaveImage(picture, 150.0f, record);
    deliverAnswers();
    // A result of 0 comes with an empty path, although the request named one.
    EXPECT_EQ(answers.back(), "0:");

    standIns.imagePicker().setAnswer(ScriptedAnswer<int>::never());
    ImagePickerUtil::pickAndSaveImage("", 150.0f, record);
    // The picker itself stays silent here, so the answer to the third request is sent by hand.
    fire("image/picker/ImagePickerManager", "executePickCallback", std::tuple<std::int32_t> {1});
    deliverAnswers();
    EXPECT_EQ(answers.back(), "1:") << "an empty path passes through";
    // Three requests, three lines: the repeated answer of the first one added nothing.
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(BridgeAnswersTest, WithoutTheJavaSideCallsAreSkippedQueriesAreEmptyAndCallbacksWait)
{
    GamePlatformManager* platformManager = GamePlatformManager::getInstance();
    // Neither request may be answered, so that both "earlier" callbacks still hold their slots
    // when the Java side goes away.
    standIns.gameServices().setConnectAnswer(ScriptedAnswer<bool>::never());
    standIns.gameServices().setSyncAnswer(ScriptedAnswer<bool>::never());
    platformManager->connect(hear("earlier"));
    GameDataManager::getInstance()->sync("absent", hear("earlier sync"));
    removeJavaSide();
    EXPECT_FALSE(platformManager->isConnected());
    EXPECT_EQ(platformManager->getId(), "");
    EXPECT_EQ(platformManager->getName(), "");
    // Stays true while isConnected() is false, so it does not depend on an answer from the Java
    // side.
    EXPECT_TRUE(platformManager->isSigninSuccess());
    EXPECT_EQ(GameDataManager::getInstance()->loadData("user_data_key"), "");
    EXPECT_FALSE(AdManager::getInstance()->canShowInterstitial());
    EXPECT_FALSE(AdManager::getInstance()->canShowVideo());
    EXPECT_FALSE(AdManager::getInstance()->isVideoPlaying());
    // No call goes out, but the callback is stored all the same and takes the place of "earlier".
    platformManager->connect(hear("waiting"));
    GameDataManager::getInstance()->sync("absent", hear("sync waiting"));
    deliverAnswers();
    EXPECT_TRUE(heard().empty());

    standIns.install();
    // No connect or sync is made after the reinstall. Whoever hears these two answers must have
    // entered its slot while the Java side was away.
    fire("google/GooglePlayGameServicesUtils", "nativeConnectCallback", std::tuple<bool> {false});
    fire("google/GooglePlayGameServicesUtils", "nativeSyncFinishedCallback",
         std::tuple<std::string, bool> {"absent", false});
    deliverAnswers();
    EXPECT_EQ(heard(), (Heard {"waiting:false", "sync waiting:false"}))
        << "the later callbacks took the slots and wait for an answer";
}

} // namespace

#include "tests/platform/bridge/StandInFixture.h"

#include "platform/bridge/JavaBridge.h"
#include "tests/support/ScratchPath.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using ::testing::ElementsAre;

namespace {

constexpr const char* S3 = "jp/co/zofarin/libzfcore/aws/S3Manager";
constexpr const char* SNS = "jp/co/zofarin/libzfcore/aws/SNSManager";
// Six strings, in the order put() passes them: bucket, key, content type, cache control, ACL and
// source path. The lookup goes by signature as well as name, so the text and the argument list
// have to change together.
constexpr const char* PUT_OBJECT = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                   "Ljava/lang/String;Ljava/lang/String;)V";
// Void signatures for two, three and four strings. The three-string one is S3_ARGS because S3 is
// already the class path above.
constexpr const char* S2 = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* S3_ARGS = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* S4 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class CloudStandInsTest : public StandInFixture {
protected:
    CloudStandInsTest()
    {
        // Files left by an earlier run would disturb the exists() checks below, so the folder
        // starts empty. The member is declared further down but is initialised before this body
        // runs.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The temporary stream is destroyed at the end of the statement, so the bytes are flushed
        // and the file closed before an upload reads it. The content is no real picture; the tests
        // only compare bytes.
        std::ofstream(folder / "picture.png") << "PNGDATA";
        bindNative("aws/S3Manager", "nativeCallbackPutObject", NativeMethodSignature::STRING,
                   std::function<void(std::string)>([this](std::string error) { putAnswers.push_back(error); }));
    }

    void put(const std::string& bucket, const std::string& key)
    {
        JavaBridge::callStaticVoidMethod(S3, "putObject", PUT_OBJECT, bucket, key, "image/png", "max-age=60",
                                         "public-read", (folder / "picture.png").string());
    }

    const std::filesystem::path folder = scratchPathForTest("cloud");
    std::vector<std::string> putAnswers;
};

TEST_F(CloudStandInsTest, UploadsLandInTheBucketFolderOrFailAsScripted)
{
    standIns.objectStorage().setBucketFolder((folder / "buckets").string());
    // Two scripted entries for four uploads: the first lets its upload through, the second makes
    // its upload fail. By then the list is used up, so the third upload is refused for its key
    // alone and the fourth succeeds.
    standIns.objectStorage().setNextErrors({"", "Access Denied"});

    put("stages", "user/12/stage.png");
    put("stages", "second.png");
    // From buckets/stages this key would climb to buckets/escape.png, the very path checked for
    // absence below.
    put("stages", "../escape.png");
    put("stages", "third.png");
    settle();

    // An ASSERT, since the indexed reads that follow would run past the end of a shorter vector.
    ASSERT_EQ(putAnswers.size(), 4u);
    EXPECT_EQ(putAnswers[0], "");
    EXPECT_EQ(putAnswers[1], "Access Denied");
    EXPECT_THAT(putAnswers[2], ::testing::HasSubstr("Invalid bucket or key"));
    EXPECT_EQ(putAnswers[3], "");
    // The test never creates the buckets folder or user/12, so finding the file there shows that
    // the upload makes the directories a key needs.
    std::ifstream stored(folder / "buckets/stages/user/12/stage.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), "PNGDATA");
    EXPECT_FALSE(std::filesystem::exists(folder / "buckets/stages/second.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "buckets/escape.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "buckets/stages/third.png"));

    const auto uploads = standIns.objectStorage().getUploads();
    // Failed and refused uploads are recorded too, so the count is four although only two files
    // were stored.
    ASSERT_EQ(uploads.size(), 4u);
    EXPECT_EQ(uploads[0].acl, "public-read");
    EXPECT_EQ(uploads[0].cacheControl, "max-age=60");
}

TEST_F(CloudStandInsTest, AMissingSourceFileIsAnUploadError)
{
    standIns.objectStorage().setBucketFolder((folder / "buckets").string());
    // The constructor emptied the folder and wrote only picture.png, so this source does not
    // exist. The failure arrives as an answer to the same callback, not as an exception.
    JavaBridge::callStaticVoidMethod(S3, "putObject", PUT_OBJECT, "b", "k.png", "image/png", "", "private",
                                     (folder / "missing.png").string());
    settle();
    ASSERT_EQ(putAnswers.size(), 1u);
    EXPECT_THAT(putAnswers[0], ::testing::HasSubstr("Cannot upload"));
}

// The ids come from one counter shared by the operations: endpoint-1, subscription-2, message-3.
// The scripted failure, the unsubscribe and the publish that is never answered use up no number.
TEST_F(CloudStandInsTest, PushTopicAnswersCarryTheRegionAndScriptedReplies)
{
    std::vector<std::string> answers;
    // Builds a callback that flattens its three strings into one line, such as
    // "subscribe(us-west-2,,subscription-2)". The name is captured by value because the parameter
    // is gone when the callback runs; answers is captured by reference and has to live until
    // settle() is done.
    auto three = [&](const char* name) {
        return std::function<void(std::string, std::string, std::string)>(
            [&answers, name](std::string region, std::string error, std::string id) {
                answers.push_back(std::string(name) + "(" + region + "," + error + "," + id + ")");
            });
    };
    auto two = [&](const char* name) {
        return std::function<void(std::string, std::string)>([&answers, name](std::string region, std::string error) {
            answers.push_back(std::string(name) + "(" + region + "," + error + ")");
        });
    };
    bindNative("aws/SNSManager", "nativeCallbackCreateEndpoint", NativeMethodSignature::STRING_STRING_STRING,
               three("create"));
    bindNative("aws/SNSManager", "nativeCallbackSetEndpointAttributes", NativeMethodSignature::STRING_STRING,
               two("attributes"));
    bindNative("aws/SNSManager", "nativeCallbackSubscribe", NativeMethodSignature::STRING_STRING_STRING,
               three("subscribe"));
    bindNative("aws/SNSManager", "nativeCallbackUnsubscribe", NativeMethodSignature::STRING_STRING, two("unsubscribe"));
    bindNative("aws/SNSManager", "nativeCallbackPublish", NativeMethodSignature::STRING_STRING_STRING,
               three("publish"));

    const std::string exists = "Invalid parameter: Token Reason: Endpoint arn:x already exists with the same Token, "
                               "but different attributes.";
    // One reply is scripted for two createEndpoint calls, so the first reports the error and the
    // second falls back to the normal answer.
    standIns.pushTopics().setNextReplies(PushTopicsStandIn::Operation::CREATE_ENDPOINT,
                                         {ScriptedAnswer<PushTopicsStandIn::Reply>::atOnce({exists, ""})});
    // Silences the first publish only. The "ban" message after it is answered, which is why a
    // single publish line is expected.
    standIns.pushTopics().setNextReplies(PushTopicsStandIn::Operation::PUBLISH,
                                         {ScriptedAnswer<PushTopicsStandIn::Reply>::never()});

    JavaBridge::callStaticVoidMethod(SNS, "createEndpoint", S4, "Unknown", "app", "token", "");
    JavaBridge::callStaticVoidMethod(SNS, "createEndpoint", S4, "Unknown", "app", "token", "");
    JavaBridge::callStaticVoidMethod(SNS, "setEndpointAttributes", S3_ARGS, "Unknown", "endpoint-1", "");
    JavaBridge::callStaticVoidMethod(SNS, "subscribe", S3_ARGS, "us-west-2", "topic", "endpoint-1");
    JavaBridge::callStaticVoidMethod(SNS, "unsubscribe", S2, "Unknown", "subscription-2");
    JavaBridge::callStaticVoidMethod(SNS, "publish", S4, "Unknown", "topic", R"({"stageId":"57","type":"success"})",
                                     "");
    JavaBridge::callStaticVoidMethod(SNS, "publish", S4, "Unknown", "topic", "ban", "json");
    settle();

    EXPECT_THAT(answers,
                ElementsAre("create(Unknown," + exists + ",)", "create(Unknown,,endpoint-1)", "attributes(Unknown,)",
                            "subscribe(us-west-2,,subscription-2)", "unsubscribe(Unknown,)",
                            "publish(Unknown,,message-3)"));
    // A publish without an answer is still recorded, so both messages are here in call order.
    const auto published = standIns.pushTopics().getPublishedMessages();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].message, R"({"stageId":"57","type":"success"})");
    EXPECT_EQ(published[1].structure, "json");
}

} // namespace

// Recording answers and the capture of stills into textures the Java side fills.
#include "core/bridge/EveryplayManager.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/bridge/ThumbnailTextures.h"
#include "tests/support/RenderTestSupport.h"

#include "platform/render/GL.h"
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::ScriptedAnswer;
using zf::core::EveryplayManager;
using zf::core::video::Thumbnail;

namespace {

std::vector<std::string>& heard()
{
    static std::vector<std::string> lines;
    return lines;
}

// The name is captured by value, so the callback stays valid after the call that made it; an
// answer of true to "start" is recorded as "start:true".
std::function<void(bool)> hear(const std::string& who)
{
    return [who](bool flag) { heard().push_back(who + ":" + (flag ? "true" : "false")); };
}

class EveryplayManagerTest : public BridgeFixture {
protected:
    EveryplayManagerTest()
    {
        // The context has to exist before the hook below or the manager touches a texture.
        rendertest::context();
        heard().clear();
        // The stand-in fills a texture on the engine thread, as the frame grab does.
        standIns.hooks().fillThumbnailTexture = [this](int texture, int width, int height) {
            const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), GREEN);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
            // This call only overwrites storage that already exists, so the manager must have
            // allocated the texture at this size before handing out its name.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            filled.push_back(texture);
        };
        platform::VideoRecordingStandIn::Script script;
        // The tests set landscape below, so a portrait rotation seen later can only have come from
        // the Java side's report.
        script.portrait = 1;
        standIns.video().setScript(script);
        // Stopping comes first because a start during a running capture clears nothing, and the
        // old stills would survive the start below.
        manager->stopThumbnailUpdate();
        manager->setThumbnailEnabled(true);
        // At 60 frames a second this is one still every 15 frames.
        manager->setThumbnailInterval(0.25f);
        manager->setMaxThumbnailCount(3);
        manager->setThumbnailSize(32, 16);
        manager->setThumbnailRotate(Thumbnail::LANDSCAPE);
        // An earlier test's stills go.
        manager->startThumbnailUpdate();
        // Ends the capture before a frame has run, so the test begins idle with an empty ready
        // list.
        manager->stopThumbnailUpdate();
    }
    // Runs before the base destructor destroys the director, so the capture is stopped while its
    // scheduler still exists.
    ~EveryplayManagerTest() override
    {
        manager->stopThumbnailUpdate();
        manager->setThumbnailEnabled(false);
        manager->setMaxThumbnailCount(60);
        manager->setThumbnailInterval(1.0f);
    }

    // Frames for the seconds, letting the Java thread answer in between.
    void runSeconds(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame. The closing deliverAnswers runs six more, so 0.3
        // seconds makes 18 + 6 = 24 frames: past one 15-frame interval but short of two.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            standIns.waitForJavaThread();
            runFrames(1);
        }
        deliverAnswers();
    }

    // Initialized after the base constructor has made the fresh director and before this
    // constructor's body, which already uses it.
    EveryplayManager* manager = EveryplayManager::getInstance();
    std::vector<int> filled;
};

TEST_F(EveryplayManagerTest, ALaterCallbackOfAKindReplacesTheWaitingOne)
{
    standIns.video().setScript({});
    manager->setThumbnailEnabled(false);
    manager->startRecording(hear("start"));
    // Both stops are requested before an answer is delivered; they share one waiting slot, so
    // "stop 1" is dropped without being called.
    manager->stopRecording(hear("stop 1"));
    manager->stopRecording(hear("stop 2"));
    manager->showRecordedVideo(hear("upload"));
    deliverAnswers();
    EXPECT_EQ(heard(), (std::vector<std::string> {"start:true", "stop 2:true", "upload:true"}));
    EXPECT_FALSE(manager->isCapturing()) << "disabled: nothing scheduled";
}

TEST_F(EveryplayManagerTest, ACaptureFillsNewTexturesEveryIntervalUpToTheMaximumAndKeepsThemAfterTheStop)
{
    manager->startRecording(hear("start"));
    deliverAnswers();
    EXPECT_EQ(heard(), std::vector<std::string> {"start:true"});
    EXPECT_TRUE(manager->isCapturing());
    EXPECT_EQ(manager->getThumbnailRotate(), Thumbnail::PORTRAIT) << "the Java side reported portrait";
    EXPECT_EQ(manager->createThumbnail(), nullptr) << "nothing ready yet";

    runSeconds(0.3f);
    ASSERT_EQ(manager->getReadyThumbnailTextures().size(), 1u);
    // 66 more frames would have room for four further intervals, so it is the maximum of 3 that
    // ends the capture.
    runSeconds(1.0f);
    EXPECT_EQ(filled.size(), 3u) << "one still per interval, none past the maximum";
    EXPECT_FALSE(manager->isCapturing()) << "full: the capture ends by itself";
    const auto& ready = manager->getReadyThumbnailTextures();
    ASSERT_EQ(ready.size(), 3u);
    EXPECT_TRUE(manager->getPendingThumbnailTextures().empty());
    for (std::size_t i = 0; i < ready.size(); ++i) {
        EXPECT_EQ(static_cast<int>(ready.at(i)->getName()), filled[i]) << "in the order reported";
        EXPECT_EQ(ready.at(i)->getContentSize(), platform::Size(32, 16));
        EXPECT_EQ(ready.at(i)->getPixelFormat(), platform::Texture2D::PixelFormat::RGBA8888);
    }

    // This texture has already left the pending list, so there is nothing to move a second time.
    manager->addThumbnailTexture(filled[0]);
    EXPECT_EQ(manager->getReadyThumbnailTextures().size(), 3u) << "a name reported twice changes nothing";

    manager->stopRecording(hear("stop"));
    deliverAnswers();
    EXPECT_EQ(manager->getReadyThumbnailTextures().size(), 3u) << "kept after the stop";
    Thumbnail* thumbnail = manager->createThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->getTextures().size(), 3u);
    // The 90 degrees follow from the reported portrait, while the node's own size stays 32 by 16.
    EXPECT_EQ(thumbnail->getImage()->getRotation(), 90.0f);
    EXPECT_EQ(thumbnail->getContentSize(), platform::Size(32, 16));
}

TEST_F(EveryplayManagerTest, AStartWhileCapturingOrDisabledKeepsTheStills)
{
    manager->startRecording(nullptr);
    runSeconds(0.3f);
    ASSERT_EQ(manager->getReadyThumbnailTextures().size(), 1u);
    manager->startThumbnailUpdate();
    EXPECT_EQ(manager->getReadyThumbnailTextures().size(), 1u) << "already capturing: nothing cleared";

    manager->stopThumbnailUpdate();
    manager->setThumbnailEnabled(false);
    // The enabled check comes before the clearing, so a refused start leaves the earlier still in
    // place.
    manager->startThumbnailUpdate();
    EXPECT_FALSE(manager->isCapturing());
    EXPECT_EQ(manager->getReadyThumbnailTextures().size(), 1u);

    manager->setThumbnailEnabled(true);
    manager->startThumbnailUpdate();
    EXPECT_TRUE(manager->getReadyThumbnailTextures().empty()) << "a new capture starts empty";
}

TEST_F(EveryplayManagerTest, AHandedOutTextureStaysAliveUntilReported)
{
    platform::VideoRecordingStandIn::Script quiet;
    quiet.thumbnailUpdates = false;
    standIns.video().setScript(quiet);
    manager->startRecording(nullptr);
    deliverAnswers();
    manager->takeThumbnail();
    ASSERT_EQ(manager->getPendingThumbnailTextures().size(), 1u);
    // A raw pointer without a retain: only the manager's lists keep the texture alive while frames
    // run, and the same object must turn up in the ready list.
    platform::Texture2D* handedOut = manager->getPendingThumbnailTextures().at(0);
    EXPECT_EQ(handedOut->getReferenceCount(), 1u) << "held by the waiting list alone";
    deliverAnswers();
    EXPECT_EQ(manager->getReadyThumbnailTextures().size(), 1u);
    EXPECT_EQ(manager->getReadyThumbnailTextures().at(0), handedOut);
}

} // namespace

#pragma once

#include "tests/support/PlayFixture.h"

#include "app/common/SpriteType.h"
#include "app/common/UserDefaultKey.h"
#include "app/common/UserDefaultUtil.h"
#include "core/JNIUtils.h"
#include "core/bridge/EveryplayManager.h"
#include "core/bridge/Thumbnail.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "service/video/EveryplayManager.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/WhiteFrameSheet.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The play fixture with the sheets of the story's and the user stages' result screens, clear
// image files on demand,
// and the network, reward video and recording answers of the Java side under control.
class ResultMenuFixture : public PlayFixture {
protected:
    // What the recording and the ads answer.
    struct Services {
        bool network = true;
        bool videoReady = true;
        bool recordingSetting = false;
        bool supported = false;
        bool autoRecording = false;
        bool recording = false;
    };

    void SetUp() override
    {
        PlayFixture::SetUp();
        for (sprite::Type type : {sprite::GAME_RESULT_SCENE, sprite::HOME_SCENE, sprite::PEN_HINT, sprite::COUNTRIES}) {
            sheets.hold(type);
        }
        apply(Services {});
    }

    void TearDown() override
    {
        EveryplayManager::getInstance()->setAutoRecordingEnabled(false);
        recordThumbnails(0);
        PlayFixture::TearDown();
    }

    void apply(const Services& services)
    {
        javaSide->network().setStatus(services.network ? 1 : 0);
        javaSide->ads().setVideoReady(services.videoReady);
        UserDefaultUtil::setBoolForKey(user_default::Key::RECORDING_ENABLED, services.recordingSetting);
        platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
        script.supported = services.supported;
        javaSide->video().setScript(script);
        EveryplayManager::getInstance()->setAutoRecordingEnabled(services.autoRecording);
        if (services.recording != javaSide->video().isRecording()) {
            zf::core::JNIUtils::callStaticVoidMethod("jp/co/zofarin/libzfcore/video/EveryplayManager",
                                                     services.recording ? "startRecording" : "stopRecording");
            javaSide->waitForJavaThread();
        }
    }

    // The last recording leaves that many stills, each a texture of its own, as the
    // recording bridge captures them.
    static void recordThumbnails(std::size_t count)
    {
        zf::core::EveryplayManager* recorder = zf::core::EveryplayManager::getInstance();
        recorder->stopThumbnailUpdate();
        recorder->setThumbnailEnabled(true);
        recorder->startThumbnailUpdate();
        for (std::size_t i = 0; i < count; ++i) {
            recorder->takeThumbnail();
            recorder->addThumbnailTexture(static_cast<int>(recorder->getPendingThumbnailTextures().back()->getName()));
        }
        recorder->stopThumbnailUpdate();
        recorder->setThumbnailEnabled(false);
    }
    // Whether the thumbnail shows the recorded still of that index.
    static bool showsStill(zf::core::video::Thumbnail* thumbnail, std::size_t index)
    {
        const auto& stills = zf::core::EveryplayManager::getInstance()->getReadyThumbnailTextures();
        return thumbnail != nullptr && index < stills.size() && thumbnail->getImage()->getTexture() == stills.at(index);
    }

    // An empty writable folder of that name inside the test's own, so that no cached
    // texture of an earlier file of the same name is shown.
    void useWritableFolder(const std::string& name) const
    {
        const std::filesystem::path folder = writableDir / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
    }

    // A white PNG of that size in the writable folder.
    static void writeImage(const std::string& fileName, int width, int height)
    {
        writeWhitePng(platform::FileUtils::getInstance()->getWritablePath() + fileName, width, height);
    }

    static bool showsFrame(platform::Node* node, const std::string& frameName)
    {
        auto* sprite = dynamic_cast<platform::Sprite*>(node);
        platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return sprite != nullptr && frame != nullptr && sprite->getTexture() == frame->getTexture() &&
            sprite->getTextureRect() == frame->getRect();
    }

    static platform::Size scaledSize(const platform::Node* node)
    {
        return {node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY()};
    }

    // The design-space rectangle a node covers.
    static platform::Rect worldRect(platform::Node* node) { return test_support::drawnBox(node); }
};

/*
 * Builds the picture and text for sharing and opens the share pop-up with them. In the story stage
 * view the picture shows the focused cell's stages; elsewhere, or when no stage is focused, it is
 * the fixed game picture. Both paths wait for ImageUtil to save an image file, check that the
 * scene is still shown, make a smaller preview and end in openSharePopup, which also counts
 * completed shares.
 */
#include "select/LevelSelectScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "game/scene/ImageUtil.h"
#include "pen/UnlockPenCategoryUtil.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "select/LevelSelectSceneHelpers.h"
#include "select/StageSelectLayer.h"
#include "service/share/SharePopup.h"
#include "service/share/ShareUtil.h"
#include "ui/effect/DropShadow.h"

using level_select_scene::sendScreen;
using zf::core::PointUtils;

namespace {

constexpr const char* SHARE_LARGE_IMAGE = "share_plinkora_large.png";
constexpr const char* SHARE_SMALL_IMAGE = "share_plinkora_small.png";
constexpr const char* SHARE_GAME_TEXT = "SHARE_IMAGE_PLAY_GAME";
constexpr const char* SHARE_AREA_TEXT = "SHARE_IMAGE_AREA";
constexpr int SHARE_APPLICATION_SCREEN = 18;
constexpr int SHARE_STAGE_PROGRESS_SCREEN = 22;
constexpr float SHARE_PREVIEW_SCALE = 0.6f;
constexpr std::size_t SHARE_SMALL_PREVIEW_STAGES = 6;

} // namespace

void LevelSelectScene::onShareButtonTouched()
{
    if (_stageSelectLayer->getFolderType() == Folder::BASIC &&
        _stageSelectLayer->getMode() == LevelSelect::STAGE_SELECT) {
        shareStageProgress();
    } else {
        shareApplication();
    }
}

void LevelSelectScene::shareApplication()
{
    // Taken before the save starts, so the callback can tell whether the scene still exists before
    // it touches any member through `this`.
    const std::weak_ptr<int> alive = lifetime();
    ImageUtil::saveStaticShareImage(
        SHARE_LARGE_IMAGE, [this, alive](platform::RenderTexture*, const std::string& path) {
            if (!isShown(alive, this)) {
                return;
            }
            platform::Sprite* preview = platform::Sprite::createWithSpriteFrameName(SHARE_SMALL_IMAGE);
            if (preview != nullptr) {
                DropShadow::create(preview);
            }
            // The preview is null when the small picture's frame is not loaded. The pop-up is
            // opened all the same, because the shared file comes from `path` and not from the
            // preview.
            openSharePopup(SHARE_GAME_TEXT, path, preview, false);
        });
}

void LevelSelectScene::shareStageProgress()
{
    const std::vector<stage::Index> indexes = _stageSelectLayer->getStageIndexes();
    // The list is empty when no stage cell is focused. The check must come before front() below,
    // which needs at least one element.
    if (indexes.empty()) {
        shareApplication();
        return;
    }
    // Only stage numbers are passed on, with the area taken from the first index. That works
    // because a story cell never spans two areas: with six per cell, cell 3 is area 1, stages 6 to
    // 11.
    std::vector<int> stages;
    for (const stage::Index& index : indexes) {
        stages.push_back(index.stage);
    }
    const std::weak_ptr<int> alive = lifetime();
    ImageUtil::saveStageListShareImage(
        indexes.front().area, stages, [this, alive, stages](platform::RenderTexture* texture, const std::string& path) {
            if (!isShown(alive, this)) {
                return;
            }
            platform::Node* preview = platform::Node::create();
            if (texture != nullptr) {
                platform::Sprite* picture = texture->getSprite();
                // The wrapper takes the scaled size, so a picture 500 wide gives a preview 300
                // wide. The size has to be set before pointToParent, which centres the texture
                // inside it.
                preview->setContentSize(picture->getContentSize() * SHARE_PREVIEW_SCALE);
                texture->setScale(SHARE_PREVIEW_SCALE);
                texture->setPosition(
                    PointUtils::pointToParent(texture, preview, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
                preview->addChild(texture);
            }
            // A picture of 12 stages is scaled a second time, to 0.6 * 0.6 = 0.36 of its size; one
            // of up to six stays at 0.6.
            if (stages.size() > SHARE_SMALL_PREVIEW_STAGES) {
                preview->setScale(SHARE_PREVIEW_SCALE);
            }
            DropShadow::create(preview);
            openSharePopup(SHARE_AREA_TEXT, path, preview, true);
        });
}

void LevelSelectScene::openSharePopup(const std::string& textKey, const std::string& imagePath, platform::Node* preview,
                                      bool stageProgress)
{
    zf::core::ShareContent content;
    content.setText(LocalizeManager::getInstance()->localize(textKey));
    content.setUrl(ShareUtil::SHARE_SITE_URL);
    content.setTags({ShareUtil::SHARE_HASHTAG});
    content.setLocalImage(imagePath);
    const int screen = stageProgress ? SHARE_STAGE_PROGRESS_SCREEN : SHARE_APPLICATION_SCREEN;
    sendScreen(screen);
    // Captures plain values and not `this`, so the result can be handled after the scene has gone.
    auto onResult = [stageProgress, screen](SharePopup::ShareResult result) {
        // Other results leave the share count, the pen unlock and the analytics untouched.
        if (result != SharePopup::HANDED_OVER) {
            return;
        }
        UserDefaultUtil::increment(user_default::CustomEvent::SHARE_COUNT);
        UnlockPenCategoryUtil::executeCustomEvent(pen::SHARE_10);
        if (stageProgress) {
            sendScreen(screen);
        }
        AnalyticsUtil::sendEvent(analytics::event::share::PLINKORA);
    };
    PopupManager::getInstance()->open(SharePopup::create(content, preview, onResult, false), nullptr);
}

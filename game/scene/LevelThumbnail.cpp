/*
 * Makes small pictures of stages for cards, either from a saved clear image or from a level built
 * and scaled down on the spot. Both level sources end in clipLevel, which prepares the level,
 * scales it and cuts it to shape with a stencil; a null level passes through it as a null result.
 */
#include "game/scene/LevelThumbnail.h"

#include "app/common/UserDefaultKey.h"
#include "app/common/WindowUtil.h"
#include "game/scene/ImageUtil.h"
#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "platform/storage/UserDefault.h"

using namespace platform;

Node* LevelThumbnail::clipLevel(Level* level, float scale)
{
    if (level == nullptr) {
        return nullptr;
    }
    level->initForThumbnail();
    level->setScale(scale);
    const Size levelSize = WindowUtil::getLevelSize();
    // The clipping node takes the scaled size, so a 600 by 800 level at 0.25 fills 150 by 200.
    const Size size(levelSize.width * scale, levelSize.height * scale);
    ClippingNode* clipping = ClippingNode::create();
    clipping->setContentSize(size);
    clipping->setAnchorPoint(Vec2(0.5f, 0.5f));
    clipping->setAlphaThreshold(ALPHA_THRESHOLD);
    if (Sprite* stencil = Sprite::createWithSpriteFrameName(STENCIL_FRAME)) {
        const Size& frame = stencil->getContentSize();
        // Each axis is scaled on its own, so the stencil frame covers the thumbnail exactly
        // whatever its proportions.
        stencil->setScaleX(size.width / frame.width);
        stencil->setScaleY(size.height / frame.height);
        stencil->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
        clipping->setStencil(stencil);
    }
    clipping->addChild(level);
    return clipping;
}

Node* LevelThumbnail::createFromJson(const std::string& json, float scale)
{
    Level* level = nullptr;
    // Empty text stands for a stage not drawn yet and shows a fresh level set up for stage making.
    if (json.empty()) {
        level = Level::create();
        if (level != nullptr) {
            level->initForStageMaking();
        }
    } else {
        level = LevelLoader::getInstance()->getLevel(json, true);
    }
    return clipLevel(level, scale);
}

Node* LevelThumbnail::createForStage(const stage::Information& stage, float scale)
{
    const bool clearImages = UserDefault::getInstance()->getBoolForKey(
        user_default::stringFromKey(user_default::Key::CLEAR_THUMBNAIL_ENABLED));
    if (clearImages) {
        // With the setting on but no saved image, control falls through to the level itself.
        if (Sprite* image = ImageUtil::createClearImage(stage)) {
            // The card's width: the level width at the card scale.
            image->setScale(WindowUtil::getLevelSize().width * scale / image->getContentSize().width);
            return image;
        }
    }
    return clipLevel(LevelLoader::getInstance()->getLevel(stage), scale);
}

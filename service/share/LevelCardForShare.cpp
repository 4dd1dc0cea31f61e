/*
 * Makes a card whose stage picture is a plain sprite: the player's clear image where that is
 * allowed and present, otherwise the level rendered once into a texture. A level or texture that
 * cannot be had gives no picture.
 */
#include "service/share/LevelCardForShare.h"

#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "game/scene/ImageUtil.h"
#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <new>

LevelCardForShare* LevelCardForShare::create(const stage::Information& stage, LevelCard::Type type)
{
    auto* card = new (std::nothrow) LevelCardForShare();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStage(stage, type));
}

platform::Node* LevelCardForShare::createLevelThumbnail(const stage::Information& stage, float scale)
{
    if (UserDefaultUtil::getBoolForKey(user_default::Key::CLEAR_THUMBNAIL_ENABLED)) {
        if (platform::Sprite* image = ImageUtil::createClearImage(stage)) {
            image->setScale(scale);
            return image;
        }
    }
    Level* level = LevelLoader::getInstance()->getLevel(stage);
    if (level == nullptr) {
        return nullptr;
    }
    level->initForThumbnail();
    level->setScale(scale);
    // The texture takes the scaled level size cut to whole pixels, so 150.5 becomes 150; the level
    // carries the same scale and so fills it.
    const platform::Size size = WindowUtil::getLevelSize() * scale;
    platform::RenderTexture* texture =
        platform::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture == nullptr) {
        return nullptr;
    }
    texture->begin();
    // Visited between begin and end, the level draws into the texture instead of the screen.
    level->visit(platform::Renderer::getInstance(), platform::AffineTransform::IDENTITY,
                 platform::Node::FLAGS_TRANSFORM_DIRTY);
    texture->end();
    platform::Sprite* picture = platform::Sprite::createWithTexture(texture->getTexture());
    if (picture == nullptr) {
        return nullptr;
    }
    picture->getTexture()->setAntiAliasTexParameters();
    // Without blending the pixels replace what is behind them. The flip sets upright a texture
    // whose rows run from the bottom up.
    picture->setBlendFunc(platform::BlendFunc::DISABLE);
    picture->setFlippedY(true);
    return picture;
}

/*
 * Draws a stage as a white face with its number and prepares a check badge that starts out
 * invisible. The badge is created with the card but appears only when showBadge is called, which
 * asks the level manager at that moment whether the stage is cleared.
 */
#include "menu/StageRect.h"

#include "app/common/SoundManager.h"
#include "core/localize/LabelUtils.h"
#include "game/area/LevelManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/text/Label.h"

#include <new>

namespace {
constexpr float NUMBER_FONT_SIZE = 28.0f;
constexpr float HIDDEN_BADGE_SCALE = 0.01f;
} // namespace

StageRect* StageRect::create(const stage::Information& information)
{
    auto* rect = new (std::nothrow) StageRect(information);
    return platform::autoreleaseIfInitialized(rect, rect != nullptr && rect->initWithInformation());
}

bool StageRect::initWithInformation()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(platform::Size(WIDTH, HEIGHT));
    // Positions set by a parent refer to the card's centre, which the grid layout in
    // UnlockAreaPopup relies on.
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    platform::LayerColor* face = platform::LayerColor::create(platform::Color4B(255, 255, 255, 255), WIDTH, HEIGHT);
    if (face == nullptr) {
        return false;
    }
    addChild(face);
    platform::Label* number = zf::core::LabelUtils::createLabel(
        std::to_string(LevelManager::getStageNumber(_information)), NUMBER_FONT_SIZE, platform::Color3B::BLACK);
    if (number != nullptr) {
        number->setPosition(platform::Vec2(WIDTH / 2.0f, HEIGHT / 2.0f));
        face->addChild(number);
    }
    _badge = platform::Sprite::createWithSpriteFrameName("ui_check_icon_s.png");
    // The badge and the number are optional: if either cannot be created the card still
    // initializes, and showBadge checks for the missing badge.
    if (_badge != nullptr) {
        _badge->setPosition(platform::Vec2(WIDTH / 2.0f, HEIGHT / 2.0f));
        _badge->setOpacity(0);
        _badge->setScale(HIDDEN_BADGE_SCALE);
        addChild(_badge);
    }
    return true;
}

void StageRect::showBadge()
{
    if (_badge == nullptr || !LevelManager::getInstance()->isLevelCleared(_information)) {
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::STAMP);
    // Scale and opacity run together for 0.2 seconds, from 0.01 and 0 up to full size and full
    // opacity.
    _badge->runAction(platform::Spawn::create(
        platform::EaseAction::create(platform::ScaleTo::create(BADGE_SECONDS, 1.0f), platform::EaseCurve::BounceInOut),
        platform::FadeIn::create(BADGE_SECONDS)));
}

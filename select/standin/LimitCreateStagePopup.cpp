/*
 * Sets up the popup with a picture in the middle of its card, and turns an action into a close
 * followed by a report.
 */
#include "select/standin/LimitCreateStagePopup.h"

#include "app/PopupManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

#include <new>

LimitCreateStagePopup* LimitCreateStagePopup::create(LevelSelect::Mode mode, const ActionCallback& callback)
{
    auto* popup = new (std::nothrow) LimitCreateStagePopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithMode(mode, callback));
}

bool LimitCreateStagePopup::initWithMode(LevelSelect::Mode mode, const ActionCallback& callback)
{
    // The base gets no close callback; actions are reported through _onAction.
    if (!initWithCallback(nullptr)) {
        return false;
    }
    _mode = mode;
    _onAction = callback;
    platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName(PICTURE);
    // A missing picture does not fail the init; the popup then opens without it.
    if (picture != nullptr) {
        picture->setPosition(platform::Vec2(card->getContentSize().width / 2, card->getContentSize().height / 2));
        card->addChild(picture);
    }
    return true;
}

void LimitCreateStagePopup::act(ActionType action)
{
    // Closing may drop the last reference, yet _onAction is still read and called afterwards.
    retain();
    PopupManager::getInstance()->close(this);
    if (_onAction) {
        _onAction(action);
    }
    release();
}

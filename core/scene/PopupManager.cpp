/*
 * Tracks open popups and runs their opening and closing actions, or adds and removes them directly
 * when there is no action. A popup is listed before its opening action runs and delisted before
 * its closing one, so actions may call back into the manager.
 */
#include "core/scene/PopupManager.h"

#include "core/scene/Popup.h"
#include "core/scene/PopupAction.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace zf {
namespace core {

PopupManager* PopupManager::getInstance()
{
    static PopupManager instance;
    return &instance;
}

PopupManager::~PopupManager()
{
    platform::safeRelease(_defaultPopupAction);
}

void PopupManager::open(Popup* popup, platform::Scene* scene)
{
    // The default is stored as the popup's own action, so a later change of default does not
    // affect how it closes.
    open(popup, _defaultPopupAction, scene);
}

void PopupManager::open(Popup* popup, PopupAction* action, platform::Scene* scene)
{
    if (popup == nullptr || _openPopups.contains(popup)) {
        return;
    }
    if (scene == nullptr) {
        scene = platform::Director::getInstance()->getRunningScene();
        if (scene == nullptr) {
            return; // nowhere to show it
        }
    }
    _openPopups.pushBack(popup);
    scene->addChild(popup);
    if (action != nullptr) {
        _popupActions.insert(popup, action);
        action->openAction(popup);
    }
}

void PopupManager::close(Popup* popup)
{
    if (popup == nullptr || !_openPopups.contains(popup)) {
        return;
    }
    // The open list may hold the last reference, and an action may drop the last
    // reference to itself while it runs.
    popup->retain();
    // Delisting first makes a nested close of the same popup from its action return early.
    _openPopups.eraseObject(popup);
    PopupAction* own = _popupActions.at(popup);
    // A popup opened without an action uses whatever default is set at closing time.
    PopupAction* action = own != nullptr ? own : _defaultPopupAction;
    if (action != nullptr) {
        action->retain();
        action->closeAction(popup);
        if (own != nullptr) {
            _popupActions.erase(popup);
        }
        action->release();
    } else {
        popup->removeFromParent();
    }
    popup->release();
}

void PopupManager::closeAll()
{
    // Iterates over a copy because close erases from _openPopups. A popup already closed by
    // another's action is skipped by close.
    platform::Vector<Popup*> open = _openPopups;
    for (Popup* popup : open) {
        close(popup);
    }
}

void PopupManager::setDefaultPopupAction(PopupAction* action)
{
    platform::assignRetained(_defaultPopupAction, action);
}

} // namespace core
} // namespace zf

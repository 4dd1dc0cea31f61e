/*
 * Passes the player's choice to a callback once and closes the popup.
 */
#include "game/system/ShowTutorialPopup.h"

#include "core/PopupManager.h"

#include <new>
#include <utility>

ShowTutorialPopup* ShowTutorialPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) ShowTutorialPopup();
    return autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool ShowTutorialPopup::initWithCallback(const Callback& callback)
{
    if (!Popup::init()) {
        return false;
    }
    _callback = callback;
    return true;
}

void ShowTutorialPopup::answer(Choice choice)
{
    // Taken out of the member first, so a second answer finds no callback to run.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    // Keeps this popup alive until the callback returns, even if closing drops the last other
    // reference.
    retain();
    zf::core::PopupManager::getInstance()->close(this);
    if (callback) {
        callback(choice);
    }
    release();
}

/*
 * Keeps the stack of open popups together with one dark cover that they share. Opening places the
 * cover, shifts the popups already there and then hands the new one to the core manager; closing
 * undoes the shift and cover order first and fades the cover once the stack is empty. The cover
 * helpers read the core manager's list, so their place before or after the core call matters.
 * coverLeaving marks a cover that still has a parent but is fading out.
 */
#include "app/popup/PopupManager.h"

#include "app/common/SoundManager.h"
#include "app/popup/CardPopupAction.h"
#include "app/popup/Popup.h"
#include "platform/render/LayerColor.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/FadeTo.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/Sequence.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Holds the one instance for the three static accessors; reaching the slot does not create a
// manager.
std::unique_ptr<PopupManager>& instanceSlot()
{
    static std::unique_ptr<PopupManager> instance;
    return instance;
}

// Both sides must be strictly smaller: 600 by 400 is smaller than 920 by 500, but 920 by 400 is
// not.
bool isSmaller(const platform::Node* node, const platform::Node* other)
{
    const platform::Size& size = node->getContentSize();
    const platform::Size& otherSize = other->getContentSize();
    return size.width < otherSize.width && size.height < otherSize.height;
}

void shiftAll(const std::vector<zf::core::Popup*>& popups, float delta)
{
    // The moves are relative, so they add up: a popup with two opened above it ends 40 left and 40
    // down.
    for (zf::core::Popup* popup : popups) {
        popup->runAction(platform::MoveBy::create(PopupManager::SHIFT_SECONDS, platform::Vec2(delta, delta)));
    }
}

} // namespace

PopupManager* PopupManager::getInstance()
{
    std::unique_ptr<PopupManager>& instance = instanceSlot();
    if (!instance) {
        // The constructor is private, so std::make_unique could not reach it.
        instance.reset(new PopupManager());
    }
    return instance.get();
}

PopupManager* PopupManager::getExistingInstance()
{
    return instanceSlot().get();
}

void PopupManager::destroyInstance()
{
    instanceSlot().reset();
}

PopupManager::PopupManager()
{
    cardAction = CardPopupAction::create();
    // The action and the cover are kept as raw pointers between popups, so the manager holds its
    // own reference to each and releases it in the destructor.
    cardAction->retain();
    setDefaultPopupAction(cardAction);
    blackCover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 255));
    // Starts transparent so that the first fade rises from 0 to 96.
    blackCover->setOpacity(0);
    blackCover->retain();
}

PopupManager::~PopupManager()
{
    // Stops a pending fade-out first, since its callback captures this manager.
    blackCover->stopAllActions();
    blackCover->removeFromParent();
    blackCover->release();
    // Taken back from the core manager before the reference to the action is released.
    setDefaultPopupAction(nullptr);
    cardAction->release();
}

void PopupManager::open(Popup* popup, platform::Scene* scene)
{
    open(popup, cardAction, scene);
}

void PopupManager::open(Popup* popup, zf::core::PopupAction* action, platform::Scene* scene)
{
    // Opening the same popup twice would shift the others again, so a repeat is ignored, as is
    // null.
    if (popup == nullptr || getOpenPopups().contains(popup)) {
        return;
    }
    platform::Scene* target = scene != nullptr ? scene : platform::Director::getInstance()->getRunningScene();
    if (target == nullptr) {
        return;
    }
    addBlackCoverIfNeeded(target);
    // Copied before the core call, so the new popup is not in it: it is not shifted, and it shows
    // its floating shadow only when the list is empty.
    std::vector<zf::core::Popup*> below(getOpenPopups().begin(), getOpenPopups().end());
    shiftAll(below, -SHIFT);
    popup->setFloatingShadowVisible(below.empty());
    SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
    // Must precede the core call, because it compares the new popup with the current top of the
    // stack.
    moveBlackCoverToFrontIfNeeded(popup);
    zf::core::PopupManager::open(popup, action, target);
}

void PopupManager::close(Popup* popup)
{
    const platform::Vector<zf::core::Popup*>& openPopups = getOpenPopups();
    auto found = std::find(openPopups.begin(), openPopups.end(), popup);
    if (found == openPopups.end()) {
        return;
    }
    if (popup->getParent() == nullptr) {
        // A scene change took it away already: no animation, no cover change.
        popup->retain();
        // The extra reference keeps the popup alive for stopAllActions() even if the core manager
        // drops the last one.
        zf::core::PopupManager::close(popup);
        popup->stopAllActions();
        popup->release();
        return;
    }
    // Only the popups under this one were shifted by its opening, so only they move back.
    std::vector<zf::core::Popup*> below(openPopups.begin(), found);
    shiftAll(below, SHIFT);
    // Needs the popup still in the list to find its lower neighbour, whereas the removal below
    // needs it gone to see an empty stack.
    moveBlackCoverToBackIfNeeded(popup);
    zf::core::PopupManager::close(popup);
    removeBlackCoverIfNeeded();
}

void PopupManager::closeAll()
{
    closeMatching(nullptr, true);
}

void PopupManager::closeAllOf(platform::Scene* scene)
{
    closeMatching(scene, false);
}

void PopupManager::closeMatching(platform::Scene* scene, bool anyScene)
{
    // A copy, because close() changes the list being walked. Popups that are not game popups are
    // passed over, and a null scene without anyScene matches just those with no parent.
    const platform::Vector<zf::core::Popup*> openPopups = getOpenPopups();
    for (zf::core::Popup* open : openPopups) {
        auto* popup = dynamic_cast<Popup*>(open);
        if (popup != nullptr && (anyScene || popup->getParent() == scene || popup->getParent() == nullptr)) {
            close(popup);
        }
    }
}

std::size_t PopupManager::getOpenedPopupCount() const
{
    return getOpenPopups().size();
}

bool PopupManager::informAndroidBackKeyEvent()
{
    if (getOpenPopups().empty()) {
        return false;
    }
    zf::core::Popup* top = getOpenPopups().back();
    if (auto* gamePopup = dynamic_cast<Popup*>(top)) {
        gamePopup->onAndroidBackKeyTouched();
    } else {
        // A popup that does not hear the key has no way to refuse it.
        zf::core::PopupManager::close(top);
        removeBlackCoverIfNeeded();
    }
    return true;
}

bool PopupManager::addBlackCoverIfNeeded(platform::Scene* scene)
{
    platform::Scene* target = scene != nullptr ? scene : platform::Director::getInstance()->getRunningScene();
    // A cover that is in place and staying needs nothing; one that is leaving is revived or moved
    // below.
    if (blackCover->getParent() != nullptr && !coverLeaving) {
        return false;
    }
    if (blackCover->getParent() != nullptr) {
        // The cover was fading out after the last close: keep it for the new popup.
        blackCover->stopAllActions();
        // Stopping the actions also drops the callback that would have reset this flag.
        coverLeaving = false;
        if (blackCover->getParent() == target) {
            blackCover->setLocalZOrder(COVER_BEHIND_Z_ORDER);
            blackCover->runAction(platform::FadeTo::create(COVER_FADE_SECONDS, COVER_BEHIND_OPACITY));
            return true;
        }
        blackCover->removeFromParent();
    }
    if (target == nullptr) {
        return false;
    }
    target->addChild(blackCover, COVER_BEHIND_Z_ORDER);
    blackCover->runAction(platform::FadeTo::create(COVER_FADE_SECONDS, COVER_BEHIND_OPACITY));
    return true;
}

bool PopupManager::removeBlackCoverIfNeeded()
{
    if (!getOpenPopups().empty() || blackCover->getParent() == nullptr) {
        return false;
    }
    // Set for the 0.2 seconds of the fade, so that an opening in that time can tell this cover
    // from one that stays.
    coverLeaving = true;
    blackCover->runAction(
        platform::Sequence::create(platform::FadeOut::create(COVER_FADE_SECONDS), platform::CallFunc::create([this] {
                                       coverLeaving = false;
                                       blackCover->removeFromParent();
                                   })));
    return true;
}

bool PopupManager::moveBlackCoverToFrontIfNeeded(Popup* popup)
{
    if (getOpenPopups().empty() || !isSmaller(popup, getOpenPopups().back())) {
        return false;
    }
    platform::Node* parent = blackCover->getParent();
    if (parent == nullptr) {
        return false;
    }
    blackCover->retain();
    blackCover->removeFromParent();
    // Added anew rather than just reordered, so the cover arrives after the popups already open.
    parent->addChild(blackCover, COVER_FRONT_Z_ORDER);
    blackCover->release();
    blackCover->runAction(platform::FadeTo::create(COVER_FADE_SECONDS, COVER_FRONT_OPACITY));
    return true;
}

bool PopupManager::moveBlackCoverToBackIfNeeded(Popup* popup)
{
    const platform::Vector<zf::core::Popup*>& openPopups = getOpenPopups();
    if (openPopups.size() <= 1) {
        return false;
    }
    auto found = std::find(openPopups.begin(), openPopups.end(), popup);
    // Repeats the size test made on opening, against the popup directly below. Closing 600 by 400
    // over 920 by 500 returns the cover to order 999 and opacity 96.
    if (found == openPopups.end() || found == openPopups.begin() || !isSmaller(popup, *(found - 1))) {
        return false;
    }
    blackCover->setLocalZOrder(COVER_BEHIND_Z_ORDER);
    blackCover->runAction(platform::FadeTo::create(COVER_FADE_SECONDS, COVER_BEHIND_OPACITY));
    return true;
}

/*
 * Runs the festival part of the stage browser: its entry button, the fetched pack, the festival
 * table and the way back to the folders. Control starts at the entry button's touch, which
 * requests the pack; openFestivalPack checks it and showFestival swaps the views, with small cards
 * flying from the button to the table's cells. The steps are chained by timed delays and share the
 * layer's mode, so the same touch handler opens or closes the festival depending on that mode. The
 * new table stays hidden until the flight ends, and the focused festival stage decides which cell
 * it opens on.
 */
#include "select/StageSelectLayer.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/ApplicationUtils.h"
#include "core/DeviceUtils.h"
#include "core/PointUtils.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalCondition.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalRemainData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalFolder.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/hub/FestivalTable.h"
#include "festival/popup/FestivalProfilePopup.h"
#include "festival/popup/FestivalProgressPopup.h"
#include "festival/popup/FestivalTermOverPopup.h"
#include "festival/popup/FestivalUnlockAreaPopupUtil.h"
#include "festival/web/FestivalService.h"
#include "festival/web/ServiceFestivalInfoRequest.h"
#include "festival/web/ServiceFestivalInfoResponse.h"
#include "game/scene/StageData.h"
#include "menu/notice/VersionUpPopup.h"
#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/ui/Menu.h"
#include "select/StageSelectLayerHelpers.h"
#include "select/table/AreaTable.h"
#include "select/table/Folder.h"
#include "select/table/FolderTable.h"
#include "service/share/ShareUtil.h"
#include "ui/LevelCard.h"
#include "ui/loading/LoadingManager.h"
#include "ui/menu/Button.h"

#include <memory>
#include <string>

using zf::core::PointUtils;
using HPos = zf::core::PointUtils::HPos;
using VPos = zf::core::PointUtils::VPos;
using stage_select_layer::easeOut;
using stage_select_layer::FOLDER_BUTTON_MARGIN;
using stage_select_layer::openNetworkError;
using stage_select_layer::screenPosition;

namespace {

const PointUtils::Margin FESTIVAL_BUTTON_MARGIN(40.0f, 20.0f);
constexpr float BUTTON_SHOW_SCALE_SECONDS = 0.4f;
constexpr float BUTTON_SHOW_FADE_SECONDS = 0.2f;
constexpr float BUTTON_HIDE_SECONDS = 0.2f;
// Scale at which a shrinking button vanishes; showFestivalButton grows it back to 1 from here.
constexpr float BUTTON_HIDDEN_SCALE = 0.3f;
// Width in points at which a flying card starts; the scale is worked out from the card's own
// width.
constexpr float FLYING_CARD_WIDTH = 170.0f;
// Both ends are inclusive; openFestivalPack ignores a pack whose id lies outside them.
constexpr int FIRST_FESTIVAL_THEME = 1;
constexpr int LAST_FESTIVAL_THEME = 6;
constexpr int SHARE_OFFER_EVERY = 3;

} // namespace

// ---- Festival entry ----

void StageSelectLayer::destroyAndMakeFestivalFolderButton(FestivalRemainData* remain, festival::folder::Type type)
{
    // The old button goes before the new one is made, so if create fails the layer has no festival
    // button, and the methods that use the pointer test it for null.
    if (_festivalFolderButton != nullptr) {
        _festivalFolderButton->removeFromParent();
        _festivalFolderButton = nullptr;
    }
    FestivalFolder* button = FestivalFolder::create(remain, type);
    if (button == nullptr) {
        return;
    }
    button->setCallback([this](platform::Ref* sender) { onFestivalFolderButtonTouched(sender); });
    button->setEnabled(true);
    // A button may be made while the festival cannot be displayed; it then waits in the menu
    // unseen until showFestivalButton finds that it can.
    button->setVisible(FestivalManager::getInstance()->canDisplay());
    button->setPosition(PointUtils::pointToParent(button, _menu, HPos::RIGHT, VPos::BOTTOM, FESTIVAL_BUTTON_MARGIN));
    _menu->addChild(button);
    _festivalFolderButton = button;
}

// Brings back a button that shrinkAway has hidden. One that is still visible is left alone, so a
// repeated call does not restart the animation.
void StageSelectLayer::showFestivalButton()
{
    FestivalFolder* button = _festivalFolderButton;
    if (button == nullptr || !FestivalManager::getInstance()->canDisplay() || button->isVisible()) {
        return;
    }
    // Set before Show runs, so that the button does not flash at full opacity before fading in.
    button->setOpacity(0);
    button->runAction(platform::Sequence::create(
        platform::Show::create(),
        platform::EaseAction::create(platform::Spawn::create(platform::ScaleTo::create(BUTTON_SHOW_SCALE_SECONDS, 1.0f),
                                                             platform::FadeIn::create(BUTTON_SHOW_FADE_SECONDS)),
                                     platform::EaseCurve::BackOut),
        platform::CallFunc::create([button] { button->setEnabled(true); })));
}

void StageSelectLayer::hideFestivalButton()
{
    if (_festivalFolderButton != nullptr) {
        shrinkAway(_festivalFolderButton);
    }
}

// Leaves the button in the menu, small, transparent, hidden and disabled, ready for reuse.
// Disabling comes first, so that a touch during the 0.2 seconds of shrinking has no effect.
void StageSelectLayer::shrinkAway(platform::MenuItem* button)
{
    button->setEnabled(false);
    button->runAction(platform::Sequence::create(
        platform::Spawn::create(platform::ScaleTo::create(BUTTON_HIDE_SECONDS, BUTTON_HIDDEN_SCALE),
                                platform::FadeOut::create(BUTTON_HIDE_SECONDS)),
        platform::Hide::create()));
}

// Keeps the entry button in step with the festival's remaining time. A running festival gets a
// button of its own id; an ended one loses it, at once in the other views but after a popup when
// the player is inside the festival table.
void StageSelectLayer::onRemainDataChanged(int festivalId, FestivalRemainData* remain)
{
    if (remain == nullptr) {
        return;
    }
    if (!remain->isEnded()) {
        // A button that already carries this id is kept, so repeated updates do not rebuild it.
        if (_festivalFolderButton == nullptr || _festivalFolderButton->getType() != festivalId) {
            destroyAndMakeFestivalFolderButton(remain, static_cast<festival::folder::Type>(festivalId));
        }
        return;
    }
    if (getMode() != LevelSelect::FESTIVAL_TABLE) {
        hideFestivalButton();
        return;
    }
    // The popup may be answered after the layer is gone, so its callback tests the token before it
    // uses this.
    const std::weak_ptr<int> alive = _lifetime;
    PopupManager::getInstance()->open(FestivalTermOverPopup::create([this, alive](platform::Ref*) {
                                          if (alive.expired()) {
                                              return;
                                          }
                                          hideFestivalButton();
                                          // Reuses the touch handler for its closing branch, which
                                          // is taken while the mode is still FESTIVAL_TABLE. The
                                          // handler does not use the sender, so null will do.
                                          onFestivalFolderButtonTouched(nullptr);
                                      }),
                                      nullptr);
}

// Opens the festival from another view and closes it from the festival table. Touches during an
// animation are dropped, since the view changes rely on the previous one having finished.
void StageSelectLayer::onFestivalFolderButtonTouched(platform::Ref* /*sender*/)
{
    if (isAnimating()) {
        return;
    }
    if (getMode() == LevelSelect::FESTIVAL_TABLE) {
        closeFestivalAndShowFolderSelect();
        return;
    }
    LoadingManager::getInstance()->startLoading();
    const std::weak_ptr<int> alive = _lifetime;
    FestivalService::findInfo(
        ServiceFestivalInfoRequest::create(),
        [this, alive](ServiceFestivalInfoResponse* response) {
            if (alive.expired()) {
                return;
            }
            LoadingManager::getInstance()->stopLoading();
            // An answer without a response is passed on as a null pack, which openFestivalPack
            // treats like a festival that cannot be displayed: the button goes away.
            openFestivalPack(response != nullptr ? response->getPackData() : nullptr);
        },
        [alive](zf::core::ServiceFailureResponse*) {
            if (alive.expired()) {
                return;
            }
            LoadingManager::getInstance()->stopLoading();
            openNetworkError();
        });
}

// Decides what a fetched pack leads to: hiding the button, nothing for an id outside 1 to 6, a
// popup for an unmet condition, or the festival itself.
void StageSelectLayer::openFestivalPack(FestivalPackData* pack)
{
    if (pack == nullptr || !pack->getDisplayData()->canDisplay()) {
        hideFestivalButton();
        return;
    }
    if (pack->getFestivalId() < FIRST_FESTIVAL_THEME || pack->getFestivalId() > LAST_FESTIVAL_THEME) {
        return;
    }
    FestivalManager* festivals = FestivalManager::getInstance();
    // The conditions are asked for without naming a pack, so this one has to be made current
    // first.
    festivals->setCurrentPackData(pack);
    const platform::Vector<FestivalCondition*> unmet = festivals->getUnsatisfiedConditions();
    if (unmet.empty()) {
        showFestival(pack);
        return;
    }
    // Just the first unmet condition is reported, even if there are several. A type without a case
    // opens no popup, and the festival stays closed.
    switch (unmet.at(0)->getType()) {
    case FestivalCondition::APP_VERSION:
        PopupManager::getInstance()->open(
            VersionUpPopup::create(VersionUpPopup::FESTIVAL,
                                   [](VersionUpPopup* popup, VersionUpPopup::Choice choice) {
                                       // Accepting opens the store page and leaves the popup open;
                                       // another choice closes it.
                                       if (choice == VersionUpPopup::ALLOW) {
                                           zf::core::DeviceUtils::openUrl(zf::core::ApplicationUtils::getStoreUrl(
                                               zf::core::ApplicationUtils::APPLICATION_PAGE));
                                       } else {
                                           PopupManager::getInstance()->close(popup);
                                       }
                                   }),
            nullptr);
        break;
    case FestivalCondition::GAME_PLATFORM:
        PopupManager::getInstance()->open(FestivalProfilePopup::create(nullptr), nullptr);
        break;
    default:
        break;
    }
}

void StageSelectLayer::showFestival(FestivalPackData* pack)
{
    float delay = 0.0f;
    switch (getMode()) {
    case LevelSelect::FOLDER_SELECT:
        _folderTable->focus(Folder::NONE);
        _folderTable->hideWithAnimation();
        // The focus was cleared for the hiding animation; once that is over, the folder table gets
        // its real focus back for the next time it is shown.
        after(ANIMATION_SECONDS, [this] { _folderTable->focus(getFolderType()); });
        break;
    case LevelSelect::AREA_SELECT:
        _areaTable->hideWithAnimation();
        break;
    case LevelSelect::STAGE_SELECT:
        getStageTable()->hideWithAnimationForFestival();
        delay = ANIMATION_SECONDS;
        break;
    default:
        break;
    }
    after(delay, [this] {
        hideFolder();
        showFestivalBackButton();
    });
    hideFestivalButton();
    setMode(LevelSelect::FESTIVAL_TABLE);
    // The area table's view size is borrowed, so the festival table fills the same space.
    destroyAndMakeFestivalTable(pack, _areaTable->getViewSize());
    if (_festivalTable == nullptr) {
        return;
    }
    // Stays set until afterFestivalFlight clears it at the end of the card flight.
    _festivalTable->setAnimating(true);
    PopupManager::getInstance()->open(
        FestivalProgressPopup::create(pack, FestivalManager::getInstance()->getClearedCount()), nullptr);
    flyFestivalCards(pack, delay);
    // The delayed step needs the pack after this call has returned, so the step keeps it alive
    // through the handle.
    const std::shared_ptr<FestivalPackData> held = platform::retainedHandle(pack);
    after(delay + ANIMATION_SECONDS, [this, held] { afterFestivalFlight(held.get()); });
}

// Sends copies of the focused cell's cards from the entry button to their places in the table. It
// needs the new table to exist already, because the landing points are read from it.
void StageSelectLayer::flyFestivalCards(FestivalPackData* pack, float delay)
{
    if (_festivalFolderButton == nullptr) {
        return;
    }
    const int perCell = _festivalTable->getStagePerCell();
    const int focusPosition = _festivalFocusStageData != nullptr ? _festivalFocusStageData->getPosition() : 0;
    // Rounds down to the first stage of the focused cell. With 4 stages per cell and focus
    // position 6, first is 6 / 4 * 4 = 4; with 7 stages in the pack, end is min(8, 7) = 7, so
    // positions 4, 5 and 6 fly.
    const int first = focusPosition / perCell * perCell;
    const platform::Vector<FestivalStageData*>& stages = pack->getStages();
    const int end = std::min(first + perCell, static_cast<int>(stages.size()));
    FestivalManager* festivals = FestivalManager::getInstance();
    for (int position = first; position < end; ++position) {
        FestivalStageData* stage = stages.at(static_cast<std::size_t>(position));
        FestivalLevelCard* card = FestivalLevelCard::create(stage, LevelCard::SMALL,
                                                            festivals->getState(stage->getRemoteInformation().stageId));
        if (card == nullptr) {
            continue;
        }
        card->setPosition(PointUtils::pointToSibling(card, _festivalFolderButton, HPos::CENTER, VPos::CENTER));
        addChild(card, _menu->getLocalZOrder() - 1);
        // Avoids dividing by a zero width. A card 340 wide, for example, starts at scale 0.5 and
        // grows to 1 in flight.
        if (card->getContentSize().width > 0) {
            card->setScale(FLYING_CARD_WIDTH / card->getContentSize().width);
        }
        LevelCard* target = _festivalTable->getStageCard(stage->getIndex());
        // Cards are children of this layer, so the target's screen position is converted to the
        // layer's space. Without a target card, the table's own position serves as the landing
        // point.
        const platform::Vec2 landing = target != nullptr ? convertToNodeSpace(screenPosition(target))
                                                         : convertToNodeSpace(screenPosition(_festivalTable));
        card->runAction(platform::Sequence::create(
            platform::DelayTime::create(delay),
            platform::Spawn::create(easeOut(platform::MoveTo::create(ANIMATION_SECONDS, landing)),
                                    easeOut(platform::ScaleTo::create(ANIMATION_SECONDS, 1.0f))),
            platform::RemoveSelf::create()));
    }
}

// Ends the opening: shows the table the cards flew to, then offers at most one of two things,
// newly unlocked stages or sharing.
void StageSelectLayer::afterFestivalFlight(FestivalPackData* pack)
{
    if (_festivalTable == nullptr) {
        return;
    }
    _festivalTable->setAnimating(false);
    _festivalTable->show();
    const bool announced = FestivalUnlockAreaPopupUtil::showFestivalUnlockAreaIfNeeded(
        pack->getUnlockedStages(),
        [this](FestivalUnlockAreaPopup* popup, const platform::Vector<FestivalStageData*>& stages,
               FestivalUnlockAreaPopup::Choice choice) {
            PopupManager::getInstance()->close(popup);
            // Taking the challenge moves the table to the last of the unlocked stages.
            if (choice == festival_unlock::CHALLENGE && !stages.empty()) {
                focusFestivalTableOnStage(stages.back()->getRemoteInformation().stageId);
            }
        },
        nullptr);
    // A visit that announced an unlock does not count towards the share offer.
    if (announced) {
        return;
    }
    const int festivalId = pack->getFestivalId();
    UserDefaultUtil::incrementFestivalForSharePopup(festivalId);
    const int count = UserDefaultUtil::getFestivalForSharePopup(festivalId);
    // The counter was raised just above, so with a step of 3 the third counted visit makes the
    // offer and then resets the counter.
    if (count != 0 && count % SHARE_OFFER_EVERY == 0) {
        ShareUtil::showFestivalSharePopupIfNeeded(festivalId);
        UserDefaultUtil::resetFestivalForSharePopup(festivalId);
    }
}

void StageSelectLayer::focusFestivalTableOnStage(const std::string& stageId)
{
    // A stage id is its 1-based number in the pack; an id that is no number changes nothing.
    int number = 0;
    try {
        std::size_t used = 0;
        number = std::stoi(stageId, &used);
        // stoi stops at the first character that is no digit, so "7a" would pass as 7; comparing
        // the used length rejects it. Text without a number, or a number too large for int, throws
        // and ends in the catch.
        if (used != stageId.size()) {
            return;
        }
    } catch (const std::exception&) {
        return;
    }
    if (_festivalTable != nullptr && number >= 1) {
        // Turns the 1-based number into a 0-based cell: stage 7 with 3 per cell gives (7 - 1) / 3
        // = 2, the third cell.
        _festivalTable->focus((number - 1) / _festivalTable->getStagePerCell());
    }
}

// Replaces the festival table with a hidden one for this pack. The old table is removed even when
// no new one can be made, so callers must check _festivalTable afterwards.
void StageSelectLayer::destroyAndMakeFestivalTable(FestivalPackData* pack, const platform::Size& size)
{
    if (_festivalTable != nullptr) {
        _festivalTable->removeFromParent();
        _festivalTable = nullptr;
    }
    FestivalTable* table = pack != nullptr ? FestivalTable::create(pack, size) : nullptr;
    if (table == nullptr) {
        return;
    }
    if (_festivalFocusStageData != nullptr) {
        for (FestivalStageData* stage : pack->getStages()) {
            // Matched by index rather than by pointer, so the remembered stage need not be the
            // same object as the one in this pack. Without a match the table keeps its initial
            // focus.
            if (stage->getIndex() == _festivalFocusStageData->getIndex()) {
                table->focus(stage->getPosition() / table->getStagePerCell());
                break;
            }
        }
    }
    table->setPosition(PointUtils::pointToParent(table, this, HPos::CENTER, VPos::CENTER));
    addChild(table);
    _festivalTable = table;
    FestivalTable::FestivalEventListener* events = FestivalTable::FestivalEventListener::create();
    events->stageTableDidScroll = [this](StageData* data) { stageTableDidScroll(data); };
    events->onStageSelectCancelled = [this] { onStageSelectCancelled(); };
    events->onFestivalStageSelected = [this](FestivalTableViewCell* cell, FestivalLevelCard* card) {
        onFestivalStageSelected(cell, card);
    };
    table->setEventListener(events);
    // Hidden until the flying cards have landed; afterFestivalFlight shows it.
    table->hide();
}

void StageSelectLayer::showFestivalBackButton()
{
    // Made on first use and then kept; closeFestival just hides and disables it.
    if (_festivalBackButton == nullptr) {
        _festivalBackButton = Button::create(platform::Sprite::createWithSpriteFrameName("festival_back_btn.png"),
                                             [this](platform::Ref*) {
                                                 if (!isAnimating()) {
                                                     closeFestivalAndShowFolderSelect();
                                                 }
                                             });
        if (_festivalBackButton == nullptr) {
            return;
        }
        _festivalBackButton->setPosition(
            PointUtils::pointToParent(_festivalBackButton, _menu, HPos::LEFT, VPos::BOTTOM, FOLDER_BUTTON_MARGIN));
        _menu->addChild(_festivalBackButton);
    }
    _festivalBackButton->setVisible(true);
    _festivalBackButton->setEnabled(true);
}

// Puts the festival's nodes away but leaves the mode alone; the caller sets the next one. The
// table object stays until destroyAndMakeFestivalTable replaces it.
void StageSelectLayer::closeFestival()
{
    if (getMode() != LevelSelect::FESTIVAL_TABLE) {
        return;
    }
    if (_festivalBackButton != nullptr) {
        _festivalBackButton->setVisible(false);
        _festivalBackButton->setEnabled(false);
    }
    if (_festivalTable != nullptr) {
        _festivalTable->hideWithAnimation();
    }
    showFestivalButton();
}

// Goes back in two waits of 0.5 seconds: the festival table leaves, then the folder table comes in
// without a focus and the mode changes, and at 1.0 second the current folder type is focused
// again.
void StageSelectLayer::closeFestivalAndShowFolderSelect()
{
    closeFestival();
    after(ANIMATION_SECONDS, [this] {
        showFolderTableFocused(Folder::NONE);
        setMode(LevelSelect::FOLDER_SELECT);
        after(ANIMATION_SECONDS, [this] {
            _folderTable->focus(getFolderType());
            hideFolder();
        });
    });
}

void StageSelectLayer::onFestivalStageSelected(FestivalTableViewCell* cell, FestivalLevelCard* card)
{
    // Without a listener, or with its callback unset, the selection is dropped; calling an empty
    // std::function would throw.
    if (EventListener* events = listener(); events != nullptr && events->onFestivalStageSelected) {
        events->onFestivalStageSelected(cell, card);
    }
}

void StageSelectLayer::setFestivalFocusStageData(FestivalStageData* data)
{
    // Null does not clear the focus: the last stage stays retained and still decides which cell
    // the next festival table opens on.
    if (data != nullptr) {
        platform::assignRetained(_festivalFocusStageData, data);
    }
}

/*
 * Runs the user-made side of stage select: it fetches remote stage lists, invites the player to
 * make a first stage while the own folder is empty, and leads out of one builder's list. The
 * requests share a pattern: the answer checks a weak copy of _lifetime, stops the loading display,
 * then reloads or reports. Screen changes depend on the mode, the folder type and steps queued
 * with after(), so the order of calls matters. closeUserStage(), for one, acts only in
 * BUILDER_STAGES and has to run before the mode is changed.
 */
#include "select/StageSelectLayer.h"

#include "app/common/LocalizeManager.h"
#include "app/common/StringUtil.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "craft/service/StageCraftManager.h"
#include "menu/profile/ProfilePicture.h"
#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "select/StageSelectLayerHelpers.h"
#include "select/table/AreaTable.h"
#include "select/table/AreaTableCell.h"
#include "select/table/Folder.h"
#include "select/table/FolderTable.h"
#include "select/table/StageTable.h"
#include "ui/AlignedNode.h"
#include "ui/CountryFlag.h"
#include "ui/loading/LoadingManager.h"
#include "ui/menu/Button.h"
#include "ui/menu/RoundButton.h"

#include <memory>

using zf::core::PointUtils;
using HPos = zf::core::PointUtils::HPos;
using VPos = zf::core::PointUtils::VPos;
using stage_select_layer::easeOut;
using stage_select_layer::openNetworkError;

namespace {

constexpr float JUMP_RETRY_DELAY = 0.78f;
const PointUtils::Margin USER_BUTTON_MARGIN(36.0f, 13.0f);
// Negative margins push outward, so the flag hangs 13 points past the picture's right edge and 14
// below its bottom edge.
const PointUtils::Margin FLAG_MARGIN(-13.0f, -14.0f);
constexpr int USER_NAME_LENGTH = 12;
constexpr float USER_NAME_FONT_SIZE = 30.0f;
const platform::Color3B USER_NAME_COLOR(69, 69, 69);
constexpr float MY_STAGE_START_ROTATION = -10.0f;
constexpr float MY_STAGE_START_SCALE = 0.1f;
constexpr float MY_STAGE_HIDDEN_SCALE = 0.3f;
// The invitation waits 0.4 seconds and then fades in over 0.3, so it is fully visible 0.7 seconds
// after showMyStageTop().
constexpr float MY_STAGE_BUTTON_DELAY = 0.4f;
constexpr float MY_STAGE_BUTTON_FADE_SECONDS = 0.3f;
constexpr float MY_STAGE_BUTTON_HIDE_SECONDS = 0.2f;
constexpr int MY_STAGE_FONT_SIZE = 30;
const platform::Color3B MAIN_COLOR(55, 163, 233);

} // namespace

// ---- User-made stages ----

void StageSelectLayer::getRemoteDataWithFolder(Folder* folder)
{
    const Folder::Type type = folder->getType();
    StageCraftManager* catalogue = StageCraftManager::getInstance();
    catalogue->resetRemoteSerarchOffset(type);
    // The answer may arrive after the layer is gone. The weak copy expires with the last owner of
    // _lifetime, and the callback tests it before it touches this.
    const std::weak_ptr<int> alive = _lifetime;
    // The callback carries this handle, so the folder can still be passed to reloadAreaTable()
    // however late the answer comes.
    const std::shared_ptr<Folder> held = platform::retainedHandle(folder);
    catalogue->getRemoteStages(type, [this, alive, held, type](craft::ValidationResult result) {
        if (alive.expired()) {
            return;
        }
        LoadingManager::getInstance()->stopLoading();
        // A failed request still opens the folder if stages of this type are already held: with 20
        // in the catalogue the table reloads, with none the error popup opens. The catalogue is
        // asked again here so that the test sees its state at the time of the answer.
        if (StageCraftManager::isRequestSuccess(result) || !StageCraftManager::getInstance()->getStages(type).empty()) {
            hideFestivalButton();
            reloadAreaTable(held.get());
        } else {
            openNetworkError();
        }
    });
}

void StageSelectLayer::getRemoteDataWithCell(AreaTableCell* cell)
{
    const Folder::Type type = getFolderType();
    StageCraftManager* catalogue = StageCraftManager::getInstance();
    catalogue->resetRemoteSerarchOffset(type);
    LoadingManager::getInstance()->startLoading();
    const std::weak_ptr<int> alive = _lifetime;
    const std::shared_ptr<AreaTableCell> held = platform::retainedHandle(cell);
    catalogue->getRemoteStagesAtArea(type, [this, alive, held](craft::ValidationResult result) {
        if (alive.expired()) {
            return;
        }
        LoadingManager::getInstance()->stopLoading();
        // Unlike the folder request, this one needs a real success. Stages already held do not
        // count, because the cell waits for the result of this very request.
        if (StageCraftManager::isRequestSuccess(result)) {
            stageReloadAndThrowEvent(held.get());
        } else {
            openNetworkError();
        }
    });
}

void StageSelectLayer::reloadRemoteStages(Folder::Type type, const std::function<void()>& then)
{
    LoadingManager::getInstance()->startLoading();
    const std::weak_ptr<int> alive = _lifetime;
    StageCraftManager::getInstance()->getRemoteStages(type, [alive, then](craft::ValidationResult result) {
        if (alive.expired()) {
            return;
        }
        LoadingManager::getInstance()->stopLoading();
        // A failure ends quietly, without a popup and without calling then. An empty then is
        // allowed and skipped.
        if (StageCraftManager::isRequestSuccess(result) && then) {
            then();
        }
    });
}

// ---- Own stages ----

bool StageSelectLayer::hasMyStage() const
{
    // False in every other folder, even if the player has stages of their own, because the folder
    // type is tested first.
    return getFolderType() == Folder::MYSTAGE && !StageCraftManager::getInstance()->getStages(Folder::MYSTAGE).empty();
}

void StageSelectLayer::showMyStageTop()
{
    // The picture's tag marks the invitation as already shown, so repeated calls do not stack a
    // second picture on the first.
    if (getFolderType() != Folder::MYSTAGE || hasMyStage() || _menu->getChildByTag(MY_STAGE_PICTURE_TAG) != nullptr) {
        return;
    }
    // The picture and the text button share this handler. It looks the listener up at touch time,
    // so one that is set or cleared later is respected.
    const auto onTouch = [this](platform::Ref*) {
        if (EventListener* events = listener(); events != nullptr && events->onAddButtonTouched) {
            events->onAddButtonTouched();
        }
    };
    Button* picture = Button::create(platform::Sprite::createWithSpriteFrameName("top.png"), onTouch);
    if (picture == nullptr) {
        return;
    }
    const platform::Vec2 centre = PointUtils::pointToParent(picture, _menu, HPos::CENTER, VPos::CENTER);
    picture->setPosition(centre);
    picture->setRotation(MY_STAGE_START_ROTATION);
    picture->setOpacity(0);
    _menu->addChild(picture, 0, MY_STAGE_PICTURE_TAG);

    // The text button is placed against the picture while that still stands at its final centre;
    // the picture's actions, which move it away, start further down. If the button cannot be
    // created, the picture appears alone.
    RoundButton* invitation = RoundButton::create(
        LocalizeManager::getInstance()->localize("CRAFT_MAKE_MY_STAGE"), MY_STAGE_FONT_SIZE, platform::Color3B::WHITE,
        RoundButton::DEFAULT_SIZE, onTouch, MAIN_COLOR, RoundFrame::FRAMELESS);
    if (invitation != nullptr) {
        invitation->setPosition(PointUtils::pointToSibling(invitation, picture, HPos::CENTER, VPos::OUTSIDE_BOTTOM));
        invitation->setOpacity(0);
        _menu->addChild(invitation, 0, MY_STAGE_BUTTON_TAG);
        invitation->runAction(platform::Sequence::create(platform::DelayTime::create(MY_STAGE_BUTTON_DELAY),
                                                         platform::FadeIn::create(MY_STAGE_BUTTON_FADE_SECONDS)));
    }

    const platform::Vec2 folderCentre = PointUtils::pointToSibling(picture, _folderButton, HPos::CENTER, VPos::CENTER);
    // The three zero-length steps put the picture on the folder button at a tenth of its size and
    // make it opaque. The spawn then moves it to the centre, grows it to full size and turns it
    // from -10 degrees to upright, all within ANIMATION_SECONDS.
    picture->runAction(platform::Sequence::create(
        platform::MoveTo::create(0.0f, folderCentre), platform::ScaleTo::create(0.0f, MY_STAGE_START_SCALE),
        platform::FadeIn::create(0.0f),
        platform::Spawn::create(easeOut(platform::MoveTo::create(ANIMATION_SECONDS, centre)),
                                easeOut(platform::ScaleTo::create(ANIMATION_SECONDS, 1.0f)),
                                platform::RotateTo::create(ANIMATION_SECONDS, 0.0f))));
}

void StageSelectLayer::hideMyStageTop()
{
    // With own stages in the open folder showMyStageTop() adds nothing, so there is nothing to
    // take away.
    if (hasMyStage()) {
        return;
    }
    if (platform::Node* picture = _menu->getChildByTag(MY_STAGE_PICTURE_TAG)) {
        Folder* focused = _folderTable->getFocusedFolder();
        const platform::Vec2 target = focused != nullptr ? focused->getPosition() : _folderButtonHome;
        // An entrance that is still running would pull the picture back toward the centre, so it
        // is stopped first. RemoveSelf comes last in the sequence and frees the tag, after which
        // showMyStageTop() can build a new picture.
        picture->stopAllActions();
        picture->runAction(platform::Sequence::create(
            platform::Spawn::create(easeOut(platform::MoveTo::create(ANIMATION_SECONDS, target)),
                                    easeOut(platform::ScaleTo::create(ANIMATION_SECONDS, MY_STAGE_HIDDEN_SCALE)),
                                    platform::RotateTo::create(ANIMATION_SECONDS, MY_STAGE_START_ROTATION)),
            platform::RemoveSelf::create()));
    }
    if (platform::Node* invitation = _menu->getChildByTag(MY_STAGE_BUTTON_TAG)) {
        invitation->stopAllActions();
        invitation->runAction(platform::Sequence::create(platform::FadeOut::create(MY_STAGE_BUTTON_HIDE_SECONDS),
                                                         platform::RemoveSelf::create()));
    }
}

void StageSelectLayer::jumpToMyStage()
{
    // A call during an animation is dropped, and that includes the delayed retries below. A jump
    // therefore only completes if JUMP_RETRY_DELAY outlasts whatever isAnimating() reports.
    if (isAnimating()) {
        return;
    }
    // The jump works in passes. Only FOLDER_SELECT opens the own folder; the other handled modes
    // first go back to FOLDER_SELECT and call this method again after the delay. From AREA_SELECT,
    // for example, the first pass hides the area table and sets the mode, and the second, 0.78
    // seconds later, opens the folder.
    switch (getMode()) {
    case LevelSelect::FOLDER_SELECT:
        openMyStageFolder();
        break;
    case LevelSelect::AREA_SELECT:
        showFolderTableFocused(getFolderType());
        _areaTable->hideWithAnimation();
        animateFolderAtoF();
        setMode(LevelSelect::FOLDER_SELECT);
        after(JUMP_RETRY_DELAY, [this] { jumpToMyStage(); });
        break;
    case LevelSelect::STAGE_SELECT:
        // The own stages are already on screen, so the jump ends here without telling the
        // listener.
        if (getFolderType() == Folder::MYSTAGE) {
            return;
        }
        _folderTable->reloadData();
        _folderTable->showWithAnimation();
        setRemovable(false);
        getStageTable()->hide();
        animateFolderStoF();
        setMode(LevelSelect::FOLDER_SELECT);
        after(JUMP_RETRY_DELAY, [this] { jumpToMyStage(); });
        break;
    case LevelSelect::FESTIVAL_TABLE:
        closeFestival();
        showFolderTableFocused(getFolderType());
        setMode(LevelSelect::FOLDER_SELECT);
        after(JUMP_RETRY_DELAY, [this] { jumpToMyStage(); });
        break;
    case LevelSelect::BUILDER_STAGES:
        // This must come before setMode(), because closeUserStage() does nothing once the mode is
        // no longer BUILDER_STAGES.
        closeUserStage();
        setFolderType(Folder::BASIC);
        showFolderTableFocused(Folder::NONE);
        setMode(LevelSelect::FOLDER_SELECT);
        hideUserInformationButton();
        after(JUMP_RETRY_DELAY, [this] { jumpToMyStage(); });
        break;
    default:
        return;
    }
    // Runs once per pass, after the branch has made its changes, so the listener gets the folder
    // type and mode as they stand now and not those the jump began with.
    if (EventListener* events = listener(); events != nullptr && events->onFolderButtonSelected) {
        events->onFolderButtonSelected(getFolderType(), getMode());
    }
}

void StageSelectLayer::openMyStageFolder()
{
    // The focus has to move first, since the next line hands over whichever cell and folder are
    // focused at that moment.
    _folderTable->focus(Folder::MYSTAGE);
    onFolderSelected(_folderTable->getFocusedCell(), _folderTable->getFocusedFolder());
}

// ---- One builder's stages ----

void StageSelectLayer::makeUserInformationButton()
{
    const auto stages = StageCraftManager::getInstance()->getStages(1, Folder::ONE_BUILDER);
    if (stages.empty()) {
        return;
    }
    // The first stage supplies the builder's details for the whole list. The reference points into
    // the local stages, so it is good until this method returns; the touch handler below does not
    // capture it.
    const player::Information& author = stages.front().user;
    AlignedNode* column = AlignedNode::create(AlignedNode::COLUMN, 0);
    ProfilePicture* picture =
        ProfilePicture::create(author.userId, ProfilePicture::DEFAULT, ProfilePicture::SIZE_120, true);
    if (column == nullptr || picture == nullptr) {
        return;
    }
    column->addChild(picture);
    // The flag and the name are optional: if either cannot be created, the button is still built
    // from what remains. The picture and the column are required.
    if (CountryFlag* flag = CountryFlag::create(author.countryCode, CountryFlag::MEDIUM)) {
        flag->setPosition(PointUtils::pointToParent(flag, picture, HPos::RIGHT, VPos::BOTTOM, FLAG_MARGIN));
        picture->addChild(flag, 2);
    }
    if (platform::Label* name = zf::core::LabelUtils::createLabel(
            StringUtil::truncate(author.name, USER_NAME_LENGTH, "..."), USER_NAME_FONT_SIZE, USER_NAME_COLOR)) {
        column->addChild(name);
    }
    _userInformationButton = Button::create(column, [this](platform::Ref* sender) { onTouchUserButton(sender); });
    if (_userInformationButton == nullptr) {
        return;
    }
    _userInformationButton->setPosition(
        PointUtils::pointToParent(_userInformationButton, _menu, HPos::RIGHT, VPos::BOTTOM, USER_BUTTON_MARGIN));
    _menu->addChild(_userInformationButton);
}

void StageSelectLayer::showUserInformationButton()
{
    if (_userInformationButton != nullptr) {
        _userInformationButton->setVisible(true);
    }
}

void StageSelectLayer::hideUserInformationButton()
{
    if (_userInformationButton != nullptr) {
        shrinkAway(_userInformationButton);
    }
}

void StageSelectLayer::onTouchUserButton(platform::Ref* /*sender*/)
{
    closeUserStageAndShowFolderSelect();
}

void StageSelectLayer::closeUserStage()
{
    // The mode check makes this harmless to call from elsewhere, but also ties it to being called
    // before the mode changes.
    if (getMode() == LevelSelect::BUILDER_STAGES) {
        getStageTable()->hideWithAnimationForUserStage();
    }
}

void StageSelectLayer::closeUserStageAndShowFolderSelect()
{
    closeUserStage();
    hideUserInformationButton();
    // The steps are chained so that each starts after the one before has had its time. The folder
    // table appears after one ANIMATION_SECONDS, the focus moves after two, and the festival
    // button returns FESTIVAL_BUTTON_RETURN_DELAY later. The mode stays BUILDER_STAGES until the
    // first of these steps runs.
    after(ANIMATION_SECONDS, [this] {
        showFolderTableFocused(Folder::NONE);
        setFolderType(Folder::BASIC);
        setMode(LevelSelect::FOLDER_SELECT);
        after(ANIMATION_SECONDS, [this] {
            // The type is read when this step runs; it is the BASIC set one step earlier unless
            // something changed it in between.
            _folderTable->focus(getFolderType());
            hideFolder();
            after(FESTIVAL_BUTTON_RETURN_DELAY, [this] { showFestivalButton(); });
        });
    });
}

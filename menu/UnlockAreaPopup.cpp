/*
 * Shows two neighbouring areas side by side and plays a timed unlocking sequence over them.
 * Initialization lays out both stage grids, darkens the right half with a cover carrying the lock,
 * and keeps the left grid's cards in a list. Once the enter transition ends, that list drives the
 * staggered badges, while a separate timer calls unlock to remove the lock and cover and bring in
 * the label. The cards, cover and background are held as plain pointers to nodes in the popup's
 * own tree.
 */
#include "menu/UnlockAreaPopup.h"

#include "app/common/LocalizedTemplate.h"
#include "core/PointUtils.h"
#include "game/area/AreaSelector.h"
#include "menu/PopupButton.h"
#include "menu/StageRect.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/JumpBy.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
// Highest accepted area index. Indices start at 0, but the title shows them from 1.
constexpr stage::Area LAST_AREA = 42;
constexpr float GRID_ROWS = 4.0f;
constexpr std::uint8_t COVER_OPACITY = 128;
constexpr float OK_BOTTOM = 20.0f;
constexpr float LOCK_SECONDS = 0.3f;
constexpr float LOCK_ROTATION = 60.0f;
constexpr float LOCK_JUMP_HEIGHT = 30.0f;
const platform::Vec2 LOCK_JUMP(50.0f, 10.0f);
constexpr float LABEL_SECONDS = 1.0f;
constexpr float LABEL_START_SCALE = 3.0f;

} // namespace

UnlockAreaPopup* UnlockAreaPopup::create(const stage::Area& area, const Callback& callback)
{
    // Area 0 is refused because the left grid is built from area - 1, so the accepted range is 1
    // to 42.
    if (area < 1 || area > LAST_AREA) {
        return nullptr;
    }
    auto* popup = new (std::nothrow) UnlockAreaPopup(area);
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool UnlockAreaPopup::initWithCallback(const Callback& callback)
{
    if (!ClosablePopup::init(callback, CARD_SIZE)) {
        return false;
    }
    // The title needs the area number filled in, so it is set here after the base init: area index
    // 1 is shown as 2.
    titleLabel->setString(LocalizedTemplate::localize(Popup::titleKey(getType()), {_area + 1}));
    _background = platform::Sprite::createWithSpriteFrameName("new_area_background.png");
    if (_background == nullptr) {
        return false;
    }
    _background->setPosition(platform::Vec2(CARD_SIZE.width / 2.0f, CARD_SIZE.height / 2.0f));
    card->addChild(_background);
    // Only the previous area's cards are collected, since they are the ones that get badges; the
    // new area passes null.
    platform::Node* previous = createGrid(_area - 1, &_previousRects);
    platform::Node* next = createGrid(_area, nullptr);
    if (previous == nullptr || next == nullptr) {
        return false;
    }
    const platform::Vec2 centre =
        PointUtils::pointToParent(previous, _background, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER);
    // Each grid is 360 wide and anchored at its centre, so moving them 180 to either side makes
    // them meet exactly at the middle of the background.
    previous->setPosition(centre - platform::Vec2(GRID_WIDTH / 2.0f, 0.0f));
    next->setPosition(centre + platform::Vec2(GRID_WIDTH / 2.0f, 0.0f));
    _background->addChild(previous);
    _background->addChild(next);

    const platform::Size backgroundSize = _background->getContentSize();
    // Half the background's width, placed at its right edge, so it darkens the new area's side
    // only.
    _cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, COVER_OPACITY), backgroundSize.width / 2.0f,
                                          backgroundSize.height);
    if (_cover == nullptr) {
        return false;
    }
    _cover->setPosition(
        PointUtils::pointToParent(_cover, _background, PointUtils::HPos::RIGHT, PointUtils::VPos::CENTER));
    _background->addChild(_cover);
    _lockIcon = platform::Sprite::createWithSpriteFrameName("home_lock_icon_s.png");
    if (_lockIcon != nullptr) {
        _lockIcon->setPosition(
            PointUtils::pointToParent(_lockIcon, _cover, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        _cover->addChild(_lockIcon);
    }
    // The qualified call goes straight to the base popup's handler, so OK takes the base's path
    // and needs no callback handling here.
    _okButton = PopupButton::create("REVIEW_POPUP_ALLOW", allowColor,
                                    [this](platform::Ref* sender) { ClosablePopup::onTouchButton(sender); });
    if (_okButton == nullptr) {
        return false;
    }
    _okButton->setPosition(PointUtils::pointToParent(_okButton, menu, PointUtils::HPos::CENTER,
                                                     PointUtils::VPos::BOTTOM, PointUtils::Margin(OK_BOTTOM)));
    menu->addChild(_okButton);
    return true;
}

platform::Node* UnlockAreaPopup::createGrid(stage::Area area, std::vector<StageRect*>* rects) const
{
    platform::Node* grid = platform::Node::create();
    if (grid == nullptr) {
        return nullptr;
    }
    grid->setContentSize(platform::Size(GRID_WIDTH, GRID_HEIGHT));
    grid->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const float w = StageRect::WIDTH;
    const float h = StageRect::HEIGHT;
    // The space left over is shared equally between the cards and the edges. Across: (360 - 3 *
    // 70) / 4 = 37.5; down: (240 - 4 * 40) / 5 = 16.
    const float gapX = (GRID_WIDTH - w * GRID_COLUMNS) / (GRID_COLUMNS + 1);
    const float gapY = (GRID_HEIGHT - h * GRID_ROWS) / (GRID_ROWS + 1.0f);
    const int stages = AreaSelector::getStageNumInArea(area);
    for (int i = 0; i < stages; ++i) {
        StageRect* rect = StageRect::create(stage::Information(area, i));
        if (rect == nullptr) {
            // Cards already added to the list stay there, but the null result makes the popup's
            // init fail, so the list is not used.
            return nullptr;
        }
        const auto column = static_cast<float>(i % GRID_COLUMNS);
        const auto row = static_cast<float>(i / GRID_COLUMNS);
        // Gives the card's centre, filling rows from left to right and from the top down, as y
        // grows upwards. For i = 4, column 1 and row 1 give x = 2 * 37.5 + 35 * 3 = 180 and y =
        // 240 - 20 * 3 - 2 * 16 = 148. Four rows hold 12 stages; index 12 would land at y = -20,
        // below the grid.
        rect->setPosition(platform::Vec2((column + 1.0f) * gapX + w / 2.0f * (2.0f * column + 1.0f),
                                         GRID_HEIGHT - h / 2.0f * (2.0f * row + 1.0f) - (row + 1.0f) * gapY));
        grid->addChild(rect);
        if (rects != nullptr) {
            rects->push_back(rect);
        }
    }
    return grid;
}

void UnlockAreaPopup::onEnterTransitionDidFinish()
{
    ClosablePopup::onEnterTransitionDidFinish();
    for (std::size_t i = 0; i < _previousRects.size(); ++i) {
        StageRect* rect = _previousRects[i];
        // Each card waits on its own action, 0.05 seconds longer than the one before: the first
        // starts at 0.3 seconds and the twelfth at 0.85. Cards of uncleared stages use up their
        // slot but show nothing.
        rect->runAction(platform::Sequence::create(
            platform::DelayTime::create(FIRST_BADGE_DELAY + BADGE_STEP * static_cast<float>(i)),
            platform::CallFunc::create([rect] { rect->showBadge(); })));
    }
    // This timer does not wait for the badges. With 12 cards the last badge starts at 0.85 seconds
    // and runs for 0.2, so it is still finishing when the unlock begins at 1.0.
    runAction(platform::Sequence::create(platform::DelayTime::create(UNLOCK_DELAY),
                                         platform::CallFunc::create([this] { unlock(); })));
}

void UnlockAreaPopup::unlock()
{
    if (_lockIcon != nullptr) {
        _lockIcon->runAction(platform::Sequence::create(
            platform::Spawn::create(platform::RotateBy::create(LOCK_SECONDS, LOCK_ROTATION),
                                    platform::JumpBy::create(LOCK_SECONDS, LOCK_JUMP, LOCK_JUMP_HEIGHT, 1),
                                    platform::FadeOut::create(LOCK_SECONDS)),
            platform::RemoveSelf::create()));
        // The action removes the icon from the tree when it ends, so the pointer is dropped now;
        // getLockIcon returns null from the start of the animation.
        _lockIcon = nullptr;
    }
    if (_cover != nullptr) {
        // The lock is a child of the cover, so the cover first waits the 0.3 seconds that the
        // lock's animation takes. It then fades for another 0.3 and is gone 0.6 seconds after the
        // unlock began.
        _cover->runAction(platform::Sequence::create(platform::DelayTime::create(LOCK_SECONDS),
                                                     platform::FadeOut::create(LOCK_SECONDS),
                                                     platform::RemoveSelf::create()));
        _cover = nullptr;
    }
    platform::Sprite* label = platform::Sprite::createWithSpriteFrameName("new_area_label.png");
    if (label == nullptr) {
        return;
    }
    label->setPosition(PointUtils::pointToParent(label, _background, PointUtils::HPos::RIGHT, PointUtils::VPos::TOP));
    label->setOpacity(0);
    label->setScale(LABEL_START_SCALE);
    _background->addChild(label);
    // The label shrinks from three times its size while fading in, and is not removed afterwards.
    label->runAction(
        platform::Spawn::create(platform::FadeIn::create(LABEL_SECONDS),
                                platform::EaseAction::create(platform::ScaleTo::create(LABEL_SECONDS, 1.0f),
                                                             platform::EaseCurve::QuadraticIn)));
}

/*
 * Builds a card with a category's thumbnails, invisible at first, and animates them once the enter
 * transition has finished. That same step stores the category as available and, when isTutorial
 * holds, lays a mask over the scene and takes the close button away. The thumbnail sheet is loaded
 * during initialisation and given back in onExit, which also removes the mask. The touch handlers
 * ask isTutorial again instead of remembering the earlier answer.
 */
#include "pen/shop/PenCategoryPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SpriteFrameManager.h"
#include "app/popup/PopupManager.h"
#include "game/area/hint/TutorialMask.h"
#include "pen/PenFactory.h"
#include "pen/shop/PenSelectPopup.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "player/data/UserDataManager.h"
#include "ui/menu/RoundButton.h"

#include <algorithm>
#include <new>

namespace {

const platform::Size CARD_SIZE(920, 500);
constexpr float FONT_SIZE = 30.0f;
constexpr int FRONT_Z_ORDER = 3;
constexpr int TITLE_Z_ORDER = 2;
constexpr int THUMBNAIL_Z_ORDER = 1;
constexpr float ODD_SPREAD = 0.5f;
constexpr float EVEN_SPREAD = 0.7f;
constexpr float CURSOR_SHIFT_X = 100.0f;
constexpr float CURSOR_Y = 80.0f;
constexpr float CURSOR_SCALE = 0.8f;
constexpr int MIN_STANDARD_CATEGORIES = 2;

} // namespace

PenCategoryPopup* PenCategoryPopup::create(ActionType actionType, int category, const Callback& callback)
{
    auto* popup = new (std::nothrow) PenCategoryPopup();
    return platform::autoreleaseIfInitialized(
        popup, popup != nullptr && popup->initWithCategory(actionType, category, callback));
}

PenCategoryPopup::~PenCategoryPopup()
{
    for (platform::Sprite* thumbnail : thumbnails) {
        thumbnail->release();
    }
}

// Spreads the thumbnails evenly around 0. Five stand at -1, -0.5, 0, 0.5 and 1, the integer n / 2
// being the middle index; four have their middle between two images, at 1.5, and stand at -1.05,
// -0.35, 0.35 and 1.05.
float PenCategoryPopup::thumbnailOffset(int i, int n)
{
    if (n % 2 == 1) {
        return static_cast<float>(i - n / 2) * ODD_SPREAD;
    }
    return (static_cast<float>(i) - (static_cast<float>(n) / 2.0f - 0.5f)) * EVEN_SPREAD;
}

bool PenCategoryPopup::initWithCategory(ActionType actionType, int category, const Callback& callback)
{
    if (actionType != ActionType::UNLOCK && actionType != ActionType::ACQUIRE) {
        return false;
    }
    if (!ClosablePopup::init(callback, CARD_SIZE)) {
        return false;
    }
    _actionType = actionType;
    LocalizeManager* texts = LocalizeManager::getInstance();
    titleLabel->setString(texts->localize(actionType == ActionType::UNLOCK ? "PEN_CATEGORY_POPUP_TITLE_UNLOCK"
                                                                           : "PEN_CATEGORY_POPUP_TITLE_ACQUIRE"));

    // Has to precede the thumbnails below, whose frames are looked up by name; the category is
    // stored so that onExit removes the same sheet.
    SpriteFrameManager::getInstance()->addThumbSpriteFrames(category);
    _sheetLoaded = true;
    categoryIndex = category;

    _goButton = RoundButton::create(
        texts->localize("PEN_CATEGORY_POPUP_SELECT_BUTTON"), FONT_SIZE, platform::Color3B(255, 255, 255),
        RoundButton::DEFAULT_SIZE, [this](platform::Ref* sender) { onTouchGoButton(sender); }, allowColor,
        RoundFrame::FRAMELESS);
    if (_goButton == nullptr) {
        return false;
    }
    const float buttonHeight = _goButton->getContentSize().height;
    _goButton->setPosition(platform::Vec2(CARD_SIZE.width / 2.0f, buttonHeight / 2.0f + BUTTON_BOTTOM));
    menu->addChild(_goButton, FRONT_Z_ORDER);
    menu->setLocalZOrder(FRONT_Z_ORDER);
    titleLabel->setLocalZOrder(TITLE_Z_ORDER);

    const int shown = std::min(static_cast<int>(PenFactory::getPendata(category).size()), MAX_THUMBNAILS);
    // Midway between a button's height from the card's bottom and a title's height from its top:
    // with heights of 80 and 60 this is (500 - 80 - 60) / 2 + 80 = 260.
    const float bandCentre =
        (CARD_SIZE.height - buttonHeight - titleLabel->getContentSize().height) / 2.0f + buttonHeight;
    for (int i = 0; i < shown; ++i) {
        platform::Sprite* thumbnail =
            platform::Sprite::createWithSpriteFrameName(PenFactory::getThumbnailName(category, i));
        // A missing image is skipped, and the later layout counts the vector instead of the pens,
        // so the remaining thumbnails still spread without a hole.
        if (thumbnail == nullptr) {
            continue;
        }
        thumbnail->setScale(0.0f);
        thumbnail->setOpacity(0);
        thumbnail->setPosition(platform::Vec2(CARD_SIZE.width / 2.0f, bandCentre));
        card->addChild(thumbnail, THUMBNAIL_Z_ORDER);
        // The vector holds its own reference besides the card's, which the destructor releases;
        // each entry must therefore be retained exactly once.
        thumbnail->retain();
        thumbnails.push_back(thumbnail);
    }
    return true;
}

// The popup's own category must be 4 as well. The answer comes from the current user data, so it
// can change while the popup is open, for instance once the category is owned.
bool PenCategoryPopup::isTutorial() const
{
    UserDataManager* user = UserDataManager::getInstance();
    return categoryIndex == TUTORIAL_CATEGORY && !user->isCategoryOwned(TUTORIAL_CATEGORY) &&
        user->getCoin() >= PenFactory::getCategoryData(TUTORIAL_CATEGORY).getCoin() &&
        PenFactory::getOwnStandardCategorySize() < MIN_STANDARD_CATEGORIES;
}

void PenCategoryPopup::onEnterTransitionDidFinish()
{
    ClosablePopup::onEnterTransitionDidFinish();
    const int n = static_cast<int>(thumbnails.size());
    for (int i = 0; i < n; ++i) {
        platform::Sprite* thumbnail = thumbnails[static_cast<std::size_t>(i)];
        thumbnail->setRotation(0.0f);
        // Uses the content size, which the scale of 0 does not shrink: the third of four
        // thumbnails 200 wide goes to 460 + 0.35 * 200 = 530.
        thumbnail->setPositionX(CARD_SIZE.width / 2.0f + thumbnailOffset(i, n) * thumbnail->getContentSize().width);
        thumbnail->stopAllActions();
        // The starts are staggered: the first thumbnail waits 0.4 seconds and the fifth 1.2, so a
        // full row is complete after 1.7.
        thumbnail->runAction(platform::Sequence::create(
            platform::DelayTime::create(APPEAR_DELAY + APPEAR_STEP * static_cast<float>(i)),
            platform::Spawn::create(
                platform::EaseAction::create(platform::FadeIn::create(APPEAR_TIME), platform::EaseCurve::QuadraticIn),
                platform::EaseAction::create(platform::ScaleTo::create(APPEAR_TIME, 1.0f),
                                             platform::EaseCurve::ElasticOut))));
    }
    // Stored ahead of the tutorial test, so the early return below does not skip it.
    UserDataManager::getInstance()->setAvailable(categoryIndex);
    UserDataManager::getInstance()->saveUserData();

    platform::Scene* scene = getScene();
    if (!isTutorial() || tutorialMask != nullptr || scene == nullptr) {
        return;
    }
    const platform::Vec2 body = card->getPosition();
    tutorialMask = TutorialMask::create(platform::Rect(body.x, body.y, CARD_SIZE.width, CARD_SIZE.height));
    if (tutorialMask == nullptr) {
        return;
    }
    tutorialMask->addCursor(platform::Vec2(body.x + CARD_SIZE.width / 2.0f + CURSOR_SHIFT_X, body.y + CURSOR_Y),
                            CURSOR_SCALE, 0.0f);
    // The mask is a child of the scene, not of this popup, so it does not leave with the popup and
    // has to be removed explicitly.
    scene->addChild(tutorialMask, MASK_Z_ORDER);
    closeButton->setVisible(false);
    closeButton->setEnabled(false);
}

void PenCategoryPopup::removeTutorialMask()
{
    if (tutorialMask != nullptr) {
        tutorialMask->removeFromParent();
        // Cleared so that a second call does nothing: the select button and onExit can both get
        // here for one mask.
        tutorialMask = nullptr;
    }
}

void PenCategoryPopup::onExit()
{
    removeTutorialMask();
    if (_sheetLoaded) {
        SpriteFrameManager::getInstance()->removeThumbSpriteFrames(categoryIndex);
        _sheetLoaded = false;
    }
    ClosablePopup::onExit();
}

void PenCategoryPopup::onTouchGoButton(platform::Ref*)
{
    PenSelectPopup* shop = PenSelectPopup::create(nullptr);
    if (isTutorial()) {
        removeTutorialMask();
        if (shop != nullptr) {
            shop->setTutorial(true);
        }
        // Closed before the shop opens; outside the tutorial this popup is not closed here.
        // Nothing after this call may use a member, since closing can end the popup's life.
        PopupManager::getInstance()->close(this);
    }
    PopupManager::getInstance()->open(shop, nullptr);
}

void PenCategoryPopup::onTouchButton(platform::Ref* sender)
{
    // Tests the user data, not the mask, so closing is also blocked when the mask could not be
    // made.
    if (!isTutorial()) {
        ClosablePopup::onTouchButton(sender);
    }
}

/*
 * Builds the buttons of a play scene and turns their touches into calls of one callback with a
 * ButtonType. A button can be known in three places: as a tagged child of _menu, as a bit in
 * _enabledSet and as a managed node of _row, which lays the row out; disable() clears all three
 * together. Retry goes its own way through onRetryChoice(), where a tap reports RETRY and a long
 * press starts the skull, whose action sequence ends in GIVE_UP.
 */
#include "game/scene/GameMenuLayer.h"

#include "core/PointUtils.h"
#include "game/scene/LetterBoxLayer.h"
#include "game/scene/LinedNodeTable.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/ui/Menu.h"
#include "ui/menu/RetryButton.h"

#include <new>

using zf::core::PointUtils;

const platform::Color3B GameMenuLayer::BUTTON_GREY {87, 85, 84};

namespace {

const PointUtils::Margin CORNER_MARGIN(20.0f, 8.0f);
const PointUtils::Margin INFORMATION_MARGIN(120.0f, 8.0f);
constexpr float HEADER_LOGO_MARGIN = 10.0f;
constexpr float SKULL_MARGIN = 20.0f;

platform::FiniteTimeAction* easedOut(platform::ActionInterval* action)
{
    return platform::EaseAction::create(action, platform::EaseCurve::QuadraticOut);
}

} // namespace

GameMenuLayer* GameMenuLayer::create(float extraHeight, const Callback& callback)
{
    auto* layer = new (std::nothrow) GameMenuLayer();
    return platform::autoreleaseIfInitialized(layer,
                                              layer != nullptr && layer->initWithExtraHeight(extraHeight, callback));
}

GameMenuLayer::~GameMenuLayer()
{
    // These two members were taken with assignRetained() and need a release of their own. The
    // menu, logo and skull are plain pointers kept alive by the node tree.
    platform::safeRelease(_row);
    platform::safeRelease(_retryButton);
}

bool GameMenuLayer::initWithExtraHeight(float extraHeight, const Callback& callback)
{
    if (!Layer::init()) {
        return false;
    }
    _callback = callback;
    _extraHeight = extraHeight;
    setCascadeOpacityEnabled(true);

    _menu = platform::Menu::create();
    if (_menu == nullptr) {
        return false;
    }
    // The size comes first, since the menu's own position and the corner positions of its buttons
    // are worked out from it.
    _menu->setContentSize(getContentSize());
    _menu->setPosition(PointUtils::pointToParent(_menu, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(_menu, 1);

    if (Button* back = addButton("game_btn_back.png", BACK)) {
        back->setPosition(
            PointUtils::pointToParent(back, _menu, PointUtils::HPos::LEFT, PointUtils::VPos::TOP, CORNER_MARGIN));
    }
    enable(BACK);

    platform::assignRetained(_row, LinedNodeTable::create());
    _row->setLineDirection(PointUtils::HPos::OUTSIDE_LEFT, PointUtils::VPos::CENTER);
    _row->setMargin(PointUtils::Margin(0.0f));

    platform::Sprite* retryFace = platform::Sprite::createWithSpriteFrameName("game_btn_retry.png");
    RetryButton* retry = retryFace != nullptr
        ? RetryButton::create(retryFace, [this](RetryButton*, RetryButton::Choice choice) { onRetryChoice(choice); })
        : nullptr;
    if (retry != nullptr) {
        platform::assignRetained(_retryButton, retry);
        retry->setColor(BUTTON_GREY);
        retry->setTag(RETRY);
        _menu->addChild(retry);
        _row->pushManagedNode(retry);
        // The retry button's corner position becomes the fixed point of the row, so buttons pushed
        // later line up from there.
        _row->setCenter(
            PointUtils::pointToParent(retry, this, PointUtils::HPos::RIGHT, PointUtils::VPos::TOP, CORNER_MARGIN));
        _row->recalculateNodesPosition();
    }
    enable(RETRY);

    // Runs after back and retry exist, because header mode recolours the children it finds. A
    // height of exactly 100 stays in the normal mode.
    if (extraHeight > HEADER_MODE_THRESHOLD) {
        enterHeaderMode(extraHeight);
    }
    return true;
}

void GameMenuLayer::enterHeaderMode(float extraHeight)
{
    _headerMode = true;
    // The extra height is split evenly between the two bars: 120 points give 60 above and 60
    // below.
    LetterBoxLayer* letterBox = LetterBoxLayer::create(extraHeight / 2.0f);
    if (letterBox != nullptr) {
        letterBox->setPosition(
            PointUtils::pointToParent(letterBox, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        // Order 0 keeps the bars and the logo beneath the menu, which was added with order 1.
        addChild(letterBox, 0);
        _headerLogo = platform::Sprite::createWithSpriteFrameName("game_logo_header.png");
        if (_headerLogo != nullptr) {
            _headerLogo->setPosition(PointUtils::pointToParent(_headerLogo, letterBox, PointUtils::HPos::CENTER,
                                                               PointUtils::VPos::TOP, HEADER_LOGO_MARGIN));
            letterBox->addChild(_headerLogo);
        }
    }
    // Recolours the buttons made before the mode was switched on; later ones get white from
    // buttonColor().
    for (platform::Node* child : _menu->getChildren()) {
        if (child->getTag() != KEEP_COLOR) {
            child->setColor(platform::Color3B::WHITE);
        }
    }
}

Button* GameMenuLayer::addButton(const std::string& frameName, ButtonType type)
{
    platform::Sprite* face = platform::Sprite::createWithSpriteFrameName(frameName);
    Button* button = face != nullptr ? Button::create(face, [this, type](platform::Ref*) { report(type); }) : nullptr;
    if (button == nullptr) {
        return nullptr;
    }
    button->setColor(buttonColor());
    button->setTag(type);
    _menu->addChild(button);
    return button;
}

void GameMenuLayer::report(ButtonType type)
{
    if (_callback) {
        _callback(this, type);
    }
}

void GameMenuLayer::enable(ButtonType type)
{
    // The type's value is its bit position, so HINT (3) sets 1 << 3 = 8. New types therefore have
    // to stay below 32.
    _enabledSet |= bitOf(type);
    // GIVE_UP has no node of its own; enabling it lets the retry button answer to a long press.
    if (type == GIVE_UP && _retryButton != nullptr) {
        _retryButton->setLongPressEnabled(true);
    }
}

void GameMenuLayer::disable(ButtonType type)
{
    if (!hasButton(type)) {
        return;
    }
    platform::Node* node = _menu->getChildByTag(type);
    // The row lets go of the node before the menu removes it, so the row is never left managing a
    // removed child.
    _row->removeManagedNode(node);
    _menu->removeChild(node, true);
    _enabledSet &= ~bitOf(type);
}

bool GameMenuLayer::hasButton(ButtonType type) const
{
    // The bit alone is not enough: it is also set for GIVE_UP, and for a button whose frame was
    // missing.
    return isEnabled(type) && _menu->getChildByTag(type) != nullptr;
}

void GameMenuLayer::setEnabled(bool enabled)
{
    _menu->setEnabled(enabled);
}

void GameMenuLayer::addToRow(platform::Node* node)
{
    _row->pushManagedNode(node);
    _row->recalculateNodesPosition();
}

void GameMenuLayer::enableHintButton()
{
    if (Button* hint = addButton("game_btn_hint.png", HINT)) {
        addToRow(hint);
    }
    enable(HINT);
}

void GameMenuLayer::setPenTrialButton(int playsLeft)
{
    // An earlier trial button has to go first, or two children would carry the PEN_TRIAL tag and
    // lookups by tag could not tell them apart.
    if (hasButton(PEN_TRIAL)) {
        _row->removeManagedNode(_menu->getChildByTag(PEN_TRIAL));
        disable(PEN_TRIAL);
    }
    if (Button* trial = addButton("game_btn_pen_" + std::to_string(playsLeft) + ".png", PEN_TRIAL)) {
        addToRow(trial);
        // With plays left the button is just a counter: 2 shows "game_btn_pen_2.png" and cannot be
        // pressed, while 0 shows "game_btn_pen_0.png" and can.
        if (playsLeft >= 1) {
            trial->setEnabled(false);
        }
    }
    enable(PEN_TRIAL);
}

void GameMenuLayer::setStageInformationButton()
{
    if (Button* information = addButton("stageplay_btn_information.png", STAGE_INFORMATION)) {
        information->setPosition(PointUtils::pointToParent(information, _menu, PointUtils::HPos::RIGHT,
                                                           PointUtils::VPos::TOP, INFORMATION_MARGIN));
    }
}

bool GameMenuLayer::destroySkullIfNeeded()
{
    if (_skull == nullptr) {
        return false;
    }
    // Stopping the actions also drops the pending end of the sequence, so a skull removed early
    // reports no GIVE_UP. The pointer is cleared to let a repeated call return false.
    _skull->stopAllActions();
    _skull->removeFromParent();
    _skull = nullptr;
    return true;
}

void GameMenuLayer::onRetryChoice(int choice)
{
    if (choice == RetryButton::TAP) {
        // The menu is locked before the report, so no second touch gets through while the retry is
        // handled.
        setEnabled(false);
        report(RETRY);
        return;
    }
    if (!isEnabled(GIVE_UP)) {
        return;
    }
    // Letting go before the blinking ends takes the skull away and thereby calls the give-up off.
    if (choice == RetryButton::LONG_PRESS) {
        startSkull();
    } else if (choice == RetryButton::LONG_PRESS_END) {
        destroySkullIfNeeded();
    }
}

void GameMenuLayer::startSkull()
{
    destroySkullIfNeeded();
    _skull = platform::Sprite::createWithSpriteFrameName("game_skull.png");
    if (_skull == nullptr) {
        return;
    }
    // The distance from the top skips the upper black bar: with 120 points of extra height it is
    // 120 / 2 + 20 = 80.
    _skull->setPosition(PointUtils::pointToParent(_skull, this, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                  PointUtils::Margin(0.0f, _extraHeight / 2.0f + SKULL_MARGIN)));
    _skull->setOpacity(0);
    addChild(_skull);
    // Two blinks of four half-second fades make 2 seconds of holding before the give-up is
    // reported.
    _skull->runAction(platform::Sequence::create(
        easedOut(platform::FadeIn::create(SKULL_BLINK_TIME)), easedOut(platform::FadeOut::create(SKULL_BLINK_TIME)),
        easedOut(platform::FadeIn::create(SKULL_BLINK_TIME)), easedOut(platform::FadeOut::create(SKULL_BLINK_TIME)),
        platform::CallFunc::create([this] {
            destroySkullIfNeeded();
            report(GIVE_UP);
            setEnabled(false);
        })));
}

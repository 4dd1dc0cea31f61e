/*
 * Adds the editor's controls to the game menu layer and answers drag events for the dust box.
 * Initialisation builds the dust box before the duplicate toggle, which is placed beside it; the
 * edit/play switch comes only with a later enablePlayButton call. During a drag onObjectMoved
 * works the lid, and onObjectReleased tells the caller whether the drop counts; the layer itself
 * removes no object. Toggle changes leave through the caller's handler, play presses through
 * report.
 */
#include "craft/editor/CraftMenuLayer.h"

#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "core/localize/LocalizeManager.h"
#include "game/system/Ball.h"
#include "game/system/object/IObjectInfo.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/DustBox.h"
#include "ui/menu/Button.h"

#include <new>

using zf::core::PointUtils;

const platform::Size CraftMenuLayer::TOUCH_SIZE(100.0f, 100.0f);
const platform::Color3B CraftMenuLayer::DARK_GREY(69, 69, 69);
const platform::Color3B CraftMenuLayer::GREY(87, 85, 84);
const platform::Color3B CraftMenuLayer::DUPLICATE_PINK(245, 40, 141);

namespace {

constexpr float SWITCH_FONT_SIZE = 28.0f;
const PointUtils::Margin DUST_BOX_MARGIN(20.0f, 8.0f);

platform::Sprite* tintedSprite(const char* frameName, const platform::Color3B& color)
{
    // Null is passed on when the frame is missing, so callers must check the result.
    platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(frameName);
    if (sprite != nullptr) {
        sprite->setColor(color);
    }
    return sprite;
}

// The switch half with its localised text centred on it; null when the frame is missing.
platform::Sprite* switchHalf(const char* frameName, const char* key, const platform::Color3B& textColor)
{
    platform::Sprite* half = platform::Sprite::createWithSpriteFrameName(frameName);
    if (half == nullptr) {
        return nullptr;
    }
    platform::Label* label = zf::core::LabelUtils::createLabel(zf::core::LocalizeManager::getInstance()->localize(key),
                                                               SWITCH_FONT_SIZE, textColor);
    // A failed label costs only the caption; the half is still returned.
    if (label != nullptr) {
        label->setPosition(PointUtils::pointToParent(label, half, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        half->addChild(label);
    }
    return half;
}

bool isBall(platform::Node* node)
{
    // The cast of a null node gives null, so null counts as not a ball.
    return dynamic_cast<Ball*>(node) != nullptr;
}

} // namespace

CraftMenuLayer* CraftMenuLayer::create(float spareHeight, const Callback& callback)
{
    auto* layer = new (std::nothrow) CraftMenuLayer();
    return platform::autoreleaseIfInitialized(layer,
                                              layer != nullptr && layer->initWithSpareHeight(spareHeight, callback));
}

bool CraftMenuLayer::initWithSpareHeight(float spareHeight, const Callback& callback)
{
    if (!initWithExtraHeight(spareHeight, callback)) {
        return false;
    }
    _dustBox = DustBox::create();
    if (_dustBox == nullptr) {
        return false;
    }
    _dustBox->setPosition(
        PointUtils::pointToParent(_dustBox, this, PointUtils::HPos::RIGHT, PointUtils::VPos::TOP, DUST_BOX_MARGIN));
    // Without the cascade the colour would not reach the box's child nodes.
    _dustBox->setCascadeColorEnabled(true);
    _dustBox->setColor(isHeaderMode() ? platform::Color3B::WHITE : GREY);
    addChild(_dustBox);

    platform::Sprite* on = tintedSprite("copy_btn.png", DUPLICATE_PINK);
    platform::Sprite* off = tintedSprite("copy_btn.png", DARK_GREY);
    if (on != nullptr && off != nullptr) {
        // The pink sprite is the first face and the grey one the second, so the toggle starts with
        // duplication off.
        _duplicationToggle =
            ToggleButton::create(on, off, toggle::SECOND, [this](ToggleButton* sender, toggle::state state) {
                onDuplicationButtonDown(sender, state);
            });
    }
    // With a missing frame the toggle stays null and the layer still opens, so users of
    // getDuplicationToggle must check for null.
    if (_duplicationToggle != nullptr) {
        _duplicationToggle->setPosition(
            PointUtils::pointToSibling(_duplicationToggle, _dustBox, PointUtils::HPos::OUTSIDE_LEFT,
                                       PointUtils::VPos::CENTER, PointUtils::Margin(20.0f, 0.0f)));
        getMenu()->addChild(_duplicationToggle);
    }
    disable(RETRY);
    return true;
}

void CraftMenuLayer::enablePlayButton()
{
    if (platform::Sprite* logo = getHeaderLogo()) {
        logo->setVisible(false);
    }
    const bool header = isHeaderMode();
    platform::Sprite* left =
        switchHalf(header ? "edit_play_switch_left_ipad.png" : "edit_play_switch_left.png", "CRAFT_PLAY_MENU_EDIT",
                   header ? platform::Color3B::BLACK : platform::Color3B::WHITE);
    platform::Sprite* right = switchHalf(header ? "edit_play_switch_right_ipad.png" : "edit_play_switch_right.png",
                                         "CRAFT_PLAY_MENU_PLAY", header ? platform::Color3B::WHITE : GREY);
    // Both halves are checked before either is added, so one missing frame shows neither. The logo
    // is already hidden by then.
    if (left == nullptr || right == nullptr) {
        return;
    }
    // Centred first, then moved left by half its width, so the seam lies on the layer's centre
    // line: with a centre at 320 and a width of 200, the left half sits at 220 and spans 120 to
    // 320.
    left->setPosition(PointUtils::pointToParent(left, this, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                PointUtils::Margin(0.0f, 20.0f)) -
                      platform::Vec2(left->getContentSize().width / 2.0f, 0.0f));
    addChild(left);
    // Only the play half is a button; the edit half is a plain sprite and reports nothing.
    Button* play = Button::create(right, [this](platform::Ref*) { report(PLAY); });
    if (play == nullptr) {
        return;
    }
    play->setScaleAnimation(false);
    // The tag is how tutorial finds this button.
    play->setTag(PLAY);
    play->setPosition(
        PointUtils::pointToSibling(play, left, PointUtils::HPos::OUTSIDE_RIGHT, PointUtils::VPos::CENTER));
    getMenu()->addChild(play);
    enable(PLAY);
}

void CraftMenuLayer::onDuplicationButtonDown(ToggleButton*, toggle::state state)
{
    if (_duplicationHandler) {
        _duplicationHandler(state == toggle::FIRST);
    }
}

bool CraftMenuLayer::isOverDustBox(const platform::Vec2& point) const
{
    // The dust box is a child of this layer, so its bounding box is in the layer's coordinates and
    // the point must be converted to them.
    const platform::Vec2 local = convertToNodeSpace(point);
    // The square is centred on the finger: a local point (300, 500) covers x 250 to 350 and y 450
    // to 550, so the box reacts up to 50 units away along each axis.
    const platform::Rect square(local.x - TOUCH_SIZE.width / 2.0f, local.y - TOUCH_SIZE.height / 2.0f, TOUCH_SIZE.width,
                                TOUCH_SIZE.height);
    return square.intersectsRect(_dustBox->getBoundingBox());
}

void CraftMenuLayer::onObjectMoved(platform::Node* node, const platform::Vec2& point)
{
    if (isOverDustBox(point) && !isBall(node)) {
        _dustBox->open();
    } else {
        _dustBox->close();
    }
}

bool CraftMenuLayer::onObjectReleased(platform::Node* node, const platform::Vec2& point)
{
    // Closed before the checks, so the lid shuts even when the drop is refused.
    _dustBox->close();
    if (dynamic_cast<IObjectInfo*>(node) == nullptr || isBall(node)) {
        return false;
    }
    return isOverDustBox(point);
}

platform::Node* CraftMenuLayer::tutorial(ButtonType type)
{
    // Children that are not a Button keep their state. The play button is only found here after
    // enablePlayButton has added it.
    for (platform::Node* child : getMenu()->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child)) {
            button->setEnabled(child->getTag() == type);
        }
    }
    return getMenu()->getChildByTag(type);
}

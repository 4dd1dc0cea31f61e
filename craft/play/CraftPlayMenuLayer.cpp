/*
 * Extends the play menu with an edit/play switch and a pen button, which are added on request
 * after the layer is created, and can narrow the menu to its retry button for a tutorial. The
 * added buttons reuse button types of the base menu as their tags, KEEP_COLOR for edit and CRAFT
 * for pen, so whoever handles the touches must read those types with that meaning. tutorial() acts
 * on the buttons present when it runs, so buttons wanted in the menu have to be added before it.
 */
#include "craft/play/CraftPlayMenuLayer.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/menu/Button.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr float SWITCH_FONT_SIZE = 28.0f;
const platform::Color3B DARK_COLOR(87, 85, 84);

// A mirrored half of the switch with its word centred on it.
platform::Sprite* createSwitchHalf(const std::string& frameName, const std::string& key,
                                   const platform::Color3B& textColor)
{
    platform::Sprite* half = platform::Sprite::createWithSpriteFrameName(frameName);
    platform::Label* word =
        zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize(key), SWITCH_FONT_SIZE, textColor);
    // Only the picture is required; a half whose word could not be made is still returned, without
    // a caption.
    if (half == nullptr) {
        return nullptr;
    }
    half->setFlippedX(true);
    if (word != nullptr) {
        word->setPosition(PointUtils::pointToParent(word, half, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        half->addChild(word);
    }
    return half;
}
} // namespace

CraftPlayMenuLayer* CraftPlayMenuLayer::create(float height, const Callback& callback)
{
    auto* layer = new (std::nothrow) CraftPlayMenuLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithExtraHeight(height, callback));
}

void CraftPlayMenuLayer::enableEditButton()
{
    // The play half doubles as the mark that the switch exists, so a repeated call adds no second
    // one.
    if (_playHalf != nullptr) {
        return;
    }
    const bool header = isHeaderMode();
    if (getHeaderLogo() != nullptr) {
        getHeaderLogo()->setVisible(false);
    }
    const std::string suffix = header ? "_ipad.png" : ".png";
    // Each half is mirrored, so the art named right serves as the left half, edit, and the art
    // named left as the right half, play.
    platform::Sprite* editHalf = createSwitchHalf("edit_play_switch_right" + suffix, "CRAFT_PLAY_MENU_EDIT",
                                                  header ? platform::Color3B::WHITE : DARK_COLOR);
    platform::Sprite* playHalf = createSwitchHalf("edit_play_switch_left" + suffix, "CRAFT_PLAY_MENU_PLAY",
                                                  header ? platform::Color3B::BLACK : platform::Color3B::WHITE);
    if (editHalf == nullptr || playHalf == nullptr) {
        return;
    }
    // Shifting the play half by half the edit half's width centres the pair, even with unequal
    // widths. With edit 200 wide and play 160, play spans 20 to 180 from the centre, and edit, set
    // against its left side, spans -180 to 20.
    playHalf->setPosition(PointUtils::pointToParent(playHalf, this, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                    PointUtils::Margin(0.0f, SWITCH_TOP_MARGIN)) +
                          platform::Vec2(editHalf->getContentSize().width / 2.0f, 0.0f));
    addChild(playHalf);
    _playHalf = playHalf;

    Button* edit = Button::create(editHalf, [this](platform::Ref*) { report(KEEP_COLOR); });
    if (edit == nullptr) {
        return;
    }
    // A half that scaled on touch would no longer line up with its neighbour, which is a plain
    // sprite and stays still.
    edit->setScaleAnimation(false);
    edit->setTag(KEEP_COLOR);
    // The menu covers the layer, so a sibling's place in the layer is its place in the menu.
    edit->setPosition(
        PointUtils::pointToSibling(edit, playHalf, PointUtils::HPos::OUTSIDE_LEFT, PointUtils::VPos::CENTER));
    getMenu()->addChild(edit);
    enable(KEEP_COLOR);
}

void CraftPlayMenuLayer::enablePenChangeButton()
{
    // The tag tells whether the button is already there, so calling this again changes nothing.
    if (hasButton(CRAFT)) {
        return;
    }
    Button* pen = addButton("stageplay_btn_pen.png", CRAFT);
    if (pen == nullptr) {
        return;
    }
    pen->setPosition(PointUtils::pointToParent(pen, getMenu(), PointUtils::HPos::RIGHT, PointUtils::VPos::TOP,
                                               PointUtils::Margin(PEN_RIGHT_MARGIN, PEN_TOP_MARGIN)));
    enable(CRAFT);
}

void CraftPlayMenuLayer::tutorial()
{
    for (platform::Node* child : getMenu()->getChildren()) {
        // Menu children that are not buttons are passed over.
        if (auto* button = dynamic_cast<Button*>(child)) {
            // This sets the state both ways: retry becomes enabled even if it was disabled before,
            // while the edit half and any other button are disabled. The earlier states are not
            // kept, so they cannot be restored from here.
            button->setEnabled(button->getTag() == RETRY);
        }
    }
}

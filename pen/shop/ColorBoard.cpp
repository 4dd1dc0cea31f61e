/*
 * Shows a row of tappable colour swatches, one for each pen of a category, popping in one after
 * another. The swatches are built once, hidden, and reused: show gives them pictures, colours and
 * positions, and hide returns them to the hidden state that the next pop-in starts from. While the
 * board is shown a further show does nothing, so changing to another category needs hide first.
 * Each swatch carries its index as its tag, by which the callback can tell which one was tapped.
 */
#include "pen/shop/ColorBoard.h"

#include "platform/render/Sprite.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"

#include <algorithm>
#include <array>
#include <map>
#include <new>

namespace {

constexpr float SWATCH_SIZE = 60.0f;
constexpr std::size_t FIXED_SWATCHES = 5;

// Categories whose first five swatches show colours of their own instead of the pens'.
const std::map<int, std::array<platform::Color3B, FIXED_SWATCHES>>& fixedColors()
{
    static const std::map<int, std::array<platform::Color3B, FIXED_SWATCHES>> colors = {
        {56, {{{219, 65, 192}, {0, 150, 152}, {241, 141, 30}, {223, 67, 71}, {85, 48, 134}}}},
        {58, {{{211, 51, 55}, {160, 90, 232}, {245, 160, 51}, {72, 82, 150}, {76, 204, 194}}}},
        {59, {{{50, 179, 177}, {63, 45, 108}, {218, 106, 15}, {169, 66, 211}, {186, 38, 45}}}},
        {60, {{{108, 90, 91}, {138, 123, 160}, {79, 105, 103}, {83, 78, 125}, {108, 72, 72}}}},
        {61, {{{250, 105, 31}, {147, 56, 232}, {52, 176, 133}, {77, 60, 134}, {213, 0, 16}}}},
    };
    return colors;
}

} // namespace

ColorBoard* ColorBoard::create(const Callback& callback, int count)
{
    auto* board = new (std::nothrow) ColorBoard();
    return platform::autoreleaseIfInitialized(board, board != nullptr && board->initWithCallback(callback, count));
}

bool ColorBoard::initWithCallback(const Callback& callback, int count)
{
    if (!Node::init()) {
        return false;
    }
    // The count fixes both the board's width, 300 for five swatches, and the most pens that show
    // can display.
    setContentSize(platform::Size(static_cast<float>(count) * SWATCH_SIZE, SWATCH_SIZE));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    platform::Menu* menu = platform::Menu::create();
    if (menu == nullptr) {
        return false;
    }
    menu->setPosition(platform::Vec2::ZERO);
    addChild(menu);
    for (int i = 0; i < count; ++i) {
        // The callback is captured by copy, so it stays valid after this call, and it may be
        // empty. The item starts without images; setSwatchFrame supplies both.
        auto* swatch = platform::MenuItemSprite::create(nullptr, nullptr, [callback](platform::Ref* sender) {
            if (callback) {
                callback(sender);
            }
        });
        if (swatch == nullptr || !setSwatchFrame(swatch, SWATCH_FRAME)) {
            return false;
        }
        // Colour and opacity are set on the item but drawn by its image children, so both must
        // cascade for the tint and the fade to be seen.
        swatch->setCascadeColorEnabled(true);
        swatch->setCascadeOpacityEnabled(true);
        // Hidden swatches are of no size; they leave the menu's reach until shown.
        swatch->setVisible(false);
        swatch->setOpacity(0);
        swatch->setScale(0.0f);
        swatch->setTag(i);
        const platform::Size size = swatch->getContentSize();
        // Centres for swatches 60 wide are 30, 90, 150 and so on. The height set here is final,
        // since show replaces only the horizontal position.
        swatch->setPosition(platform::Vec2(static_cast<float>(2 * i + 1) * size.width / 2.0f, size.height / 2.0f));
        menu->addChild(swatch);
        _swatches.push_back(swatch);
    }
    return true;
}

bool ColorBoard::setSwatchFrame(platform::MenuItemSprite* swatch, const char* frame)
{
    // Two sprites are needed because a node can have only one parent. Both are made before either
    // is set, so on failure the swatch keeps the images it had.
    platform::Sprite* normal = platform::Sprite::createWithSpriteFrameName(frame);
    platform::Sprite* selected = platform::Sprite::createWithSpriteFrameName(frame);
    if (normal == nullptr || selected == nullptr) {
        return false;
    }
    swatch->setNormalImage(normal);
    swatch->setSelectedImage(selected);
    return true;
}

platform::Color3B ColorBoard::swatchColor(int category, int position, const Pen& pen)
{
    if (category == RAINBOW_CATEGORY) {
        // White leaves a tinted picture unchanged, so the rainbow pictures keep their own colours.
        return platform::Color3B(255, 255, 255);
    }
    const auto fixed = fixedColors().find(category);
    // Category 56 at position 0 gives (219, 65, 192), whereas position 5 has no fixed entry and
    // takes the pen's first colour. The cast also sends a negative position to the pen's colour.
    if (fixed != fixedColors().end() && static_cast<std::size_t>(position) < FIXED_SWATCHES) {
        return fixed->second[static_cast<std::size_t>(position)];
    }
    return pen.getColors().empty() ? platform::Color3B(255, 255, 255) : platform::Color3B(pen.getColors().front());
}

void ColorBoard::show(const std::vector<Pen>& pens)
{
    // The check for an empty list also protects the front() call below.
    if (_shown || pens.empty()) {
        return;
    }
    _shown = true;
    // The first pen decides the category for the whole row, so the pens passed in must share one.
    const int category = pens.front().getCategory();
    const bool rainbow = category == RAINBOW_CATEGORY;
    // The first two swatches get their picture again for ordinary categories too, since an earlier
    // show may have left the rainbow ones in place.
    if (_swatches.size() >= 2) {
        // A missing picture leaves the plain swatch.
        if (!setSwatchFrame(_swatches[0], rainbow ? RAINBOW_VERTICAL_FRAME : SWATCH_FRAME)) {
            setSwatchFrame(_swatches[0], SWATCH_FRAME);
        }
        if (!setSwatchFrame(_swatches[1], rainbow ? RAINBOW_HORIZONTAL_FRAME : SWATCH_FRAME)) {
            setSwatchFrame(_swatches[1], SWATCH_FRAME);
        }
    }
    const std::size_t shown = std::min(pens.size(), _swatches.size());
    // Offsets are counted from the middle of the row: three pens stand at -1, 0 and 1 steps from
    // the board's centre, two pens at -0.5 and 0.5.
    const float middle = static_cast<float>(shown - 1) / 2.0f;
    for (std::size_t i = 0; i < shown; ++i) {
        platform::MenuItemSprite* swatch = _swatches[i];
        const float step = swatch->getContentSize().width + SWATCH_GAP;
        swatch->setPositionX(getContentSize().width / 2.0f + (static_cast<float>(i) - middle) * step);
        swatch->setColor(swatchColor(category, static_cast<int>(i), pens[i]));
        swatch->setVisible(true);
        swatch->stopAllActions();
        // Swatch i waits i times POP_IN_STEP. It is already visible by then, but transparent and
        // of zero scale, so nothing shows before its turn.
        swatch->runAction(
            platform::Sequence::create(platform::DelayTime::create(static_cast<float>(i) * POP_IN_STEP),
                                       platform::Spawn::create(platform::FadeIn::create(POP_IN_TIME),
                                                               platform::ScaleTo::create(POP_IN_TIME, 1.0f))));
    }
}

void ColorBoard::hide()
{
    _shown = false;
    for (platform::MenuItemSprite* swatch : _swatches) {
        // Stopped first, because a swatch still waiting or growing would otherwise fade and scale
        // back in after being reset.
        swatch->stopAllActions();
        swatch->setVisible(false);
        swatch->setOpacity(0);
        swatch->setScale(0.0f);
    }
}

/*
 * Builds a menu item from a background sprite with an optional icon on top, and switches its look
 * between a focused and an unfocused state. A tap runs through onTappedGenre, which reports the
 * genre to the callback and then focuses the tab. Nothing here unfocuses the other tabs, so
 * whoever owns the row has to do that.
 */
#include "craft/editor/FocusableGenre.h"

#include "craft/editor/CraftTutorialManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

#include <map>
#include <new>

const platform::Color3B FocusableGenre::FOCUSED_COLOR(37, 37, 37);
const platform::Color3B FocusableGenre::UNFOCUSED_COLOR(133, 133, 133);

namespace {
constexpr const char* TAB_FRAME = "builder_genre_tab.png";
constexpr const char* FOCUSED_TAB_FRAME = "builder_genre_focused_tab.png";
// Out of 255, so the focused background is drawn at about 82 percent, while unfocus() passes the
// full 255.
constexpr std::uint8_t FOCUSED_OPACITY = 208;
} // namespace

std::string FocusableGenre::iconFrameName(craft::genre::Type genre)
{
    static const std::map<craft::genre::Type, std::string> ICONS {
        {craft::genre::SHAPES, "builder_genre_shapes.png"},
        {craft::genre::DYNAMIC_SHAPES, "builder_genre_shapes_dynamic.png"},
        {craft::genre::GIMMICKS, "builder_genre_gimmicks.png"},
        {craft::genre::WALLS, "builder_genre_walls.png"},
        {craft::genre::JAPAN, "builder_genre_japan.png"},
        {craft::genre::LOVE, "builder_genre_love.png"},
    };
    // CHRISTMAS and NONE are among the genres that miss here; initWithGenre takes the empty name
    // as a tab without an icon and still succeeds.
    const auto found = ICONS.find(genre);
    return found == ICONS.end() ? std::string() : found->second;
}

FocusableGenre* FocusableGenre::create(craft::genre::Type genre, const GenreCallback& callback)
{
    auto* tab = new (std::nothrow) FocusableGenre();
    return platform::autoreleaseIfInitialized(tab, tab != nullptr && tab->initWithGenre(genre, callback));
}

bool FocusableGenre::initWithGenre(craft::genre::Type genre, const GenreCallback& callback)
{
    if (!MenuItem::initWithCallback([this](platform::Ref* sender) { onTappedGenre(sender); })) {
        return false;
    }
    _genre = genre;
    _callback = callback;
    _background = platform::Sprite::createWithSpriteFrameName(TAB_FRAME);
    if (_background == nullptr) {
        return false;
    }
    setContentSize(_background->getContentSize());
    _background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(_background);
    const std::string iconName = iconFrameName(genre);
    if (platform::Sprite* icon = iconName.empty() ? nullptr : platform::Sprite::createWithSpriteFrameName(iconName)) {
        icon->setPosition(_background->getContentSize().width / 2.0f, _background->getContentSize().height / 2.0f);
        // The icon is a child of the background, not of the tab, so it moves along when showFrame
        // shifts the background.
        _background->addChild(icon);
    }
    // Sets the starting look. It has to come after the background exists, because showFrame uses
    // _background without a null test.
    unfocus();
    return true;
}

void FocusableGenre::showFrame(const char* frameName, std::uint8_t opacity, const platform::Color3B& color)
{
    _background->stopAllActions();
    _background->setOpacity(opacity);
    if (platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
        _background->setSpriteFrame(frame);
    }
    // Must follow the frame swap, as the two frames may differ in height: going from 80 to 100
    // high moves y from 40 to 50. If the frame wasn't found, the old picture and height remain.
    _background->setPositionY(_background->getContentSize().height / 2.0f);
    _background->setColor(color);
}

void FocusableGenre::focus()
{
    _focused = true;
    showFrame(FOCUSED_TAB_FRAME, FOCUSED_OPACITY, FOCUSED_COLOR);
}

void FocusableGenre::unfocus()
{
    _focused = false;
    showFrame(TAB_FRAME, 255, UNFOCUSED_COLOR);
}

void FocusableGenre::onTappedGenre(platform::Ref*)
{
    // Guards taps only; focus() called directly still works during the tutorial.
    if (_focused || CraftTutorialManager::getInstance()->isTutorialNeeded()) {
        return;
    }
    if (_callback) {
        // Runs before focus(), so the callback still sees this tab as unfocused and may unfocus
        // the whole row, this tab included, without undoing the new selection.
        _callback(this, _genre);
    }
    focus();
}

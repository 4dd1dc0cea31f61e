/*
 * Builds a menu item from an icon and a countdown label, then registers it with FestivalManager,
 * whose ticks rewrite the label text. The registration is a plain pointer, so the destructor has
 * to take it back. The icon comes from a per-theme frame when one is loaded, and the first label
 * and later updates share the same text formatting.
 */
#include "select/standin/FestivalFolder.h"

#include "app/LocalizeManager.h"
#include "app/TimeUtil.h"
#include "app/standin/FestivalFolder.h"
#include "core/localize/LabelUtils.h"
#include "platform/text/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "select/standin/FestivalManager.h"
#include "select/standin/FestivalRemainData.h"

#include <algorithm>
#include <new>

namespace {
constexpr float TIME_FONT_SIZE = 26.0f;
const platform::Color3B TIME_COLOR(69, 69, 69);
constexpr int MILLIS_PER_SECOND = 1000;
} // namespace

FestivalFolder* FestivalFolder::create(FestivalRemainData* remain, festival::folder::Type type)
{
    auto* folder = new (std::nothrow) FestivalFolder();
    return platform::autoreleaseIfInitialized(folder, folder != nullptr && folder->initWithRemainData(remain, type));
}

FestivalFolder::~FestivalFolder()
{
    FestivalManager::getInstance()->removeObserver(this);
}

bool FestivalFolder::initWithRemainData(FestivalRemainData* remain, festival::folder::Type type)
{
    if (!MenuItem::initWithCallback(nullptr)) {
        return false;
    }
    _type = type;
    _icon = platform::Sprite::createWithSpriteFrameName(iconFrameName(type));
    // Without remain data the label starts from 0 seconds, shown as a clock time, until an update
    // arrives.
    _timeLabel = zf::core::LabelUtils::createLabel(remainText(remain != nullptr ? remain->getSecondsToEnd() : 0),
                                                   TIME_FONT_SIZE, TIME_COLOR, platform::TextHAlignment::CENTER);
    const platform::Size iconSize = _icon != nullptr ? _icon->getContentSize() : platform::Size::ZERO;
    const platform::Size labelSize = _timeLabel != nullptr ? _timeLabel->getContentSize() : platform::Size::ZERO;
    // The icon sits on top of the label: an 80x60 icon over a 100x20 label gives 100x80, with the
    // icon centred at y 50 and the label at y 10.
    setContentSize(platform::Size(std::max(iconSize.width, labelSize.width), iconSize.height + labelSize.height));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    if (_icon != nullptr) {
        _icon->setPosition(getContentSize().width / 2, labelSize.height + iconSize.height / 2);
        addChild(_icon);
    }
    if (_timeLabel != nullptr) {
        _timeLabel->setPosition(getContentSize().width / 2, labelSize.height / 2);
        addChild(_timeLabel);
    }
    FestivalManager::getInstance()->addObserver(this);
    return true;
}

void FestivalFolder::onRemainDataChanged(int /*festivalId*/, FestivalRemainData* remain)
{
    if (_timeLabel != nullptr && remain != nullptr) {
        _timeLabel->setString(remainText(remain->getSecondsToEnd()));
    }
}

std::string FestivalFolder::iconFrameName(festival::folder::Type type)
{
    const std::string theme = festival::folder::toString(type);
    if (!theme.empty()) {
        const std::string themed = "festival_folder_icon_" + theme + ".png";
        if (platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(themed) != nullptr) {
            return themed;
        }
    }
    return DEFAULT_ICON;
}

std::string FestivalFolder::remainText(int secondsToEnd)
{
    // Days round down, so 100000 seconds reads as 1 day.
    if (secondsToEnd >= SECONDS_PER_DAY) {
        return std::to_string(secondsToEnd / SECONDS_PER_DAY) + " " +
               LocalizeManager::getInstance()->localize("TIME_UNIT_DAY");
    }
    const int units = TimeUtil::HOUR | TimeUtil::MINUTE | TimeUtil::SECOND;
    // Below a day the product is at most 86399 * 1000 = 86399000, which fits an int; longer times
    // must therefore leave through the day branch first. Negative counts show as 0.
    return TimeUtil::getTimeString(std::max(0, secondsToEnd) * MILLIS_PER_SECOND, units, true);
}

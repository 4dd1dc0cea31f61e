/*
 * Builds a menu button from an icon and a time label stacked in a column, and keeps the label in
 * step with the festival manager. The constructor registers the button as an observer and the
 * destructor removes it, so onRemainDataChanged can reach it between the two. The first text and
 * the later updates both go through getRestTimeString, which reads its argument as a duration in
 * seconds.
 */
#include "festival/hub/FestivalFolder.h"

#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "app/common/TimeUtil.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalRemainData.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/text/Label.h"
#include "ui/AlignedNode.h"

#include <new>

using zf::core::PointUtils;

namespace {
const platform::Color3B TIME_COLOR(87, 85, 84);
constexpr int CLOCK_UNITS = TimeUtil::HOUR | TimeUtil::MINUTE | TimeUtil::SECOND;
constexpr int MILLIS_PER_SECOND = 1000;
} // namespace

FestivalFolder* FestivalFolder::create(FestivalRemainData* remain, festival::folder::Type theme)
{
    auto* folder = new (std::nothrow) FestivalFolder();
    return platform::autoreleaseIfInitialized(folder, folder != nullptr && folder->initWithRemainData(remain, theme));
}

FestivalFolder::FestivalFolder()
{
    // Registration happens before initWithRemainData runs, so the destructor's removal has its
    // counterpart even when the init fails.
    FestivalManager::getInstance()->addObserver(this);
}

FestivalFolder::~FestivalFolder()
{
    FestivalManager::getInstance()->removeObserver(this);
}

bool FestivalFolder::initWithRemainData(FestivalRemainData* remain, festival::folder::Type theme)
{
    if (!MenuItem::initWithCallback(nullptr)) {
        return false;
    }
    _theme = theme;
    setCascadeOpacityEnabled(true);
    // The centred anchor makes the highlight in selected() grow evenly to all sides.
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    AlignedNode* stack = AlignedNode::create(AlignedNode::COLUMN, 0);
    if (stack == nullptr) {
        return false;
    }
    stack->setCascadeOpacityEnabled(true);
    if (platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(iconFrameName(theme))) {
        stack->addChild(icon);
    }
    // A null remain counts as 0 seconds, so the label starts at 00:00:00 until an update arrives.
    _timeLabel = zf::core::LabelUtils::createLabel(getRestTimeString(remain != nullptr ? remain->getEndSec() : 0),
                                                   FONT_SIZE, TIME_COLOR);
    if (_timeLabel != nullptr) {
        stack->addChild(_timeLabel);
    }
    // The size is read once the icon and label are in the stack, and set before the stack is
    // centred in the button.
    setContentSize(stack->getContentSize());
    stack->setPosition(PointUtils::pointToParent(stack, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(stack);
    return true;
}

std::string FestivalFolder::iconFrameName(festival::folder::Type theme)
{
    if (theme <= festival::folder::LOVE) {
        std::string themed;
        // A filled-in name is not enough: the frame must also be in the cache, or the default icon
        // is used.
        if (LocalizedTemplate::fill(THEMED_ICON, {festival::folder::toString(theme)}, themed) &&
            platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(themed) != nullptr) {
            return themed;
        }
    }
    return DEFAULT_ICON;
}

std::string FestivalFolder::getRestTimeString(std::int64_t seconds)
{
    if (seconds < 0) {
        return TimeUtil::getTimeString(0, CLOCK_UNITS, true);
    }
    const std::int64_t days = seconds / SECONDS_PER_DAY;
    if (days >= 1) {
        return std::to_string(days) + " " + LocalizeManager::getInstance()->localize("TIME_UNIT_DAY");
    }
    // Fewer than 86400 seconds remain here, so the product is at most 86399000 and fits an int.
    return TimeUtil::getTimeString(static_cast<int>(seconds) * MILLIS_PER_SECOND, CLOCK_UNITS, true);
}

void FestivalFolder::updateLabel(std::int64_t seconds)
{
    if (_timeLabel != nullptr) {
        _timeLabel->setString(getRestTimeString(seconds));
    }
}

void FestivalFolder::onRemainDataChanged(int festivalId, FestivalRemainData* remain)
{
    // The theme's value is compared with the festival id, so setType also changes which festival's
    // updates the label follows.
    if (festivalId == _theme && remain != nullptr) {
        updateLabel(remain->getEndSec());
    }
}

void FestivalFolder::selected()
{
    MenuItem::selected();
    runAction(platform::ScaleTo::create(HIGHLIGHT_SECONDS, HIGHLIGHT_SCALE));
}

void FestivalFolder::unselected()
{
    MenuItem::unselected();
    runAction(platform::ScaleTo::create(HIGHLIGHT_SECONDS, 1.0f));
}

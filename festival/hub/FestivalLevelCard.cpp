/*
 * Puts a festival's look on top of the general level card: background colour, stage number, and a
 * check or a lock depending on the state passed in. The thumbnail is added in initWithJson, while
 * the state-dependent parts are added in initWithFestivalStage after the base init has succeeded.
 * Once the card has entered the scene, a one-second timer rewrites the countdown of a locked card
 * and stops itself on the others.
 */
#include "festival/hub/FestivalLevelCard.h"

#include "app/common/TimeUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "core/localize/LabelUtils.h"
#include "festival/FestivalUtil.h"
#include "festival/data/FestivalStageData.h"
#include "festival/data/FestivalStageNumber.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/LevelThumbnail.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Clock.h"
#include "platform/text/Label.h"
#include "ui/AlignedNode.h"

#include <cstdio>
#include <new>

using zf::core::PointUtils;

namespace {
const platform::Color3B NUMBER_COLOR(168, 169, 169);
const platform::Color3B LOCKED_NUMBER_COLOR(255, 255, 255);
constexpr float COUNTDOWN_FONT_SIZE = 28.0f;
constexpr int CLOCK_UNITS = TimeUtil::HOUR | TimeUtil::MINUTE | TimeUtil::SECOND;
constexpr int MILLIS_PER_SECOND = 1000;
} // namespace

FestivalLevelCard* FestivalLevelCard::create(FestivalStageData* stage, Type type, festival::stage::State state)
{
    auto* card = new (std::nothrow) FestivalLevelCard();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithFestivalStage(stage, type, state));
}

bool FestivalLevelCard::initWithFestivalStage(FestivalStageData* stage, Type type, festival::stage::State state)
{
    if (stage == nullptr || !initWithStageData(stage, type)) {
        return false;
    }
    // Set before the number is created, since isLocked() reads it to choose the number's colour.
    // During the base init above, the state still has its initial value of 3.
    _state = state;
    setColor(FestivalUtil::getFestivalBackgroundColor(stage->getFestivalId()));
    const LayoutParams params = getLayoutParams(type);
    if (state == festival::stage::CLEARED) {
        const auto suffix = FILE_PREFIX.find(type);
        // A card type without an entry in FILE_PREFIX gets the plain name "ui_check_icon.png".
        const std::string name = "ui_check_icon" + (suffix != FILE_PREFIX.end() ? suffix->second : "") + ".png";
        if (platform::Sprite* check = platform::Sprite::createWithSpriteFrameName(name)) {
            check->setPosition(PointUtils::pointToParent(check, this, PointUtils::HPos::RIGHT, PointUtils::VPos::TOP,
                                                         params.checkMargin));
            addChild(check);
        }
    } else if (state == festival::stage::LOCKED) {
        addLock();
    }
    // The number comes after the check or the cover, and is white instead of grey on a locked card
    // to stand out from the dark.
    if (platform::Label* number = zf::core::LabelUtils::createLabel(stage->getStageId(), params.numberFontSize,
                                                                    isLocked() ? LOCKED_NUMBER_COLOR : NUMBER_COLOR)) {
        number->setPosition(PointUtils::pointToParent(number, this, PointUtils::HPos::LEFT, PointUtils::VPos::TOP,
                                                      params.numberMargin));
        addChild(number);
    }
    return true;
}

// Runs once, from the init of a locked card. On other cards _countdownLabel stays null, which tick
// allows for.
void FestivalLevelCard::addLock()
{
    const platform::Size& size = getContentSize();
    addChild(platform::LayerColor::create(platform::Color4B(0, 0, 0, COVER_OPACITY), size.width, size.height));
    AlignedNode* stack = AlignedNode::create(AlignedNode::COLUMN, 0);
    if (stack == nullptr) {
        return;
    }
    if (platform::Sprite* lock = platform::Sprite::createWithSpriteFrameName(LOCK_ICON)) {
        stack->addChild(lock);
    }
    _countdownLabel =
        zf::core::LabelUtils::createLabel(getRestTimeStringTillReleaseTime(), COUNTDOWN_FONT_SIZE,
                                          platform::Color3B(255, 255, 255), platform::TextHAlignment::CENTER);
    if (_countdownLabel != nullptr) {
        stack->addChild(_countdownLabel);
    }
    // The position depends on the stack's size, so it is worked out after the lock and the label
    // have been added.
    stack->setPosition(PointUtils::pointToParent(stack, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(stack);
}

bool FestivalLevelCard::initWithJson(const std::string& /*json*/, Type type)
{
    if (!initWithType(type)) {
        return false;
    }
    // The stage data must already be set on the card when this runs, and must be of the festival
    // kind; otherwise the init fails. The JSON argument is ignored because the stage carries its
    // own record.
    auto* stage = dynamic_cast<FestivalStageData*>(getStageData());
    if (stage == nullptr) {
        return false;
    }
    addThumbnail(createLevelThumbnail(stage->getRemoteInformation(), getLayoutParams(type).cardScale));
    return true;
}

platform::Node* FestivalLevelCard::createLevelThumbnail(const stage::remote::Information& record, float scale)
{
    auto* stage = dynamic_cast<FestivalStageData*>(getStageData());
    // The saved picture is tried only for a festival stage whose id FestivalStageNumber can read
    // and with the setting on. When a test fails or no picture comes back, the miniature is built
    // from the record's structure.
    if (stage != nullptr && festival::FestivalStageNumber::read(record.stageId) &&
        UserDefaultUtil::getBoolForKey(user_default::Key::CLEAR_THUMBNAIL_ENABLED)) {
        if (platform::Sprite* picture = ImageUtil::createFestivalClearImage(stage->getFestivalId(), record.stageId)) {
            // Fits the picture to the card's width: for an unscaled card 200 wide and an unscaled
            // picture 400 wide, the scale is 0.5.
            picture->setScale(getContentSize().width * getScaleX() / picture->getContentSize().width *
                              picture->getScaleX());
            return picture;
        }
    }
    return LevelThumbnail::createFromJson(record.structure, scale);
}

std::string FestivalLevelCard::getRestTimeStringTillReleaseTime() const
{
    auto* stage = dynamic_cast<FestivalStageData*>(getStageData());
    if (stage == nullptr) {
        return "";
    }
    const std::int64_t remaining = static_cast<std::int64_t>(stage->getReleaseTime()) - platform::Clock::time();
    if (remaining <= 0) {
        return "";
    }
    // Exactly 86400 seconds already shows the date; 86399 shows 23:59:59.
    if (remaining >= SECONDS_PER_DAY) {
        const std::tm local = platform::Clock::localtime(static_cast<std::time_t>(stage->getReleaseTime()));
        char date[32];
        // std::tm counts years from 1900 and months from 0, so tm_year 100 and tm_mon 0 print as
        // 2000/01.
        std::snprintf(date, sizeof date, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        return date;
    }
    // Less than a day is left, so the milliseconds stay at or below 86399000 and fit an int.
    return TimeUtil::getTimeString(static_cast<int>(remaining) * MILLIS_PER_SECOND, CLOCK_UNITS, true);
}

void FestivalLevelCard::onEnterTransitionDidFinish()
{
    LevelCard::onEnterTransitionDidFinish();
    // The key names the timer so that tick can cancel it.
    schedule([this](float dt) { tick(dt); }, TICK_SECONDS, TICK_KEY);
}

void FestivalLevelCard::tick(float /*dt*/)
{
    // The state is fixed at init, so a card that is not locked needs no further ticks and drops
    // the timer on its first one.
    if (_state != festival::stage::LOCKED) {
        unschedule(TICK_KEY);
        return;
    }
    if (_countdownLabel != nullptr) {
        // Past the release time the text becomes empty, while the lock and cover stay, as the
        // state is not recomputed here.
        _countdownLabel->setString(getRestTimeStringTillReleaseTime());
    }
}

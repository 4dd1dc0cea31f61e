/*
 * Shows one area as a small stack of cards: two tilted plain cards with a level card on top and a
 * caption below. The table reuses cells, so createContent() first clears what an earlier area
 * left, and removeContent() turns a cell into an empty end cell. Story stages get a progress
 * caption, and other stages a name chosen by folder and area.
 */
#include "select/table/AreaTableCell.h"

#include "app/common/LocalizeManager.h"
#include "app/common/WindowUtil.h"
#include "core/localize/LabelUtils.h"
#include "craft/service/StageCraftManager.h"
#include "game/scene/StageData.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/Card.h"
#include "ui/LevelCard.h"

#include <cstdio>
#include <new>

using namespace platform;

namespace {

const Color3B CAPTION_COLOR(87, 85, 84);
constexpr float PROGRESS_FONT_SIZE = 40.0f;
constexpr float NAME_FONT_SIZE = 48.0f;
constexpr float CHECK_SCALE = 0.7f;
constexpr float CHECK_GAP = 5.0f;
constexpr float PROGRESS_SHIFT = 5.0f;
// One plain card per angle, added in this order, so the last one lies directly under the level
// card.
constexpr float STACK_ANGLES[] = {2.0f, -4.0f};

} // namespace

// Text keys by area number, not finished texts; addAreaCaption() localizes them. An area that is
// not listed gets no caption.
const std::map<int, std::string> AreaTableCell::HOT_AREA_NAMES = {
    {0, "STAGE_SELECT_AREA_HOT_TODAY"},
    {1, "STAGE_SELECT_AREA_HOT_THREE_DAYS"},
    {2, "STAGE_SELECT_AREA_HOT_WEEK"},
    {3, "STAGE_SELECT_AREA_HOT_MONTH"},
};

const std::map<int, std::string> AreaTableCell::LEVEL_AREA_NAMES = {
    {0, "STAGE_SELECT_AREA_LEVEL_MANIAC"}, {1, "STAGE_SELECT_AREA_LEVEL_VERY_HARD"},
    {2, "STAGE_SELECT_AREA_LEVEL_HARD"},   {3, "STAGE_SELECT_AREA_LEVEL_NORMAL"},
    {4, "STAGE_SELECT_AREA_LEVEL_EASY"},
};

AreaTableCell* AreaTableCell::create(const Size& size)
{
    auto* cell = new (std::nothrow) AreaTableCell();
    return autoreleaseIfInitialized(cell, cell != nullptr && cell->initWithSize(size));
}

AreaTableCell::~AreaTableCell()
{
    safeRelease(_stageData);
}

bool AreaTableCell::initWithSize(const Size& size)
{
    if (!init()) {
        return false;
    }
    _cellSize = size;
    setContentSize(size);
    // Lets an opacity set on the cell fade its cards and caption with it.
    setCascadeOpacityEnabled(true);
    return true;
}

Card* AreaTableCell::getTopCard() const
{
    // The last card added is the top one. That is a plain card when no level card could be made,
    // and null for an empty end cell.
    return _cards.empty() ? nullptr : _cards.back();
}

void AreaTableCell::removeContent()
{
    removeAllChildren();
    // Cleared together with the children, so getTopCard() cannot return a card that was just
    // removed.
    _cards.clear();
    safeRelease(_stageData);
}

void AreaTableCell::createContent(StageData* data, Folder::Type folder, int cleared, int total)
{
    removeAllChildren();
    _cards.clear();
    assignRetained(_stageData, data);

    // The stack sits above the cell's middle, which leaves room for the caption under it.
    const Vec2 stackCentre(_cellSize.width / 2, _cellSize.height / 2 + STACK_RAISE);
    const Size levelSize = WindowUtil::getLevelSize();
    for (const float angle : STACK_ANGLES) {
        if (Card* plain = Card::create(Size(levelSize.width / 2, levelSize.height / 2))) {
            plain->setRotation(angle);
            plain->setPosition(stackCentre);
            addChild(plain);
            _cards.push_back(plain);
        }
    }
    // Without stage data or a level card the cell keeps just its plain cards and has no caption.
    LevelCard* levelCard = data != nullptr ? LevelCard::create(data, LevelCard::LARGE) : nullptr;
    if (levelCard == nullptr) {
        return;
    }
    levelCard->setPosition(stackCentre);
    addChild(levelCard);
    _cards.push_back(levelCard);

    // Decided by the stage's type, not the folder, and it returns before any area name is looked
    // up.
    if (data->getType() == StageData::STORY) {
        addStoryCaption(levelCard, cleared, total);
        return;
    }
    const int area = data->getIndex().area;
    std::string key;
    if (folder == Folder::PICKUP) {
        key = StageCraftManager::getInstance()->getPickupAreaName(area);
    } else if (folder == Folder::HOT || folder == Folder::LEVEL) {
        const auto& names = folder == Folder::HOT ? HOT_AREA_NAMES : LEVEL_AREA_NAMES;
        const auto found = names.find(area);
        // An area outside the map leaves the key empty, which skips the caption below.
        key = found != names.end() ? found->second : std::string();
    }
    if (!key.empty()) {
        addAreaCaption(levelCard, key);
    }
}

void AreaTableCell::addStoryCaption(const Card* levelCard, int cleared, int total)
{
    char text[32];
    // Numbers are padded to two places, so 5 of 20 reads " 5 / 20". Even two ints of full length
    // need 25 characters, which fits the buffer.
    std::snprintf(text, sizeof(text), "%2d / %2d", cleared, total);
    Label* label = zf::core::LabelUtils::createLabel(text, PROGRESS_FONT_SIZE, CAPTION_COLOR);
    if (label == nullptr) {
        return;
    }
    label->setPosition(levelCard->getPosition() +
                       Vec2(PROGRESS_SHIFT, -levelCard->getContentSize().height / 2 - CAPTION_GAP));
    addChild(label);
    if (Sprite* check = Sprite::createWithSpriteFrameName("ui_check_icon_l.png")) {
        check->setAnchorPoint(Vec2(1.0f, 0.5f));
        check->setScale(CHECK_SCALE);
        // Anchored at its right edge, the check ends 5 before the text begins. For a label 160
        // wide that is 85 left of the label's centre, so it follows the text's width.
        check->setPosition(label->getPosition() + Vec2(-label->getContentSize().width / 2 - CHECK_GAP, 0));
        addChild(check);
    }
}

void AreaTableCell::addAreaCaption(const Card* levelCard, const std::string& key)
{
    Label* label =
        zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize(key), NAME_FONT_SIZE, CAPTION_COLOR);
    if (label == nullptr) {
        return;
    }
    // Measured from the level card's lower edge like the story caption, but without the small
    // shift to the right.
    label->setPosition(levelCard->getPosition() + Vec2(0, -levelCard->getContentSize().height / 2 - CAPTION_GAP));
    addChild(label);
}

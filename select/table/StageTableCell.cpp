/*
 * Lays out one page of level cards and animates them in, out and through deletion. createContent
 * clears the page, makes the folder's kind of card for each stage and places it in a grid slot,
 * whose number is kept as the card's tag. Delays, angles and slides are worked out from that tag,
 * while _cards and _removeButtons are matched by index. Delete mode is simply a non-empty
 * _removeButtons, which also changes what getTouchedCard accepts. A removal leaves the page to be
 * rebuilt by createContent once its moves are over.
 */
#include "select/table/StageTableCell.h"

#include "core/PointUtils.h"
#include "game/scene/StageData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "select/StageDataUtil.h"
#include "select/card/DifficultyLevelCard.h"
#include "select/card/MyStageLevelCard.h"
#include "select/card/NewArrivalLevelCard.h"
#include "select/card/RemoteLevelCard.h"
#include "select/card/TopBuilderLevelCard.h"
#include "ui/LevelCard.h"

#include <algorithm>
#include <cmath>
#include <new>

using namespace platform;
using zf::core::PointUtils;

namespace {

constexpr int COLUMNS = 3;
// Seconds by which each slot starts its wobble after the one before, so the card in slot 3 waits
// 0.12 seconds.
constexpr float WOBBLE_STEP = 0.04f;
constexpr float WOBBLE_ANGLE = 0.5f;
constexpr float WOBBLE_DURATION = 0.15f;
// The remove button's height as a share of its card's height.
constexpr float BUTTON_HEIGHT_SHARE = 0.35f;
// Extra wait per slot when cards close up after a removal, which makes them move one after
// another.
constexpr float SLIDE_STEP = 0.05f;
constexpr float SLIDE_DURATION = 0.3f;
constexpr float VANISH_DURATION = 0.24f;
constexpr float LAST_CARD_DELAY = 0.2f;
constexpr float LAST_CARD_DURATION = 0.2f;
constexpr float SMALLEST_SCALE = 0.1f;

ActionInterval* eased(ActionInterval* action, EaseCurve curve)
{
    return EaseAction::create(action, curve);
}

} // namespace

StageTableCell* StageTableCell::create(const Size& size)
{
    auto* cell = new (std::nothrow) StageTableCell();
    return autoreleaseIfInitialized(cell, cell != nullptr && cell->initWithSize(size));
}

// Defined here, where LevelCard is a complete type; the header only forward-declares it.
StageTableCell::~StageTableCell() = default;

bool StageTableCell::initWithSize(const Size& size)
{
    if (!init()) {
        return false;
    }
    _cellSize = size;
    setContentSize(size);
    // Lets a fade of the cell reach the cards inside it.
    setCascadeOpacityEnabled(true);
    return true;
}

// The remove buttons are children of their cards and go with them. Their list holds plain
// pointers, so it must be emptied in the same step, which also ends delete mode.
void StageTableCell::clearContent()
{
    removeAllChildren();
    _cards.clear();
    _removeButtons.clear();
}

void StageTableCell::createContent(const std::vector<StageData*>& datas, Folder::Type folder, bool affordEnoughSpace,
                                   int cellIdx)
{
    beginContent(affordEnoughSpace);
    const int perCell = StageDataUtil::getStagePerCell(affordEnoughSpace);
    // Surplus stages are left out and a short last page leaves its remaining slots empty.
    const int count = std::min(perCell, static_cast<int>(datas.size()));
    for (int slot = 0; slot < count; ++slot) {
        // The rank counts through the whole folder from 1: with 12 cards a page, slot 0 of cell 2
        // has rank 2 * 12 + 0 + 1 = 25.
        LevelCard* card = createLevelCard(folder, datas[static_cast<std::size_t>(slot)], cellIdx * perCell + slot + 1,
                                          affordEnoughSpace);
        if (card != nullptr) {
            placeCard(card, slot, perCell);
        }
    }
}

// The density is kept because removeLevelCard later needs the same slot grid the cards were placed
// in.
void StageTableCell::beginContent(bool affordEnoughSpace)
{
    clearContent();
    _affordEnoughSpace = affordEnoughSpace;
}

void StageTableCell::placeCard(LevelCard* card, int slot, int perCell)
{
    card->setPosition(calcCardPosition(slot, perCell, card->getContentSize()));
    card->setTag(slot);
    // Earlier slots get the higher order: of 12 cards, slot 0 is drawn at 12 and slot 11 at 1.
    addChild(card, perCell - slot);
    _cards.pushBack(card);
}

// Only the builder folder's card uses the rank and the density. Folders not named here, NONE among
// them, get the plain card.
LevelCard* StageTableCell::createLevelCard(Folder::Type folder, StageData* data, int rank, bool affordEnoughSpace)
{
    switch (folder) {
    case Folder::PICKUP:
    case Folder::HOT:
    case Folder::FAVORITE:
        return RemoteLevelCard::create(data, LevelCard::SMALL);
    case Folder::LEVEL:
        return DifficultyLevelCard::create(data, LevelCard::SMALL);
    case Folder::BUILDER:
        return TopBuilderLevelCard::create(data, rank, affordEnoughSpace, LevelCard::SMALL);
    case Folder::NEW:
        return NewArrivalLevelCard::create(data, LevelCard::SMALL);
    case Folder::MYSTAGE:
        return MyStageLevelCard::create(data, LevelCard::SMALL);
    default:
        return LevelCard::create(data, LevelCard::SMALL);
    }
}

Vec2 StageTableCell::calcCardPosition(int slot, int cardCount, const Size& cardSize) const
{
    // Rounds up, so 12 slots give 4 rows and 6 give 2. Pass the page's capacity rather than the
    // number of cards present, or a short page would be spaced differently.
    const int rows = (cardCount + COLUMNS - 1) / COLUMNS;
    const float gapX = (_cellSize.width - COLUMNS * cardSize.width) / (COLUMNS + 1);
    const float gapY = (_cellSize.height - rows * cardSize.height) / static_cast<float>(rows + 1);
    const int column = slot % COLUMNS;
    const int row = slot / COLUMNS;
    // The y axis points up, so rows are counted down from the cell's top. For a 960 by 720 cell, 6
    // slots and cards of 200 by 180, the gaps are 90 and 120; slot 4 is column 1, row 1 and lands
    // at (480, 210).
    return Vec2(cardSize.width / 2 + gapX + (cardSize.width + gapX) * static_cast<float>(column),
                _cellSize.height - (cardSize.height / 2 + gapY + (cardSize.height + gapY) * static_cast<float>(row)));
}

Vec2 StageTableCell::getFolderPoint() const
{
    return Vec2(_cellSize.width / 2, _cellSize.height / 2 + FOLDER_POINT_RAISE);
}

float StageTableCell::folderAngle(int slot)
{
    static constexpr float ANGLES[] = {2.0f, -4.0f, 0.0f};
    // The table is read backwards: the left column gets 0, the middle one -4 and the right one 2
    // degrees.
    return ANGLES[2 - slot % COLUMNS];
}

void StageTableCell::showWithAnimation()
{
    for (LevelCard* card : _cards) {
        // The slot is read before the card is moved to the folder point and becomes the target of
        // the move. The cards must therefore be standing in their slots when this is called.
        const Vec2 position = card->getPosition();
        card->setScale(2.0f);
        card->setRotation(folderAngle(card->getTag()));
        card->setPosition(getFolderPoint());
        card->runAction(Spawn::create(eased(ScaleTo::create(ANIMATION_DURATION, 1.0f), EaseCurve::ExponentialOut),
                                      eased(RotateTo::create(ANIMATION_DURATION, 0.0f), EaseCurve::QuadraticIn),
                                      eased(MoveTo::create(ANIMATION_DURATION, position), EaseCurve::CubicOut)));
    }
}

// The cards end at double size on the folder point and are not put back; createContent makes new
// ones for the next showing.
void StageTableCell::hideWithAnimation()
{
    for (LevelCard* card : _cards) {
        card->runAction(Spawn::create(
            eased(ScaleTo::create(ANIMATION_DURATION, 2.0f), EaseCurve::CubicIn),
            eased(RotateTo::create(ANIMATION_DURATION, folderAngle(card->getTag())), EaseCurve::QuadraticOut),
            eased(MoveTo::create(ANIMATION_DURATION, getFolderPoint()), EaseCurve::CubicOut)));
    }
}

void StageTableCell::shrinkCardsTo(const std::function<Vec2(LevelCard*)>& target)
{
    for (LevelCard* card : _cards) {
        // A card 340 wide gets a scale of 0.5 and so ends 170 wide, whatever its kind. The target
        // is asked for before the card starts to move.
        const float scale = SHRUNK_CARD_WIDTH / card->getContentSize().width;
        card->runAction(Spawn::create(eased(MoveTo::create(ANIMATION_DURATION, target(card)), EaseCurve::QuadraticOut),
                                      eased(ScaleTo::create(ANIMATION_DURATION, scale), EaseCurve::QuadraticOut)));
    }
}

void StageTableCell::hideWithAnimationForFestival()
{
    shrinkCardsTo([this](LevelCard* card) {
        return PointUtils::pointToParent(card, this, PointUtils::HPos::LEFT, PointUtils::VPos::BOTTOM,
                                         PointUtils::Margin(30.0f, 10.0f));
    });
}

void StageTableCell::hideWithAnimationForUserStage()
{
    const float windowWidth = Director::getInstance()->getWinSize().width;
    shrinkCardsTo([windowWidth](LevelCard* card) {
        const Size& size = card->getContentSize();
        // The window's width sets the right edge and the card's unshrunk size the inset: in a
        // window 1280 wide, a card of 300 by 200 heads for (1130, 100).
        return Vec2(windowWidth - size.width / 2, size.height / 2);
    });
}

void StageTableCell::showRemoveButtons(bool animated)
{
    for (LevelCard* card : _cards) {
        Sprite* button = Sprite::createWithSpriteFrameName("close.png");
        if (button == nullptr) {
            continue;
        }
        const Size& cardSize = card->getContentSize();
        const Size& buttonSize = button->getContentSize();
        // A card 200 high and a button 50 high give 200 / 50 * 0.35 = 1.4, so the button appears
        // 70 high. A button without height keeps scale 1 instead of dividing by zero.
        const float scale = buttonSize.height > 0 ? cardSize.height / buttonSize.height * BUTTON_HEIGHT_SHARE : 1.0f;
        // The centre sits a quarter of the scaled button inside the corner, so a quarter of it
        // sticks out on each of the two sides.
        button->setPosition(
            Vec2(cardSize.width - buttonSize.width * scale / 4, cardSize.height - buttonSize.height * scale / 4));
        button->setScale(scale);
        card->addChild(button);
        _removeButtons.push_back(button);

        // The wobble repeats without end and has no duration to fit into a sequence, so a callback
        // starts it after the slot's delay. The callback belongs to an action of the card itself,
        // which is why it can hold a plain pointer to it.
        card->runAction(Sequence::create(
            DelayTime::create(static_cast<float>(card->getTag()) * WOBBLE_STEP), CallFunc::create([card]() {
                card->runAction(
                    RepeatForever::create(Sequence::create(RotateTo::create(WOBBLE_DURATION, WOBBLE_ANGLE),
                                                           RotateTo::create(WOBBLE_DURATION, -WOBBLE_ANGLE))));
            })));
        if (!animated) {
            continue;
        }
        // The button starts small, invisible and half a turn back, and turns to upright in 0.5
        // seconds. Meanwhile it grows to 1.1 times its size in 0.4 seconds and settles in the last
        // 0.1.
        button->setScale(SMALLEST_SCALE);
        button->setRotation(-180.0f);
        button->setOpacity(0);
        button->runAction(Spawn::create(RotateBy::create(ANIMATION_DURATION, 180.0f),
                                        eased(FadeIn::create(ANIMATION_DURATION), EaseCurve::QuadraticOut)));
        button->runAction(Sequence::create(eased(ScaleTo::create(0.4f, scale * 1.1f), EaseCurve::CubicInOut),
                                           ScaleTo::create(0.1f, scale)));
    }
}

void StageTableCell::hideRemoveButtons(bool animated)
{
    for (LevelCard* card : _cards) {
        // Stops the wobble as well as one still waiting for its delay. It also stops slides
        // started by removeLevelCard, so those should have ended. The rotation is reset because
        // the wobble may halt at up to half a degree.
        card->stopAllActions();
        card->setRotation(0.0f);
    }
    for (Sprite* button : _removeButtons) {
        if (animated) {
            button->runAction(
                Sequence::create(Spawn::create(eased(ScaleTo::create(0.4f, SMALLEST_SCALE), EaseCurve::CubicInOut),
                                               RotateBy::create(0.4f, 180.0f),
                                               eased(FadeOut::create(ANIMATION_DURATION), EaseCurve::QuadraticOut)),
                                 RemoveSelf::create()));
        } else {
            button->removeFromParent();
        }
    }
    // Emptied while animated buttons are still fading, so delete mode ends at once and a tap
    // selects a whole card again. The sprites remove themselves later.
    _removeButtons.clear();
}

void StageTableCell::removeLevelCard(LevelCard* card, Folder::Type folder, std::function<void()> done)
{
    const std::ptrdiff_t found = _cards.getIndex(card);
    // For a card that is not on this page nothing moves and done is not run.
    if (found < 0) {
        return;
    }
    const int removed = card->getTag();
    const int count = static_cast<int>(_cards.size());
    const int perCell = StageDataUtil::getStagePerCell(_affordEnoughSpace);
    for (LevelCard* later : _cards) {
        const int slot = later->getTag();
        if (slot <= removed) {
            continue;
        }
        // With slot 2 removed, the card in slot 5 waits 3 * 0.05 = 0.15 seconds and then slides to
        // slot 4. Its tag changes only after the slide, so another removal has to wait for done,
        // or it would work with old slots.
        later->runAction(Sequence::create(
            DelayTime::create(static_cast<float>(slot - removed) * SLIDE_STEP),
            eased(MoveTo::create(SLIDE_DURATION, calcCardPosition(slot - 1, perCell, later->getContentSize())),
                  EaseCurve::CubicInOut),
            CallFunc::create([later, slot]() { later->setTag(slot - 1); })));
    }

    // Cards and buttons share their index, so both entries go together. The button's sprite stays
    // on its card and vanishes with it.
    if (static_cast<std::size_t>(found) < _removeButtons.size()) {
        _removeButtons.erase(_removeButtons.begin() + found);
    }
    // The card leaves the list first, so it can no longer be touched or found, but as a child of
    // the cell it lives on until RemoveSelf.
    _cards.eraseObject(card);
    card->runAction(
        Sequence::create(Spawn::create(eased(ScaleTo::create(VANISH_DURATION, SMALLEST_SCALE), EaseCurve::CubicInOut),
                                       eased(FadeOut::create(VANISH_DURATION), EaseCurve::QuadraticOut)),
                         RemoveSelf::create()));

    // One step later than the last remaining card: with 12 cards and slot 3 removed, slot 11
    // starts after 0.4 seconds and the incoming card after 0.45, so everything ends at 0.75.
    const float slideTime = static_cast<float>(count - removed) * SLIDE_STEP;
    // An empty done is allowed. The function is copied into the action, so it outlives this call.
    CallFunc* finish = CallFunc::create([done]() {
        if (done) {
            done();
        }
    });
    const int cellIdx = static_cast<int>(getIdx());
    const bool lastCell = StageDataUtil::getStageCellNum(folder, _affordEnoughSpace) == cellIdx + 1;
    LevelCard* incoming = lastCell
        ? nullptr
        : LevelCard::create(StageDataUtil::getStageDataForStageCell(cellIdx + 1, folder, _affordEnoughSpace),
                            LevelCard::SMALL);
    // On the last page, or if no card could be made, the cell itself waits out the same time and
    // then runs done.
    if (incoming == nullptr) {
        runAction(Sequence::create(DelayTime::create(slideTime + SLIDE_DURATION), finish));
        return;
    }
    const Size& incomingSize = incoming->getContentSize();
    // The start is slot 0 shifted right by one page, which is where this stage stands on the next
    // page. It ends in the slot that the closing up leaves free, count - 1.
    incoming->setPosition(calcCardPosition(0, perCell, incomingSize) + Vec2(_cellSize.width, 0));
    // The incoming card gets no tag and does not enter _cards, so it cannot be touched or found.
    // It is there for the slide until createContent rebuilds the page.
    addChild(incoming);
    incoming->runAction(
        Sequence::create(DelayTime::create(slideTime),
                         eased(MoveTo::create(SLIDE_DURATION, calcCardPosition(count - 1, perCell, incomingSize)),
                               EaseCurve::CubicInOut),
                         finish));
}

// Cards are tried in slot order, which is also from the topmost down, so where two overlap the one
// in front wins.
LevelCard* StageTableCell::getTouchedCard(const Vec2& point) const
{
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        LevelCard* card = _cards.at(i);
        if (!isShowingRemoveButton()) {
            if (card->getBoundingBox().containsPoint(point)) {
                return card;
            }
            continue;
        }
        // The button's box is in its card's space, so the point goes from the cell through world
        // space into the card. This also accounts for the card's current wobble angle.
        if (i < _removeButtons.size() &&
            _removeButtons[i]->getBoundingBox().containsPoint(card->convertToNodeSpace(convertToWorldSpace(point)))) {
            return card;
        }
    }
    return nullptr;
}

LevelCard* StageTableCell::getStageCard(const stage::Index& index) const
{
    for (LevelCard* card : _cards) {
        const StageData* data = card->getStageData();
        // A card may carry no stage data, which simply does not match.
        if (data != nullptr && data->getIndex() == index) {
            return card;
        }
    }
    return nullptr;
}

void StageTableCell::showLastCard()
{
    if (_cards.empty()) {
        return;
    }
    LevelCard* card = _cards.back();
    // Visibility comes back first, since hideLastCard switched it off. After 0.2 seconds the card
    // fades in and grows to full size in another 0.2.
    card->setVisible(true);
    card->runAction(
        Sequence::create(DelayTime::create(LAST_CARD_DELAY),
                         Spawn::create(FadeIn::create(LAST_CARD_DURATION),
                                       eased(ScaleTo::create(LAST_CARD_DURATION, 1.0f), EaseCurve::SineOut))));
}

// Prepares the start state that showLastCard animates from, so the two are used as a pair. An
// empty page is left alone by both.
void StageTableCell::hideLastCard()
{
    if (_cards.empty()) {
        return;
    }
    LevelCard* card = _cards.back();
    card->setOpacity(0);
    card->setScale(0.01f);
    card->setVisible(false);
}

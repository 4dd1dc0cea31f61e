/*
 * Builds a folder out of two tinted panels, an icon, a label and a fan of cards, and flies it
 * between the small button and its full size. A flight starts in one of the four animate methods,
 * which choose the kind of card copies and pass on to flyIn() or flyOut(). Both call
 * moveAndScale() first to put the folder at its start, then replace the cards in _cards and run
 * each card's own actions in the folder's coordinates. Folder and cards use the same durations and
 * delay, so they arrive together.
 */
#include "select/table/Folder.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/text/Label.h"
#include "ui/LevelCard.h"

#include <cctype>
#include <cstddef>
#include <new>

using namespace platform;

namespace {

const Size FOLDER_SIZE(204, 188);
const Size PLAIN_CARD_SIZE(170, 96);
const Vec2 BACK_OFFSET(3, 20);
const Vec2 FRONT_OFFSET(-3, 20);
const Vec2 ICON_OFFSET(0, 10);
const Vec2 CARD_BASE_OFFSET(3, 37);
constexpr float LABEL_BOTTOM = 15.0f;
constexpr float LABEL_FONT_SIZE = 30.0f;
const Color3B LABEL_COLOR(87, 85, 84);
// As long as FLY_OUT_DELAY and FLIGHT_DURATION together, 0.25 + 0.5, so the plain cards have faded
// out just as the folder arrives.
constexpr float FILLED_FADE_OUT = 0.75f;

// Cards must stay between BACK and FRONT to look as if they stick out of the folder. TOP_CARD
// keeps an area's level card above the plain ones but still behind the front panel.
enum ZOrder : int { LABEL = 0, BACK = 1, CARD = 2, TOP_CARD = 3, FRONT = 4, ICON = 5 };
// Tags the press feedback, so a release replaces a press still running.
constexpr int PRESS_ACTION_TAG = 0x466f6c64;

ActionInterval* easeOut(ActionInterval* action)
{
    return EaseAction::create(action, EaseCurve::QuadraticOut);
}

// The angles repeat after three cards: positions 0, 1, 2 and 3 give 0, -4, -8 and 0 degrees.
float cardAngle(std::size_t position)
{
    return static_cast<float>(Folder::CARD_ANGLES[position % Folder::CARD_ANGLES.size()]);
}

// Where a node stands on the screen.
Vec2 screenPosition(const Node* node)
{
    const Node* parent = node->getParent();
    // A node's position is in its parent's space, so the parent has to convert it; without a
    // parent the position is taken as it is.
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// A missing frame leaves an empty sprite, so the folder still works as a button.
Sprite* frameSprite(const std::string& frameName)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    return sprite != nullptr ? sprite : Sprite::create();
}

} // namespace

const std::map<Folder::Type, Folder::Config> Folder::CONFIG = {
    {BASIC, {"basic", Color3B(62, 185, 234), Color3B(62, 163, 234), false}},
    {PICKUP, {"pickup", Color3B(238, 132, 178), Color3B(222, 125, 167), false}},
    {HOT, {"hot", Color3B(235, 102, 90), Color3B(219, 98, 86), false}},
    {LEVEL, {"level", Color3B(172, 139, 190), Color3B(155, 125, 170), false}},
    {BUILDER, {"builder", Color3B(182, 157, 69), Color3B(151, 130, 54), true}},
    {NEW, {"new", Color3B(133, 195, 82), Color3B(100, 182, 85), true}},
    {FAVORITE, {"favorite", Color3B(243, 201, 0), Color3B(231, 186, 27), true}},
    {MYSTAGE, {"mystage", Color3B(148, 149, 149), Color3B(140, 140, 140), true}},
};

const Folder::Config& Folder::configOf(Type type)
{
    // A type without an entry is shown as the story folder.
    const auto found = CONFIG.find(type);
    // BASIC must keep its entry in CONFIG, because at() throws when the key is absent.
    return found != CONFIG.end() ? found->second : CONFIG.at(BASIC);
}

std::string Folder::iconFrameName(Type type)
{
    return "home_folder_icon_" + configOf(type).name + ".png";
}

std::string Folder::labelKey(Type type)
{
    std::string name = configOf(type).name;
    for (char& c : name) {
        // toupper() is undefined for negative values, which a plain char can hold, hence the cast
        // to unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return "STAGE_SELECT_FOLDER_NAME_" + name;
}

Folder* Folder::create(Type type)
{
    auto* folder = new (std::nothrow) Folder();
    return autoreleaseIfInitialized(folder, folder != nullptr && folder->initWithType(type));
}

bool Folder::initWithType(Type type)
{
    if (!MenuItem::init()) {
        return false;
    }
    setEnabled(false);
    // Lets an opacity set on the folder carry through to its panels, icon, label and cards.
    setCascadeOpacityEnabled(true);
    setContentSize(FOLDER_SIZE);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _type = type;
    const Config& config = configOf(type);
    const Vec2 centre(FOLDER_SIZE.width / 2, FOLDER_SIZE.height / 2);

    _backPanel = frameSprite("home_folder_back.png");
    _frontPanel = frameSprite("home_folder_front.png");
    _icon = frameSprite(iconFrameName(type));
    if (_backPanel == nullptr || _frontPanel == nullptr || _icon == nullptr) {
        return false;
    }
    _backPanel->setColor(config.backColor);
    _backPanel->setPosition(centre + BACK_OFFSET);
    addChild(_backPanel, BACK);
    _frontPanel->setColor(config.frontColor);
    _frontPanel->setPosition(centre + FRONT_OFFSET);
    addChild(_frontPanel, FRONT);
    _icon->setPosition(centre + ICON_OFFSET);
    addChild(_icon, ICON);

    // With the centre at (102, 94) the base is (105, 131). It has to be set before
    // fillWithCards(), which places the cards there.
    _cardBase = centre + CARD_BASE_OFFSET;
    fillWithCards();

    _nameLabel = zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize(labelKey(type)),
                                                   LABEL_FONT_SIZE, LABEL_COLOR);
    // Without a font for the language the folder goes without its name.
    if (_nameLabel != nullptr) {
        _nameLabel->setPosition(Vec2(centre.x, LABEL_BOTTOM));
        addChild(_nameLabel, LABEL);
    }
    return true;
}

void Folder::setType(Type type)
{
    if (type == _type) {
        return;
    }
    _type = type;
    const Config& config = configOf(type);
    _frontPanel->setColor(config.frontColor);
    _backPanel->setColor(config.backColor);
    // When the new icon's frame is not in the cache the old icon stays, while the colours, the
    // label and _type still change.
    if (SpriteFrame* icon = SpriteFrameCache::getInstance()->getSpriteFrameByName(iconFrameName(type))) {
        _icon->setSpriteFrame(icon);
    }
    if (_nameLabel != nullptr) {
        _nameLabel->setString(LocalizeManager::getInstance()->localize(labelKey(type)));
    }
}

bool Folder::canPassAreaSelect() const
{
    return configOf(_type).canPassAreaSelect;
}

// The folder owns the card as its child; _cards holds only a plain pointer. Cards are therefore
// added here and removed through clearCards(), so that the list and the children stay in step.
void Folder::addCard(Card* card, int zOrder)
{
    addChild(card, zOrder);
    _cards.push_back(card);
}

void Folder::fillWithCards()
{
    clearCards();
    for (std::size_t i = 0; i < CARD_ANGLES.size(); ++i) {
        Card* card = Card::create(PLAIN_CARD_SIZE);
        if (card == nullptr) {
            // A card that can't be created is left out, and the others keep the angles of their
            // own positions.
            continue;
        }
        card->setPosition(_cardBase);
        card->setRotation(cardAngle(i));
        addCard(card, CARD);
    }
}

void Folder::clearCards()
{
    for (Card* card : _cards) {
        card->removeFromParent();
    }
    // Removing a card may destroy it, so its pointer must not stay in the list.
    _cards.clear();
}

// Puts the folder at its start at once, even when there is a delay, since flyIn() converts card
// positions with the folder's transform right after this call. Stopping all actions also ends a
// press or release still scaling the folder, which would work against the flight.
void Folder::moveAndScale(const Vec2& from, const Vec2& to, float fromScale, float toScale, float delay)
{
    stopAllActions();
    setScale(fromScale);
    setPosition(from);
    // A flight that interrupts another must not save the raised z-order as the resting one. With a
    // resting order of 2, the first flight raises it to 3; the second finds _flying set, keeps 2
    // and sets 3 again. The interrupted flight's callback was stopped with it, so only the last
    // flight restores the order.
    if (!_flying) {
        _restingZOrder = getLocalZOrder();
        _flying = true;
    }
    setLocalZOrder(_restingZOrder + 1);
    setEnabled(false);
    runAction(Sequence::create(
        DelayTime::create(delay),
        easeOut(Spawn::create(MoveTo::create(FLIGHT_DURATION, to), ScaleTo::create(FLIGHT_DURATION, toScale))),
        CallFunc::create([this] {
            _flying = false;
            setLocalZOrder(_restingZOrder);
            setEnabled(true);
        })));
}

// Stage flights try a small level card for every table card, area flights a large one for the last
// card only. If the table card is no LevelCard, or the level copy can't be created, a plain card
// takes its place. The table card itself is only read and must not be null.
Card* Folder::copyCard(Card* tableCard, bool last, Flight flight) const
{
    if (flight == Flight::STAGE || last) {
        const auto* level = dynamic_cast<const LevelCard*>(tableCard);
        const LevelCard::Type kind = flight == Flight::STAGE ? LevelCard::SMALL : LevelCard::LARGE;
        if (level != nullptr) {
            if (LevelCard* copy = LevelCard::create(level->getStageData(), kind)) {
                return copy;
            }
        }
    }
    // A card that holds no stage flies as a plain card of its size.
    return Card::create(tableCard->getContentSize());
}

// The table's cards must still stand at their places on the screen, because the copies start from
// there. The list must not be the folder's own getCards(), which clearCards() empties before the
// loop reads it.
void Folder::flyIn(const Vec2& from, const Vec2& to, const CardList& tableCards, Flight flight)
{
    moveAndScale(from, to, BUTTON_SCALE, 1, 0);
    if (tableCards.empty()) {
        // With no table cards to copy, three plain cards fade in at the fan while the folder
        // moves, and no sound is played.
        fillWithCards();
        for (Card* card : _cards) {
            card->setOpacity(0);
            card->runAction(FadeIn::create(FLIGHT_DURATION));
        }
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
    clearCards();
    for (std::size_t i = 0; i < tableCards.size(); ++i) {
        Card* tableCard = tableCards[i];
        const bool last = i + 1 == tableCards.size();
        Card* copy = copyCard(tableCard, last, flight);
        if (copy == nullptr) {
            continue;
        }
        // The folder already stands at its start with the button's scale, so this conversion puts
        // the copy exactly over the table's card.
        copy->setPosition(convertToNodeSpace(screenPosition(tableCard)));
        copy->setRotation(tableCard->getRotation());
        addCard(copy, flight == Flight::AREA && last ? TOP_CARD : CARD);
    }
    // The index counts the copies that were made, not the table's cards, so a skipped copy leaves
    // no gap in the fan.
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        Card* card = _cards[i];
        // The folder's scale of 0.6 times 1.6666666 gives about 1, so each copy starts at the
        // table card's size. It then shrinks or grows to a width of 170 in the folder: a card 340
        // wide ends at scale 0.5.
        card->setScale(CARD_SCALE_AT_BUTTON);
        card->runAction(Spawn::create(
            easeOut(MoveTo::create(FLIGHT_DURATION, _cardBase)),
            easeOut(ScaleTo::create(FLIGHT_DURATION, CARD_WIDTH_IN_FOLDER / card->getContentSize().width)),
            RotateTo::create(FLIGHT_DURATION, cardAngle(i))));
    }
}

// The reverse of flyIn(): cards start in the fan and end over the table's cards. The folder is
// still at its start here, so the landing places can't come from convertToNodeSpace() and are
// worked out from where the folder will rest.
void Folder::flyOut(const Vec2& from, const Vec2& to, const CardList& tableCards, Flight flight)
{
    moveAndScale(from, to, 1, BUTTON_SCALE, FLY_OUT_DELAY);
    if (tableCards.empty()) {
        fillWithCards();
        for (Card* card : _cards) {
            card->runAction(FadeOut::create(FILLED_FADE_OUT));
        }
        return;
    }
    clearCards();
    // The folder's lower-left corner once it rests at the button's place and scale.
    const Vec2 restingCorner =
        to - Vec2(FOLDER_SIZE.width * getAnchorPoint().x, FOLDER_SIZE.height * getAnchorPoint().y) * BUTTON_SCALE;
    struct Landing {
        Vec2 position;
        float rotation;
    };
    // Filled in the same pass as _cards and skipped for the same failed copies, so landings[i]
    // belongs to _cards[i]. With the anchor in the middle and a target of (100, 100), the resting
    // corner is (38.8, 43.6). A table card at (338.8, 343.6) is 300 away on both axes and lands at
    // about (500, 500) in the folder, which the scale of 0.6 turns back into 300. This takes the
    // target as a screen position. Rotations are cut to whole degrees, so -7.6 becomes -7.
    std::vector<Landing> landings;
    for (std::size_t i = 0; i < tableCards.size(); ++i) {
        Card* tableCard = tableCards[i];
        const bool last = i + 1 == tableCards.size();
        Card* copy = copyCard(tableCard, last, flight);
        if (copy == nullptr) {
            continue;
        }
        // Where the card lies inside the folder at rest.
        landings.push_back({(screenPosition(tableCard) - restingCorner) * CARD_SCALE_AT_BUTTON,
                            static_cast<float>(static_cast<int>(tableCard->getRotation()))});
        copy->setPosition(_cardBase);
        copy->setRotation(cardAngle(i));
        addCard(copy, flight == Flight::AREA && last ? TOP_CARD : CARD);
    }
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        Card* card = _cards[i];
        card->setScale(CARD_WIDTH_IN_FOLDER / card->getContentSize().width);
        // The wait matches the delay given to moveAndScale(), so cards and folder set off
        // together. Once hidden, the cards remain children and stay in _cards until the next fill
        // or flight clears them.
        card->runAction(Sequence::create(DelayTime::create(FLY_OUT_DELAY),
                                         Spawn::create(easeOut(MoveTo::create(FLIGHT_DURATION, landings[i].position)),
                                                       easeOut(ScaleTo::create(FLIGHT_DURATION, CARD_SCALE_AT_BUTTON)),
                                                       RotateTo::create(FLIGHT_DURATION, landings[i].rotation)),
                                         Hide::create()));
    }
}

void Folder::animateAtoF(const Vec2& from, const Vec2& to, const CardList& areaCards)
{
    flyIn(from, to, areaCards, Flight::AREA);
}

void Folder::animateStoF(const Vec2& from, const Vec2& to, const CardList& stageCards)
{
    flyIn(from, to, stageCards, Flight::STAGE);
}

void Folder::animateFtoA(const Vec2& from, const Vec2& to, const CardList& areaCards)
{
    flyOut(from, to, areaCards, Flight::AREA);
}

void Folder::animateFtoS(const Vec2& from, const Vec2& to, const CardList& stageCards)
{
    flyOut(from, to, stageCards, Flight::STAGE);
}

// Press and release scale to fixed values, not relative to the current scale: 0.6 grows by a tenth
// to 0.66 and goes back to 0.6. Repeated or interrupted presses therefore can't add up.
void Folder::selected()
{
    MenuItem::selected();
    stopActionByTag(PRESS_ACTION_TAG);
    Action* press = runAction(ScaleTo::create(PRESS_DURATION, PRESSED_SCALE));
    press->setTag(PRESS_ACTION_TAG);
}

void Folder::unselected()
{
    MenuItem::unselected();
    stopActionByTag(PRESS_ACTION_TAG);
    Action* release = runAction(ScaleTo::create(PRESS_DURATION, BUTTON_SCALE));
    release->setTag(PRESS_ACTION_TAG);
}

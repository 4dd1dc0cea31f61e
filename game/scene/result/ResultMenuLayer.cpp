/*
 * Builds the result menu and turns its touches into choices for the owner. Initialisation stores
 * the play's data first, then builds thumbnail, cards and buttons from it, with the subclass
 * deciding which cards are candidates and in what order. Thumbnail and buttons start transparent
 * and the initial cards hidden; the entry animation reveals them in turn and reports when it is
 * done. Cards and buttons can be added or removed later, after which the layout is refreshed. Card
 * buttons are tagged with the card kind, large buttons with the choice, and the two numberings
 * differ.
 */
#include "game/scene/result/ResultMenuLayer.h"

#include "app/common/LocalizeManager.h"
#include "app/common/WindowUtil.h"
#include "core/PointUtils.h"
#include "craft/play/CraftResultMenuLayer.h"
#include "festival/scene/FestivalResultMenuLayer.h"
#include "game/scene/StageData.h"
#include "game/scene/result/BasicResultMenuLayer.h"
#include "game/scene/result/ResultThumbnail.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "platform/ui/Menu.h"
#include "ui/AlignedNode.h"
#include "ui/menu/Button.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/MenuLayout.h"
#include "ui/menu/RoundButton.h"
#include "ui/menu/VerticalMenu.h"

#include <algorithm>
#include <array>
#include <map>

using zf::core::PointUtils;

const platform::Color3B ResultMenuLayer::SHARE_BUTTON_COLOR {251, 201, 46};
const platform::Color3B ResultMenuLayer::PLAY_BUTTON_COLOR {62, 191, 240};

namespace {

using Factory = ResultMenuLayer* (*)(StageData*, bool, const ResultMenuLayer::ChoiceCallback&);

// Gives each subclass's create the same signature, so that all of them fit into one table of
// function pointers.
template <typename Menu>
ResultMenuLayer* make(StageData* stageData, bool completed, const ResultMenuLayer::ChoiceCallback& callback)
{
    return Menu::create(stageData, completed, callback);
}

platform::Vec2 centreIn(platform::Node* node, platform::Node* parent)
{
    return PointUtils::pointToParent(node, parent, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER);
}

} // namespace

ResultMenuLayer* ResultMenuLayer::create(game::Type gameType, StageData* stageData, bool completed,
                                         const ChoiceCallback& callback)
{
    // Indexed by game type, so the order must follow the values of game::Type: 0 is the basic
    // menu, 1 craft and 2 festival.
    static const std::array<Factory, game::NONE> factories {make<BasicResultMenuLayer>, make<CraftResultMenuLayer>,
                                                            make<FestivalResultMenuLayer>};
    if (gameType < 0 || gameType >= game::NONE) {
        return nullptr;
    }
    return factories[static_cast<std::size_t>(gameType)](stageData, completed, callback);
}

ResultCard::Type ResultMenuLayer::cardTypeOf(Choice choice)
{
    static const std::map<Choice, ResultCard::Type> cards {
        {REPLAY, ResultCard::REPLAY},         {SHARE_IMAGE, ResultCard::SHARE}, {COIN, ResultCard::COIN},
        {OTHER_PLAY, ResultCard::OTHER_PLAY}, {LIKE, ResultCard::LIKE},         {FAVORITE, ResultCard::FAVORITE},
        {BUILDER, ResultCard::BUILDER}};
    // RETRY and NEXT are not in the map, as they exist only as large buttons, and come back as
    // NONE.
    const auto found = cards.find(choice);
    return found != cards.end() ? found->second : ResultCard::NONE;
}

ResultMenuLayer::~ResultMenuLayer()
{
    // Balances the reference taken by initWithStage.
    platform::safeRelease(_stageData);
}

ResultMenuLayer::LayoutParams ResultMenuLayer::getLayoutParams() const
{
    return LayoutParams(DEFAULT_CARD_SPACING);
}

bool ResultMenuLayer::initWithStage(game::Type gameType, StageData* stageData, bool completed,
                                    const ChoiceCallback& callback)
{
    if (!Layer::init()) {
        return false;
    }
    setContentSize(WindowUtil::getLevelSize());
    _gameType = gameType;
    // These fields must be set before the parts are created, because the thumbnail, the cards and
    // the choice of large buttons all read them.
    platform::assignRetained(_stageData, stageData);
    _completed = completed;
    _choiceCallback = callback;

    _contentColumn = AlignedNode::create(AlignedNode::COLUMN, CONTENT_SPACING);
    _row = AlignedNode::create(AlignedNode::ROW, ROW_SPACING);
    if (_contentColumn == nullptr || _row == nullptr) {
        return false;
    }
    // The logo is left out when the screen's extra height is above 100.
    if (WindowUtil::getDiffSize().height <= LOGO_MAX_EXTRA_HEIGHT) {
        _titleLogo = platform::Sprite::createWithSpriteFrameName("title_logo.png");
        if (_titleLogo != nullptr) {
            _titleLogo->setScale(LOGO_SCALE);
            _contentColumn->addChild(_titleLogo);
        }
    }
    _row->setVPos(PointUtils::VPos::TOP);
    _thumbnailButton = createThumbnailButton();
    if (_thumbnailButton != nullptr) {
        _thumbnailButton->setOpacity(0);
        // The thumbnail button gets a menu of its own, sized to the scaled button, which makes it
        // a single item of the row. setEnabled does not reach this menu.
        platform::Menu* thumbnailMenu = platform::Menu::create();
        thumbnailMenu->setContentSize(menu_layout::scaledSize(_thumbnailButton));
        _thumbnailButton->setPosition(centreIn(_thumbnailButton, thumbnailMenu));
        thumbnailMenu->addChild(_thumbnailButton);
        _row->addChild(thumbnailMenu);
    }
    _cardColumn = createVerticalMenu();
    _row->addChild(_cardColumn);
    _contentColumn->addChild(_row);
    align();

    _buttonRow = createHorizontalMenu();
    placeButtonRow();
    // Lets the row's opacity pass to its buttons; without it neither the hiding here nor the later
    // fade would affect them.
    _buttonRow->setCascadeOpacityEnabled(true);
    _buttonRow->setOpacity(0);
    addChild(_buttonRow);

    const platform::Vec2 centre = centreIn(_contentColumn, this);
    // Raises the content by half of the space the button row takes, to centre it in what remains:
    // a row 100 high with its margin of 40 lifts it by 70.
    _contentColumn->setPosition(centre +
                                platform::Vec2(0.0f, (_buttonRow->getContentSize().height + BUTTON_ROW_MARGIN) / 2.0f));
    addChild(_contentColumn);
    return true;
}

Button* ResultMenuLayer::createThumbnailButton()
{
    ResultThumbnail* thumbnail = ResultThumbnail::create(_gameType, _stageData, _completed);
    if (thumbnail == nullptr) {
        return nullptr;
    }
    Button* button = Button::create(thumbnail, [this](platform::Ref*) {
        // Touching a video thumbnail asks for the replay, any other thumbnail for sharing the
        // image. _thumbnail is set below, before a touch can arrive.
        report(_thumbnail->getType() == ResultThumbnail::VIDEO ? REPLAY : SHARE_IMAGE);
    });
    if (button != nullptr) {
        _thumbnail = thumbnail;
    }
    return button;
}

// Relies on virtual calls for spacing and candidates, so it must run from initialisation and not
// from the base constructor.
VerticalMenu* ResultMenuLayer::createVerticalMenu()
{
    VerticalMenu* column = VerticalMenu::create(getLayoutParams().spacing);
    column->setHPos(PointUtils::HPos::LEFT);
    for (Choice choice : availableChoices()) {
        // The limit counts cards actually made. A candidate that cannot show takes no slot, so a
        // later one can move up.
        if (_cards.size() >= MAX_CARDS) {
            break;
        }
        if (Button* button = createCardButton(choice)) {
            // Stays hidden until its turn in startAnimation.
            button->setVisible(false);
            column->add(button);
        }
    }
    return column;
}

HorizontalMenu* ResultMenuLayer::createHorizontalMenu()
{
    HorizontalMenu* row = HorizontalMenu::create(BUTTON_SPACING);
    auto addButton = [this, row](const char* key, const platform::Color3B& frameColor, Choice choice) {
        RoundButton* button = RoundButton::create(
            LocalizeManager::getInstance()->localize(key), BUTTON_FONT_SIZE, platform::Color3B::WHITE,
            RoundButton::DEFAULT_SIZE, [this, choice](platform::Ref*) { report(choice); }, frameColor,
            RoundFrame::FRAMELESS);
        if (button != nullptr) {
            button->setTag(choice);
            row->add(button);
        }
    };
    addButton("GAME_RESULT_SHARE_IMAGE", SHARE_BUTTON_COLOR, SHARE_IMAGE);
    // A failed play gets share and retry, a completed one share and next, and a completed user
    // stage share alone.
    if (!_completed) {
        addButton("GAME_RESULT_RETRY", PLAY_BUTTON_COLOR, RETRY);
    } else if (_gameType != game::USER) {
        addButton("GAME_RESULT_NEXT", PLAY_BUTTON_COLOR, NEXT);
    }
    return row;
}

Button* ResultMenuLayer::createCardButton(Choice choice)
{
    const ResultCard::Type type = cardTypeOf(choice);
    if (type == ResultCard::NONE) {
        return nullptr;
    }
    ResultCard* card = ResultCard::create(_stageData, type);
    // canShow is asked once, at creation; a card already in the column is not checked again.
    if (card == nullptr || !card->canShow()) {
        return nullptr;
    }
    Button* button = Button::create(card, [this, choice](platform::Ref*) { report(choice); });
    if (button == nullptr) {
        return nullptr;
    }
    button->setTag(type);
    // A plain pointer without a reference of its own, so the entry has to go whenever the card's
    // button is removed.
    _cards.push_back(card);
    return button;
}

void ResultMenuLayer::enable(Choice choice)
{
    const ResultCard::Type type = cardTypeOf(choice);
    // Does nothing for a choice without a card, for a card already in the column or when four
    // cards are present.
    if (type == ResultCard::NONE || _cardColumn->getChildByTag(type) != nullptr || _cards.size() >= MAX_CARDS) {
        return;
    }
    if (Button* button = createCardButton(choice)) {
        _cardColumn->add(button);
        align();
    }
}

void ResultMenuLayer::disable(Choice choice)
{
    const ResultCard::Type type = cardTypeOf(choice);
    // A card takes precedence over a large button. SHARE_IMAGE can have both: the first call then
    // removes the card, and a second one the button.
    auto* card =
        type != ResultCard::NONE ? dynamic_cast<platform::MenuItem*>(_cardColumn->getChildByTag(type)) : nullptr;
    if (card != nullptr) {
        // The entry leaves the list before the button is removed, while the card it points to
        // still exists.
        const auto listed = std::find_if(_cards.begin(), _cards.end(),
                                         [type](const ResultCard* shown) { return shown->getType() == type; });
        if (listed != _cards.end()) {
            _cards.erase(listed);
        }
        _cardColumn->remove(card);
        align();
        return;
    }
    if (auto* button = dynamic_cast<platform::MenuItem*>(_buttonRow->getChildByTag(choice))) {
        _buttonRow->remove(button);
        // The row's width has changed, so it is centred again.
        placeButtonRow();
    }
}

void ResultMenuLayer::setEnabled(bool enabled)
{
    _cardColumn->setEnabled(enabled);
    _buttonRow->setEnabled(enabled);
}

void ResultMenuLayer::setActivated(Choice choice, bool activated)
{
    const ResultCard::Type type = cardTypeOf(choice);
    // For a choice without a card the kind is NONE, which no listed card has, so nothing happens.
    const auto found =
        std::find_if(_cards.begin(), _cards.end(), [type](const ResultCard* card) { return card->getType() == type; });
    if (found != _cards.end()) {
        (*found)->setActivated(activated);
    }
}

void ResultMenuLayer::align()
{
    // The row's own alignment comes first, as the column's height is then overridden. With the
    // thumbnail's top at 300 and a column 200 high, the column is placed at 300 - 8 - 200 = 92.
    _row->align();
    if (_thumbnailButton == nullptr) {
        return;
    }
    // From the thumbnail's top: under a taller column its foot is above the row's.
    const float top = _thumbnailButton->getParent()->getBoundingBox().getMaxY() - CARD_COLUMN_DROP;
    _cardColumn->setPositionY(top - _cardColumn->getContentSize().height);
}

void ResultMenuLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    startAnimation();
}

void ResultMenuLayer::startAnimation()
{
    // Runs once, even if the method is called directly as well as by the transition, or the layer
    // is entered again.
    if (_animationStarted) {
        return;
    }
    _animationStarted = true;
    float delay = 0.0f;
    if (_thumbnailButton != nullptr) {
        _thumbnailButton->runAction(platform::FadeIn::create(ANIMATION_STEP));
        delay = ANIMATION_STEP;
    }
    // Goes through the candidates in display order, and only cards that are present use up a step.
    // With a thumbnail and three cards, the cards appear at 0.3, 0.6 and 0.9 seconds, and the
    // buttons fade in from 1.2 to 1.5.
    for (Choice choice : availableChoices()) {
        const ResultCard::Type type = cardTypeOf(choice);
        platform::Node* card = type != ResultCard::NONE ? _cardColumn->getChildByTag(type) : nullptr;
        if (card != nullptr) {
            card->runAction(platform::Sequence::create(platform::DelayTime::create(delay), platform::Show::create()));
            delay += ANIMATION_STEP;
        }
    }
    _buttonRow->runAction(platform::Sequence::create(platform::DelayTime::create(delay),
                                                     platform::FadeIn::create(ANIMATION_STEP),
                                                     platform::CallFunc::create([this] { onButtonRowShown(); })));
}

void ResultMenuLayer::onButtonRowShown()
{
    if (_thumbnail == nullptr) {
        // Without a thumbnail there is no badge to wait for.
        reportAnimationFinished();
        return;
    }
    // The end of the entry animation is reported only after the thumbnail's own animation has
    // called back.
    _thumbnail->startAnimation([this](ResultThumbnail*) { reportAnimationFinished(); });
}

void ResultMenuLayer::reportAnimationFinished()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (_animationCallback) {
        _animationCallback(this);
    }
}

void ResultMenuLayer::report(Choice choice)
{
    // Single exit for thumbnail, card and button touches, passing on whether the play was
    // completed.
    if (_choiceCallback) {
        _choiceCallback(this, _completed, choice);
    }
}

// Centres the row 40 above the layer's bottom edge. It depends on the row's current size, so it is
// called again after a button is removed.
void ResultMenuLayer::placeButtonRow()
{
    _buttonRow->setPosition(PointUtils::pointToParent(_buttonRow, this, PointUtils::HPos::CENTER,
                                                      PointUtils::VPos::BOTTOM, PointUtils::Margin(BUTTON_ROW_MARGIN)));
}

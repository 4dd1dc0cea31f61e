/*
 * Creates the cards of the result menu and lays out what they share. The static create picks a
 * card class by type through a table, while initWithStage puts an icon and contents side by side
 * in a centred row. Either part may be null and is then left out. The helpers at the end make
 * labels and icons in the common style.
 */
#include "game/scene/result/ResultCard.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "game/scene/StageData.h"
#include "game/scene/result/ResultCardBuilder.h"
#include "game/scene/result/ResultCardCoin.h"
#include "game/scene/result/ResultCardFavorite.h"
#include "game/scene/result/ResultCardLike.h"
#include "game/scene/result/ResultCardOtherPlay.h"
#include "game/scene/result/ResultCardReplay.h"
#include "game/scene/result/ResultCardShare.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/AlignedNode.h"

#include <array>

using zf::core::PointUtils;

const platform::Color3B ResultCard::TEXT_GREY {69, 69, 69};

namespace {

const platform::Color4B LABEL_SHADOW_COLOR {255, 255, 255, 255};
const platform::Size LABEL_SHADOW_OFFSET {1.0f, -1.0f};

using Factory = ResultCard* (*)(StageData*);

// Gives each card class the same function signature, so the table can hold plain pointers. Card
// needs a static create that takes a StageData and returns something convertible to ResultCard*.
template <typename Card>
ResultCard* make(StageData* stageData)
{
    return Card::create(stageData);
}

} // namespace

ResultCard* ResultCard::create(StageData* stageData, Type type)
{
    // Indexed by the enum value, so the order must match Type and NONE must stay equal to the
    // number of real types. A list that is too short still compiles and leaves null pointers at
    // its end.
    static const std::array<Factory, NONE> factories {
        make<ResultCardBuilder>,   make<ResultCardCoin>,   make<ResultCardFavorite>, make<ResultCardLike>,
        make<ResultCardOtherPlay>, make<ResultCardReplay>, make<ResultCardShare>};
    if (type < 0 || type >= NONE) {
        return nullptr;
    }
    return factories[static_cast<std::size_t>(type)](stageData);
}

ResultCard::~ResultCard()
{
    platform::safeRelease(_stageData);
}

bool ResultCard::initWithStage(StageData* stageData, Type type)
{
    if (!Node::init() || type < 0 || type >= NONE) {
        return false;
    }
    // Stage and type are stored before getIcon and getContents are called below, so those can
    // already read them.
    platform::assignRetained(_stageData, stageData);
    _type = type;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);

    _row = AlignedNode::create(AlignedNode::ROW, ROW_SPACING);
    if (_row == nullptr) {
        return false;
    }
    _row->setCascadeOpacityEnabled(true);
    _icon = getIcon();
    if (_icon != nullptr) {
        _row->addChild(_icon);
    }
    _contents = getContents();
    // The shadow goes on when the contents are themselves a label, not on labels inside a
    // container. Null contents give a null cast and pass through.
    if (auto* label = dynamic_cast<platform::Label*>(_contents)) {
        label->enableShadow(LABEL_SHADOW_COLOR, LABEL_SHADOW_OFFSET, 0);
    }
    if (_contents != nullptr) {
        _row->addChild(_contents);
    }
    // The card takes the row's size first, because the centre on the next line is worked out
    // within the card.
    setContentSize(_row->getContentSize());
    _row->setPosition(PointUtils::pointToParent(_row, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(_row);
    return true;
}

void ResultCard::setActivated(bool) {}

void ResultCard::alignRow()
{
    // Lays out the row alone; the card keeps the content size it took in initWithStage.
    _row->align();
}

bool ResultCard::canShow() const
{
    return true;
}

platform::Label* ResultCard::createTextLabel(const std::string& key)
{
    return zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize(key), TEXT_FONT_SIZE, TEXT_GREY);
}

platform::Sprite* ResultCard::createIconSprite(const std::string& frameName)
{
    platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(frameName);
    // A missing frame gives an empty sprite in place of null, so the row still gets an icon child.
    return sprite != nullptr ? sprite : platform::Sprite::create();
}

/*
 * Builds one cell of a reward carousel inside a content node that can be scaled and shifted while
 * the cell keeps its fixed size. Both the recycled and the new path of create end in
 * createSubviews, which throws away the old children and lays out the picture for the given type.
 * setScale and setOffset then act on the content node alone, and scaling also recentres it, so a
 * shift has to be applied after the scale.
 */
#include "festival/popup/FestivalProgressTableViewCell.h"

#include "core/PointUtils.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TableView.h"
#include "player/present/ItemPack.h"
#include "player/present/ItemPackSprite.h"
#include "ui/effect/GrayScaleShader.h"

#include <new>

using zf::core::PointUtils;

const platform::Color3B FestivalProgressTableViewCell::NEXT_AMOUNT_COLOR(235, 200, 9);

FestivalProgressTableViewCell* FestivalProgressTableViewCell::create(platform::TableView* table, std::ptrdiff_t index,
                                                                     ItemPack* itemPack, Type type)
{
    // A dequeued cell of another class fails the cast and is passed over for a new one. A recycled
    // cell skips initWithTable, so createSubviews has to reset all that depends on the row.
    if (auto* recycled = dynamic_cast<FestivalProgressTableViewCell*>(table->dequeueCell())) {
        return recycled->createSubviews(table, index, itemPack, type) ? recycled : nullptr;
    }
    auto* cell = new (std::nothrow) FestivalProgressTableViewCell();
    return platform::autoreleaseIfInitialized(cell,
                                              cell != nullptr && cell->initWithTable(table, index) &&
                                                  cell->createSubviews(table, index, itemPack, type));
}

platform::Size FestivalProgressTableViewCell::cellSizeForTable(platform::TableView*)
{
    return platform::Size(WIDTH, HEIGHT);
}

platform::Size FestivalProgressTableViewCell::tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t)
{
    return cellSizeForTable(table);
}

FestivalProgressTableViewCell::~FestivalProgressTableViewCell()
{
    platform::safeRelease(_itemPack);
}

bool FestivalProgressTableViewCell::createSubviews(platform::TableView*, std::ptrdiff_t, ItemPack* itemPack, Type type)
{
    platform::assignRetained(_itemPack, itemPack);
    _type = type;
    // This drops the previous content node, so _content must be assigned again before anything
    // uses it; if that creation fails it is null, and setScale and setOffset do nothing.
    removeAllChildren();
    setContentSize(platform::Size(WIDTH, HEIGHT));
    _content = platform::Node::create();
    if (_content == nullptr) {
        return false;
    }
    _content->setContentSize(getContentSize());
    _content->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _content->setPosition(platform::Vec2(WIDTH / 2, HEIGHT / 2));
    addChild(_content);
    ItemPackSprite* picture = itemPack != nullptr ? ItemPackSprite::create(itemPack) : nullptr;
    // Still a success: the table gets a cell with an empty content node, which can be scaled and
    // shifted like the others.
    if (picture == nullptr) {
        return true;
    }
    picture->setPosition(PointUtils::pointToParent(picture, _content, PointUtils::HPos::CENTER, PointUtils::VPos::TOP));
    _content->addChild(picture);
    switch (type) {
    case NEXT:
        picture->setLabelColor(NEXT_AMOUNT_COLOR);
        break;
    case LATER:
        picture->setGLProgram(GrayScaleShader::getShaderProgram());
        break;
    case REACHED:
        if (platform::Sprite* stamp = platform::Sprite::createWithSpriteFrameName(COMPLETE_STAMP)) {
            stamp->setPosition(
                PointUtils::pointToParent(stamp, _content, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM));
            _content->addChild(stamp);
        }
        picture->setLabelVisible(false);
        break;
    default:
        break;
    }
    return true;
}

void FestivalProgressTableViewCell::setScale(float scale)
{
    if (_content != nullptr) {
        _content->setScale(scale);
        setOffset(0.0f);
    }
}

void FestivalProgressTableViewCell::setOffset(float x)
{
    if (_content != nullptr) {
        // Measured from the centre, not from the last position, so repeated calls don't add up:
        // with a width of 220, an x of 30 puts the content at 140 however often it is set.
        _content->setPosition(platform::Vec2(getContentSize().width / 2 + x, getContentSize().height / 2));
    }
}

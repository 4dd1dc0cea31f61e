/*
 * Shows an item pack as a sprite: the pack's type picks the frame, and a coin pack also gets a
 * label with its amount. A pen pack needs its thumbnail sheet loaded first, and the destructor
 * gives that sheet back. A failed step makes initWithPack return false.
 */
#include "player/present/ItemPackSprite.h"

#include "app/common/SpriteFrameManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "pen/PenFactory.h"
#include "platform/base/StringUtils.h"
#include "platform/text/Label.h"
#include "player/present/ItemPackCoin.h"
#include "player/present/ItemPackPen.h"

#include <new>

using zf::core::PointUtils;

namespace {

const platform::Color3B AMOUNT_COLOR(182, 182, 182);

} // namespace

ItemPackSprite* ItemPackSprite::create(ItemPack* pack)
{
    auto* sprite = new (std::nothrow) ItemPackSprite();
    return platform::autoreleaseIfInitialized(sprite, sprite != nullptr && sprite->initWithPack(pack));
}

ItemPackSprite::~ItemPackSprite()
{
    // The separate flag is needed because _heldThumbCategory starts at 0 and could not by itself
    // tell whether a sheet is held.
    if (_holdsThumbSheet) {
        SpriteFrameManager::getInstance()->removeThumbSpriteFrames(_heldThumbCategory);
    }
    platform::safeRelease(_itemPack);
}

bool ItemPackSprite::initWithPack(ItemPack* pack)
{
    if (pack == nullptr) {
        return false;
    }
    std::string frameName;
    switch (pack->getType()) {
    case item::pack::COIN:
        frameName = "coin_250_250.png";
        break;
    case item::pack::PEN: {
        const int category = static_cast<const ItemPackPen*>(pack)->getCategory();
        // The sheet has to be loaded before its frame is looked up by name. The flag is set right
        // after, so the destructor can balance the add even when a later step fails.
        SpriteFrameManager::getInstance()->addThumbSpriteFrames(category);
        _heldThumbCategory = category;
        _holdsThumbSheet = true;
        frameName = PenFactory::getThumbnailName(category, 0);
        break;
    }
    default:
        return false;
    }
    if (!initWithSpriteFrameName(frameName)) {
        return false;
    }
    platform::assignRetained(_itemPack, pack);
    if (pack->getType() == item::pack::COIN) {
        const int amount = static_cast<const ItemPackCoin*>(pack)->getAmount();
        _amountLabel =
            zf::core::LabelUtils::createLabel(platform::StringUtils::format("x %d", amount), 35.0f, AMOUNT_COLOR);
        if (_amountLabel == nullptr) {
            return false;
        }
        _amountLabel->setPosition(PointUtils::pointToParent(_amountLabel, this, PointUtils::HPos::CENTER,
                                                            PointUtils::VPos::OUTSIDE_BOTTOM,
                                                            PointUtils::Margin(-10.0f)));
        // From here the sprite holds the label as its child, which is why the destructor does not
        // release it.
        addChild(_amountLabel);
    }
    return true;
}

void ItemPackSprite::setLabelVisible(bool visible)
{
    if (_amountLabel != nullptr) {
        _amountLabel->setVisible(visible);
    }
}

void ItemPackSprite::setLabelColor(const platform::Color3B& color)
{
    if (_amountLabel != nullptr) {
        _amountLabel->setColor(color);
    }
}

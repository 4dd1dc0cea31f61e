/*
 * Builds one row of the present table: icon, text, receive button and a separating line. create
 * takes a free cell from the table or makes a new one, and both ways end in createSubviews, which
 * stores the present and callback and lays out the row from scratch. A touch on the button passes
 * through onTouchReceiveButton to the stored callback, together with the cell and its present.
 */
#include "player/present/PresentTableViewCell.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TableView.h"
#include "player/present/PresentData.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {

const platform::Color3B TEXT_COLOR(69, 69, 69);
const platform::Color3B BUTTON_COLOR(55, 163, 233);
const platform::Color4F SEPARATOR_COLOR(237 / 255.0f, 237 / 255.0f, 237 / 255.0f, 1.0f);
const platform::Size BUTTON_SIZE(200, 70);

} // namespace

PresentTableViewCell* PresentTableViewCell::create(platform::TableView* table, std::ptrdiff_t index,
                                                   PresentData* present, const Callback& onReceive)
{
    // A null from dequeueCell or a cell of another type falls through to a new cell.
    if (auto* reused = dynamic_cast<PresentTableViewCell*>(table->dequeueCell())) {
        // The old row's icon, text, menu and line go first; otherwise the new ones would be laid
        // over them.
        reused->removeAllChildren();
        reused->createSubviews(table, index, present, onReceive);
        return reused;
    }
    auto* cell = new (std::nothrow) PresentTableViewCell();
    if (cell == nullptr || !cell->initWithTable(table, index)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->createSubviews(table, index, present, onReceive);
    return cell;
}

PresentTableViewCell::~PresentTableViewCell()
{
    platform::safeRelease(_present);
}

void PresentTableViewCell::createSubviews(platform::TableView* table, std::ptrdiff_t, PresentData* present,
                                          const Callback& onReceive)
{
    // The cell keeps its own reference, so the present lives on while the row shows it even if the
    // popup's list is replaced.
    platform::assignRetained(_present, present);
    _onReceive = onReceive;
    const platform::Size size(table->getViewSize().width, ROW_HEIGHT);
    setContentSize(size);

    // The present must not be null here; a pack other than coins gets the present icon.
    const bool coins = present->getItemPack()->getType() == item::pack::COIN;
    if (platform::Sprite* icon =
            platform::Sprite::createWithSpriteFrameName(coins ? "coin_medium.png" : "present.png")) {
        icon->setPosition(PointUtils::pointToParent(icon, this, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                    PointUtils::Margin(12.0f, 0.0f)));
        addChild(icon);
    }
    if (platform::Label* text = zf::core::LabelUtils::createLabel(present->getPresentText(), 32.0f, TEXT_COLOR)) {
        text->setPosition(PointUtils::pointToParent(text, this, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                    PointUtils::Margin(98.0f, 0.0f)));
        addChild(text);
    }
    platform::Menu* menu = platform::Menu::create();
    menu->setPosition(platform::Vec2::ZERO);
    addChild(menu);
    const std::string receive = LocalizeManager::getInstance()->localize("PRESENT_POPUP_BUTTON_RECEIVE");
    _receiveButton = RoundButton::create(
        receive, 32, platform::Color3B::WHITE, BUTTON_SIZE,
        [this](platform::Ref* sender) { onTouchReceiveButton(sender); }, BUTTON_COLOR, RoundFrame::FRAMELESS);
    // The member is set even when creation fails, so a reused cell does not keep a pointer to its
    // removed button.
    if (_receiveButton != nullptr) {
        _receiveButton->setPosition(PointUtils::pointToParent(_receiveButton, this, PointUtils::HPos::RIGHT,
                                                              PointUtils::VPos::CENTER, PointUtils::Margin(30.0f, 0.0f)));
        menu->addChild(_receiveButton);
    }
    platform::DrawNode* separator = platform::DrawNode::create();
    separator->setPosition(platform::Vec2::ZERO);
    // Stops 20 short of the full width: 735 long for a table 755 wide.
    separator->drawSegment(platform::Vec2::ZERO, platform::Vec2(size.width - 20.0f, 0.0f), 2.0f, SEPARATOR_COLOR);
    addChild(separator);
}

void PresentTableViewCell::onTouchReceiveButton(platform::Ref*)
{
    if (_onReceive && _present != nullptr) {
        _onReceive(this, _present);
    }
}

void PresentTableViewCell::onExit()
{
    PlinkoraTableViewCell::onExit();
    platform::safeRelease(_present);
}

/*
 * Shows the given presents in a table, or a text when there are none, and lets the player receive
 * them one at a time. A touch on a row's button comes back to onTouchReceiveButton, which starts
 * the animation or popup for the item, runs the opener's callback and reloads the table a moment
 * later. The popup does not give the item itself; that is left to the callback, which can pass the
 * changed list back through setPresents. While a coin animation runs, _receivable is false and
 * further touches are ignored.
 */
#include "player/present/PresentPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "pen/shop/PenCategoryPopup.h"
#include "platform/render/LayerColor.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/text/Label.h"
#include "player/coin/CoinDropLayer.h"
#include "player/coin/SlideInCoinBoxLayer.h"
#include "player/data/UserDataManager.h"
#include "player/present/ItemPackCoin.h"
#include "player/present/ItemPackPen.h"
#include "player/present/PresentData.h"
#include "player/present/PresentTableViewCell.h"
#include "ui/table/PKTableView.h"

#include <algorithm>
#include <climits>
#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
constexpr float CLOSE_BUTTON_WIDTH = 110.0f;
constexpr float TABLE_DROP = 35.0f;
constexpr float RELOAD_DELAY = 0.1f;
const platform::Color3B TEXT_COLOR(69, 69, 69);
// The analytics screen "Popup Present".
constexpr analytics::screen::Type PRESENT_SCREEN = static_cast<analytics::screen::Type>(13);

} // namespace

PresentPopup* PresentPopup::create(const Presents& presents, const ReceiveCallback& onReceive)
{
    auto* popup = new (std::nothrow) PresentPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithPresents(presents, onReceive));
}

PresentPopup::~PresentPopup()
{
    // The table outlives nothing of ours but may still ask while it is torn down.
    if (_table != nullptr) {
        _table->setDataSource(nullptr);
        _table->setDelegate(nullptr);
    }
}

analytics::screen::Type PresentPopup::getScreenType() const
{
    return PRESENT_SCREEN;
}

bool PresentPopup::initWithPresents(const Presents& presents, const ReceiveCallback& onReceive)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    // Stored before the table is made, because the table's row count and cells are read from it.
    _presents = presents;
    _onReceive = onReceive;
    // This path makes no table, so _table stays null, which the destructor and the delayed reload
    // allow for.
    if (_presents.empty()) {
        showEmptyText();
        return true;
    }
    const platform::Size cardSize = card->getContentSize();
    // With a card of 920 by 500 the table is 920 - 165 = 755 wide and 350 high.
    const platform::Size tableSize(cardSize.width - CLOSE_BUTTON_WIDTH * 1.5f, cardSize.height * 0.7f);
    _table = PKTableView::create(this, tableSize);
    if (_table == nullptr) {
        return false;
    }
    _table->setDirection(platform::ScrollView::Direction::VERTICAL);
    _table->setDelegate(this);
    _table->setSwallowTouches(true);
    _table->setIgnoreAnchorPointForPosition(false);
    platform::Vec2 position =
        PointUtils::pointToParent(_table, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER);
    position.y -= TABLE_DROP;
    _table->setPosition(position);
    card->addChild(_table);
    _table->reloadData();
    return true;
}

void PresentPopup::showEmptyText()
{
    const std::string text = LocalizeManager::getInstance()->localize(getLocalizeKeyPrefix() + "EMPTY");
    if (platform::Label* label = zf::core::LabelUtils::createLabel(text, 44.0f, TEXT_COLOR)) {
        label->setPosition(PointUtils::pointToParent(label, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        card->addChild(label);
    }
}

std::ptrdiff_t PresentPopup::numberOfCellsInTableView(platform::TableView*)
{
    return static_cast<std::ptrdiff_t>(_presents.size());
}

platform::Size PresentPopup::tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t)
{
    return platform::Size(table->getViewSize().width, PresentTableViewCell::ROW_HEIGHT);
}

// The row's callback holds the popup as a plain pointer, so it may only be called while the popup
// lives.
platform::TableViewCell* PresentPopup::tableCellAtIndex(platform::TableView* table, std::ptrdiff_t index)
{
    return PresentTableViewCell::create(
        table, index, _presents.at(static_cast<std::size_t>(index)),
        [this](PresentTableViewCell* cell, PresentData* present) { onTouchReceiveButton(cell, present); });
}

void PresentPopup::onTouchReceiveButton(PresentTableViewCell*, PresentData* present)
{
    if (!_receivable || present == nullptr) {
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::SELECT);
    // The present may leave the list during the callback.
    present->retain();
    // The animation comes before the callback because it reads the current balance as its starting
    // number; once the callback had added the coins, they would be counted twice.
    const ItemPack* pack = present->getItemPack();
    switch (pack->getType()) {
    case item::pack::COIN:
        playCoinAnimation(static_cast<const ItemPackCoin*>(pack)->getAmount());
        break;
    case item::pack::PEN:
        if (PenCategoryPopup* penPopup = PenCategoryPopup::create(
                PenCategoryPopup::ActionType::ACQUIRE, static_cast<const ItemPackPen*>(pack)->getCategory(), nullptr)) {
            PopupManager::getInstance()->open(penPopup, nullptr);
        }
        break;
    }
    if (_onReceive) {
        _onReceive(this, present);
    }
    present->release();
    // By the time the delay ends, the touched row's handler has returned, so its cell is not
    // rebuilt while still in use; a list set by the callback shows up in this reload.
    runAction(platform::Sequence::create(platform::DelayTime::create(RELOAD_DELAY), platform::CallFunc::create([this] {
                                             if (_presents.empty()) {
                                                 showEmptyText();
                                             }
                                             if (_table != nullptr) {
                                                 _table->reloadData();
                                             }
                                         })));
}

void PresentPopup::playCoinAnimation(int amount)
{
    // Both layers are made at the first coin present and reused afterwards.
    if (_coinBoxLayer == nullptr) {
        _coinBoxLayer = SlideInCoinBoxLayer::create(SlideInCoinBoxLayer::WINDOW);
        _coinDropLayer = CoinDropLayer::create(CoinDropLayer::WINDOW);
        // It takes both layers or neither: clearing the two pointers lets the next coin present
        // try again, and _receivable is still true, so the popup does not lock.
        if (_coinBoxLayer == nullptr || _coinDropLayer == nullptr) {
            _coinBoxLayer = nullptr;
            _coinDropLayer = nullptr;
            return;
        }
        _coinBoxLayer->setPosition(platform::Vec2::ZERO);
        addChild(_coinBoxLayer);
        _coinDropLayer->setPosition(platform::Vec2::ZERO);
        addChild(_coinDropLayer);
    }
    // Locked before the animation starts, since its end callback is what unlocks; the other order
    // would leave the popup locked if that callback ran at once.
    _receivable = false;
    // Example near the limit: from 2147483600 with 100 coins, the sum 2147483700 is made in long
    // long, the end value becomes 2147483647 and 47 coins are dropped.
    const int from = UserDataManager::getInstance()->getCoin();
    // The balance after the present, held to the int range as the coin count is.
    const int to = static_cast<int>(std::min<long long>(static_cast<long long>(from) + amount, INT_MAX));
    _coinBoxLayer->showCoinGetAnimation(from, to, SlideInCoinBox::LIVELY,
                                        [this](SlideInCoinBoxLayer*) { _receivable = true; });
    _coinDropLayer->dropCoins(to - from);
}

/*
 * Runs the object tray: a horizontal table of icons, the genre tabs above it and the button that
 * reopens it. The table's highlight callback stores the pressed cell's index in the shared
 * selection; the touch listener then refuses locked entries, hands an available one to the event
 * listener once the finger leaves the tray, and clears the selection when the touch ends. A genre
 * change swaps the entry list that the table and the index checks both read. Opening and closing
 * slide the whole node and switch the button's state.
 */
#include "craft/editor/ObjectSelector.h"

#include "app/common/WindowUtil.h"
#include "core/PointUtils.h"
#include "craft/editor/GenreSelector.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "ui/menu/Button.h"

#include <algorithm>
#include <new>

using platform::Vec2;
using zf::core::PointUtils;

namespace {

const platform::Color4B BACKGROUND_COLOR(37, 37, 37, 208);
constexpr float TAB_GAP = 10.0f;
constexpr std::uint8_t LOCKED_OPACITY = 100;
constexpr float SHOW_BUTTON_FADE = 0.2f;

} // namespace

ObjectSelector::EventListener* ObjectSelector::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    return platform::autoreleaseIfInitialized(listener, listener != nullptr);
}

ObjectSelector* ObjectSelector::create(const std::vector<object::Type>& availableObjects)
{
    auto* selector = new (std::nothrow) ObjectSelector();
    return platform::autoreleaseIfInitialized(selector,
                                              selector != nullptr && selector->initWithObjects(availableObjects));
}

ObjectSelector::~ObjectSelector()
{
    // Balances the reference held through setEventListener.
    platform::safeRelease(_eventListener);
}

bool ObjectSelector::initWithObjects(const std::vector<object::Type>& availableObjects)
{
    if (!Node::init()) {
        return false;
    }
    _availableObjects = availableObjects;
    // The entries and the available kinds are in place before the table exists, since it asks this
    // object for its cell count and icons.
    _objectInformations = GenreInformation::getObjectInformations(craft::genre::SHAPES);

    const float width = WindowUtil::getLevelSize().width;
    platform::LayerColor* background = platform::LayerColor::create(BACKGROUND_COLOR, width, CELL_SIZE);
    _tableView = platform::TableView::create(this, platform::Size(width, CELL_SIZE));
    _genreSelector =
        GenreSelector::create([this](FocusableGenre*, craft::genre::Type genre) { onGenreChanged(genre); });
    if (background == nullptr || _tableView == nullptr || _genreSelector == nullptr) {
        return false;
    }
    addChild(background);
    _tableView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    _tableView->setDelegate(this);
    // The table must let touches through, because the listener registered on this node below
    // follows the same finger.
    _tableView->setSwallowTouches(false);
    addChild(_tableView);
    _tableView->reloadData();
    addChild(_genreSelector);

    // The height covers strip, gap and tabs: with tabs 60 high it is 120 + 10 + 60 = 190.
    setContentSize(platform::Size(width, CELL_SIZE + TAB_GAP + _genreSelector->getContentSize().height));
    background->setPosition(
        PointUtils::pointToParent(background, this, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM));
    _tableView->setPosition(background->getPosition());
    _genreSelector->setPosition(
        PointUtils::pointToSibling(_genreSelector, background, PointUtils::HPos::LEFT, PointUtils::VPos::OUTSIDE_TOP));

    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](platform::Touch* touch, platform::Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](platform::Touch* touch, platform::Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](platform::Touch*, platform::Event*) { onTouchEnded(); };
    listener->onTouchCancelled = [this](platform::Touch*, platform::Event*) { onTouchEnded(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    platform::Sprite* face = platform::Sprite::createWithSpriteFrameName("selector_show_button.png");
    _showButton = face != nullptr ? Button::create(face, [this](platform::Ref*) { setEnabled(true); }) : nullptr;
    _showButtonMenu = platform::Menu::create();
    // Later code uses the button without a null check, so creation fails without it.
    if (_showButton == nullptr || _showButtonMenu == nullptr) {
        return false;
    }
    _showButtonMenu->setContentSize(_showButton->getContentSize());
    _showButtonMenu->setIgnoreAnchorPointForPosition(false);
    _showButtonMenu->setAnchorPoint(Vec2::ZERO);
    // The menu sits 10 above the tray's top edge and moves with it, so it stays in view when the
    // tray has slid out below its parent.
    _showButtonMenu->setPosition(Vec2(20.0f, getContentSize().height + 10.0f));
    _showButton->setPosition(
        PointUtils::pointToParent(_showButton, _showButtonMenu, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    _showButtonMenu->addChild(_showButton);
    addChild(_showButtonMenu);

    // The flag starts as true so that this call passes the equality test and starts the button's
    // pulse. There is no parent yet, so nothing slides, and no callback is set yet.
    setEnabled(false);
    return true;
}

void ObjectSelector::setEventListener(EventListener* listener)
{
    platform::assignRetained(_eventListener, listener);
}

Vec2 ObjectSelector::getButtonPosition() const
{
    return _showButton->getPosition();
}

Vec2 ObjectSelector::getTableCellPosition() const
{
    // Two full cells and half of the third: 2 * 120 + 60 = 300 across and 60 up.
    return Vec2(2.0f * CELL_SIZE + CELL_SIZE / 2.0f, CELL_SIZE / 2.0f);
}

bool ObjectSelector::isValidIdx() const
{
    // The upper bound is checked as well because the list can change to a shorter one while an
    // index is still stored.
    return _addInfo.index != -1 && _addInfo.index < static_cast<int>(_objectInformations.size());
}

bool ObjectSelector::isInSelector(const Vec2& point) const
{
    // The box spans the tabs as well as the strip, so a finger dragged up over the tabs still
    // counts as inside.
    return getBoundingBox().containsPoint(point);
}

bool ObjectSelector::isObjectAvailable(object::Type type) const
{
    // NO_KIND is refused even if the list of available kinds contains it.
    return type != NO_KIND &&
        std::find(_availableObjects.begin(), _availableObjects.end(), type) != _availableObjects.end();
}

Vec2 ObjectSelector::toParent(const Vec2& world) const
{
    return getParent() != nullptr ? getParent()->convertToNodeSpace(world) : world;
}

void ObjectSelector::setEnabled(bool enabled)
{
    // Repeating the current state does nothing, so the callbacks run only on a real change.
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    // Ends the endless pulse and any running fade. The scale is reset because the pulse may stop
    // halfway and leave the button distorted.
    _showButton->stopAllActions();
    _showButton->setScale(1.0f);
    // Drops an unfinished slide so that two moves do not pull the tray to different places.
    stopAllActions();
    // The target is worked out from the parent; without one only the state changes and the
    // position stays.
    if (platform::Node* parent = getParent()) {
        const Vec2 target = enabled
            ? PointUtils::pointToParent(this, parent, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM)
            : PointUtils::pointToParent(this, parent, PointUtils::HPos::CENTER, PointUtils::VPos::OUTSIDE_BOTTOM);
        runAction(platform::EaseAction::create(platform::MoveTo::create(SLIDE_SECONDS, target),
                                               platform::EaseCurve::QuadraticIn));
    }
    if (!enabled) {
        // One round takes 2.2 seconds: 0.1 to squash to 0.9 by 1.2, 0.1 to return and 2 of rest.
        _showButton->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::ScaleTo::create(0.1f, 0.9f, 1.2f),
                                       platform::ScaleTo::create(0.1f, 1.0f), platform::DelayTime::create(2.0f))));
    } else if (_eventListener != nullptr && _eventListener->enabledCallback) {
        // This callback hears only of opening; the one below is told of both directions.
        _eventListener->enabledCallback(this, true);
    }
    // Must follow the update of _enabled, which the call tests, and the stopAllActions above,
    // which would cancel the fade.
    switchingShowButtonWithAnimation(!enabled);
    if (_enabledChangedCallback) {
        _enabledChangedCallback(this, enabled);
    }
}

void ObjectSelector::switchingShowButtonWithAnimation(bool show)
{
    // The button is not brought back while the tray is open, whoever asks.
    if (show && _enabled) {
        return;
    }
    // The two branches have different pointer types, so one is cast to the common base to give the
    // conditional a single type.
    _showButton->runAction(show ? static_cast<platform::FiniteTimeAction*>(platform::FadeIn::create(SHOW_BUTTON_FADE))
                                : platform::FadeOut::create(SHOW_BUTTON_FADE));
    _showButton->setVisible(show);
    _showButton->setEnabled(show);
}

std::ptrdiff_t ObjectSelector::numberOfCellsInTableView(platform::TableView*)
{
    return static_cast<std::ptrdiff_t>(_objectInformations.size());
}

platform::Size ObjectSelector::cellSizeForTable(platform::TableView*)
{
    return platform::Size(CELL_SIZE, CELL_SIZE);
}

platform::TableViewCell* ObjectSelector::tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx)
{
    platform::TableViewCell* cell = table->dequeueCell();
    if (cell != nullptr) {
        // A reused cell still carries the icon of its former entry, which would otherwise show
        // beneath the new one.
        cell->removeAllChildren();
    } else {
        cell = platform::TableViewCell::create();
    }
    if (cell != nullptr) {
        makeCell(cell, idx);
    }
    return cell;
}

void ObjectSelector::makeCell(platform::TableViewCell* cell, std::ptrdiff_t index)
{
    // An index outside the current list leaves the cell empty.
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(_objectInformations.size())) {
        return;
    }
    const GenreInformation::ObjectInformation& entry = _objectInformations[static_cast<std::size_t>(index)];
    platform::Node* holder = platform::Node::create();
    platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(entry.frameName);
    if (holder == nullptr) {
        return;
    }
    if (icon != nullptr) {
        holder->addChild(icon);
        // A locked entry keeps its place in the strip: the icon is dimmed and the lock, added
        // after it, is drawn on top.
        if (!isObjectAvailable(entry.type)) {
            icon->setOpacity(LOCKED_OPACITY);
            if (platform::Sprite* lock = platform::Sprite::createWithSpriteFrameName("builder_icon_lock.png")) {
                holder->addChild(lock);
            }
        }
    }
    // Icon and lock stay at the holder's origin, so placing the holder at (60, 60) centres both in
    // the cell.
    holder->setPosition(CELL_SIZE / 2.0f, CELL_SIZE / 2.0f);
    cell->addChild(holder);
}

void ObjectSelector::tableCellHighlight(platform::TableView*, platform::TableViewCell* cell)
{
    // While a valid entry is held, highlighting another cell does not replace it; the first one
    // stays until it is cleared.
    if (!isValidIdx()) {
        _addInfo.index = static_cast<int>(cell->getIdx());
    }
}

void ObjectSelector::tableCellTouched(platform::TableView*, platform::TableViewCell* cell)
{
    const auto index = cell->getIdx();
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(_objectInformations.size())) {
        return;
    }
    // Availability is not tested here, so a tap on a locked entry is reported with its kind too.
    if (_eventListener != nullptr && _eventListener->touchObjectCallback) {
        _eventListener->touchObjectCallback(this, _objectInformations[static_cast<std::size_t>(index)].type);
    }
}

void ObjectSelector::onGenreChanged(craft::genre::Type genre)
{
    // Genre and list change together, since an index only has meaning within its genre.
    _addInfo.genre = genre;
    _objectInformations = GenreInformation::getObjectInformations(genre);
    _tableView->reloadData();
}

bool ObjectSelector::onTouchBegan(platform::Touch*)
{
    if (_showButton->getOpacity() == 0 && !_enabled) {
        return false;
    }
    // A locked entry is dropped before the drag starts; by returning false the listener gets no
    // moves for this touch.
    if (isValidIdx() && !isObjectAvailable(_objectInformations[static_cast<std::size_t>(_addInfo.index)].type)) {
        _addInfo.index = -1;
        return false;
    }
    // Accepted without a selection too, because such moves still have to keep the table within its
    // edges.
    return true;
}

void ObjectSelector::onTouchMoved(platform::Touch* touch)
{
    if (!_enabled) {
        return;
    }
    // Stored before the tests below, so the copy handed over carries the place where the finger
    // left the tray.
    _addInfo.position = touch->getLocation();
    if (_addInfo.index == -1) {
        scrollToEdgeIfNeeded();
        return;
    }
    // The touch is converted first because the bounding box is in the parent's space. As long as
    // the finger is over the tray the entry is kept but not handed over.
    if (isInSelector(toParent(touch->getLocation())) || !isValidIdx()) {
        return;
    }
    if (_eventListener != nullptr) {
        // The callbacks may close the palette; the selection is read before them.
        const AddObjectInfomation info = _addInfo;
        if (_eventListener->transferTouchCallback) {
            _eventListener->transferTouchCallback(this, touch);
        }
        if (_eventListener->addObjectCallback) {
            _eventListener->addObjectCallback(this, info);
        }
    }
    const bool walls = _addInfo.genre == craft::genre::WALLS;
    // Clearing the index makes the hand-over happen once per drag: later moves of the same finger
    // take the scroll branch above, which uses the offset saved here.
    _addInfo.index = -1;
    _savedOffsetX = _tableView->getContentOffset().x;
    // If a callback closed the tray, setEnabled has just shown the button. It is hidden again for
    // a single object but left as it is for walls.
    if (!walls) {
        switchingShowButtonWithAnimation(false);
    }
}

void ObjectSelector::onTouchEnded()
{
    // Serves ended and cancelled touches alike, so no selection carries over to the next one.
    _addInfo.index = -1;
}

void ObjectSelector::scrollToEdgeIfNeeded()
{
    const Vec2 offset = _tableView->getContentOffset();
    // Offsets run from 0 at the left edge down to the negative limit, so a positive one means the
    // strip was pulled past its start.
    if (offset.x > 0.0f) {
        _savedOffsetX = 0.0f;
    }
    const float contentWidth = _tableView->getContentSize().width;
    // With a tray 750 wide and ten cells the content is 1200 and the limit 450, so an offset of
    // -500 is brought back to -450. Content narrower than the tray has a limit of 0.
    const float limit = getContentSize().width < contentWidth ? contentWidth - getContentSize().width : 0.0f;
    if (-offset.x > limit) {
        _savedOffsetX = -limit;
    }
    // Between the edges the saved offset is applied unchanged; the vertical offset is kept.
    _tableView->setContentOffset(Vec2(_savedOffsetX, offset.y), false);
}

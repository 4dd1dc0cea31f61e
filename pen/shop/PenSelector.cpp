/*
 * Fills the pen shop's table with category thumbnails and shows under the front one the button
 * that fits its state: use, buy or hint. Scrolling and touches on cells are passed to a
 * PenCarousel, which calls back to refresh the buttons and hide the colour board. Ownership and
 * coins live in UserDataManager, so after a purchase or a reward the cells are reloaded and the
 * buttons rebuilt from there. A colour picked on the board lives only in the front thumbnail's tag
 * until the use button turns it into the player's pen.
 */
#include "pen/shop/PenSelector.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "pen/PenFactory.h"
#include "pen/UnlockPenCategoryUtil.h"
#include "pen/hint/PenHintPopup.h"
#include "pen/shop/ColorBoard.h"
#include "pen/shop/PenCoinShortagePopup.h"
#include "pen/shop/PenSelectPopup.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "player/coin/CoinDropLayer.h"
#include "player/coin/SlideInCoinBox.h"
#include "player/coin/SlideInCoinBoxLayer.h"
#include "player/data/UserDataManager.h"
#include "service/ads/AdManager.h"
#include "ui/effect/GrayScaleShader.h"
#include "ui/menu/Button.h"
#include "ui/menu/CoinButton.h"
#include "ui/menu/RoundButton.h"

#include <algorithm>
#include <new>

namespace {

constexpr int VIDEO_BUTTON_TAG = PenCoinShortagePopup::VIDEO_BUTTON_TAG;
constexpr float BUTTON_FONT_SIZE = 30.0f;
const platform::Color3B WHITE(255, 255, 255);

void hideItem(platform::MenuItem* item)
{
    if (item != nullptr) {
        item->setVisible(false);
        item->setEnabled(false);
    }
}

} // namespace

// The lambda reads the categories when it is called, so it may be set up before initWithPopup
// fills them; an empty end cell gives 0. thumbnailName must stay declared before _carousel in the
// class, or it would be passed on before it is constructed. _self is the only lasting owner of its
// pointer, so the weak copies expire when the selector is destroyed.
PenSelector::PenSelector()
    : _carousel(
          [this](int index) {
              const Category* category = categoryAt(index);
              return category == nullptr ? 0 : category->getIndex();
          },
          thumbnailName),
      _self(std::make_shared<PenSelector*>(this))
{
}

PenSelector::~PenSelector()
{
    // This runs before the base class is torn down, so a table that something else still holds
    // cannot call a destroyed source or delegate. The table is null when creation failed before
    // initCarousel.
    if (tableView != nullptr) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

PenSelector* PenSelector::create(PenSelectPopup* popup)
{
    auto* selector = new (std::nothrow) PenSelector();
    return platform::autoreleaseIfInitialized(selector, selector != nullptr && selector->initWithPopup(popup));
}

bool PenSelector::initWithPopup(PenSelectPopup* selectPopup)
{
    if (!Node::init()) {
        return false;
    }
    popup = selectPopup;
    menu = PenCarousel::frameSelector(this);
    if (menu == nullptr) {
        return false;
    }

    // The list has to be filled before initCarousel, since the table takes its cell count and
    // contents from it. With an empty list the focused category stays 0 and updateMenu shows no
    // button.
    categories = PenFactory::getShowCaseCategories();
    if (!categories.empty()) {
        focusedCategory = categories.front().getIndex();
    }

    LocalizeManager* texts = LocalizeManager::getInstance();
    useButton = RoundButton::create(
        texts->localize("PEN_SELECT_POPUP_USE_BUTTON"), BUTTON_FONT_SIZE, WHITE, RoundButton::DEFAULT_SIZE,
        [this](platform::Ref* sender) { onTouchUseButton(sender); }, frameColor, RoundFrame::FRAMELESS);
    platform::Sprite* palette = platform::Sprite::createWithSpriteFrameName(PALETTE_FRAME);
    paletteButton = palette == nullptr
        ? nullptr
        : Button::create(palette, [this](platform::Ref* sender) { onTouchShowColorBoard(sender); });
    hintButton = RoundButton::create(
        texts->localize("PEN_SELECT_POPUP_HINT_BUTTON"), BUTTON_FONT_SIZE, WHITE, RoundButton::DEFAULT_SIZE,
        [this](platform::Ref* sender) { onTouchHintButton(sender); }, frameColor, RoundFrame::FRAMELESS);
    // These three must exist, because updateMenu uses them without a check. The coin button is
    // different: updateMenu makes it on demand and it may be null.
    if (useButton == nullptr || paletteButton == nullptr || hintButton == nullptr) {
        return false;
    }
    useButton->setOpacity(0);
    useButton->setEnabled(false);
    menu->addChild(useButton);
    paletteButton->setVisible(false);
    paletteButton->setEnabled(false);
    menu->addChild(paletteButton);
    hintButton->setOpacity(0);
    hintButton->setEnabled(false);
    hintButton->setVisible(false);
    menu->addChild(hintButton);

    if (!initCarousel()) {
        return false;
    }
    updateMenu();
    return true;
}

bool PenSelector::initCarousel()
{
    PenCarousel::Parts parts;
    const bool built = PenCarousel::build(
        this, this, this, [this](platform::Ref* swatch) { onTouchColorSelectButton(swatch); }, parts);
    // The parts are stored before the result is returned, so after a failed build the destructor
    // still detaches a table that was handed over.
    tableView = parts.table;
    boardBackground = parts.boardBackground;
    colorBoard = parts.colorBoard;
    return built;
}

void PenSelector::loadThumbnailSheet(int category)
{
    // The insertion succeeds only for a category not yet in the set, so each sheet is added once
    // however often its cell is remade, and onExit removes it once.
    if (_loadedSheets.insert(category).second) {
        SpriteFrameManager::getInstance()->addThumbSpriteFrames(category);
    }
}

void PenSelector::onExit()
{
    for (int category : _loadedSheets) {
        SpriteFrameManager::getInstance()->removeThumbSpriteFrames(category);
    }
    // Emptying the set lets makeCell load a sheet again if the selector is used after an exit.
    _loadedSheets.clear();
    Node::onExit();
}

bool PenSelector::hasImage(int index) const
{
    // With two empty cells at each end and five categories, cells 2 to 6 hold an image, while 1
    // and 7 do not.
    return index >= PenCarousel::EMPTY_CELLS_AT_EACH_END &&
        index - PenCarousel::EMPTY_CELLS_AT_EACH_END < static_cast<int>(categories.size());
}

const Category* PenSelector::categoryAt(int index) const
{
    // The pointer leads into the categories vector, so it is good only while that vector is left
    // unchanged.
    return hasImage(index) ? &categories[static_cast<std::size_t>(index - PenCarousel::EMPTY_CELLS_AT_EACH_END)]
                           : nullptr;
}

platform::Node* PenSelector::thumbnailOf(int index) const
{
    return _carousel.thumbnailOf(tableView, index);
}

std::ptrdiff_t PenSelector::numberOfCellsInTableView(platform::TableView*)
{
    // Five categories with two empty cells at each end make 5 + 2 * 2 = 9 cells.
    return static_cast<std::ptrdiff_t>(categories.size()) + 2 * PenCarousel::EMPTY_CELLS_AT_EACH_END;
}

platform::Size PenSelector::tableCellSizeForIndex(platform::TableView*, std::ptrdiff_t)
{
    return cellSize;
}

platform::TableViewCell* PenSelector::tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx)
{
    platform::TableViewCell* cell = PenCarousel::emptyCell(table);
    makeCell(cell, static_cast<int>(idx));
    return cell;
}

// Gives a cell one of three looks: full colour for an owned category, grey for one that is
// available, and grey with a lock for the rest. Empty end cells are left as they are.
void PenSelector::makeCell(platform::TableViewCell* cell, int index)
{
    const Category* category = categoryAt(index);
    if (category == nullptr) {
        return;
    }
    loadThumbnailSheet(category->getIndex());
    const int penIndex = UserDataManager::getInstance()->getPenIndex();
    // Only the category of the pen in use starts on that pen's colour; the others start on their
    // first one, position 0.
    const int color = PenFactory::create(penIndex).getCategory() == category->getIndex()
        ? PenCarousel::colorPosition(category->getIndex(), penIndex)
        : 0;
    platform::Node* thumbnail = PenCarousel::addThumbnail(cell, thumbnailName, category->getIndex(), color);
    if (thumbnail == nullptr) {
        return;
    }
    UserDataManager* user = UserDataManager::getInstance();
    if (user->isCategoryOwned(category->getIndex())) {
        return;
    }
    // Without the shader the thumbnail keeps its colours, but the opacity of 100 out of 255 still
    // sets it apart from an owned one.
    if (platform::GLProgram* gray = GrayScaleShader::getShaderProgram()) {
        static_cast<platform::Sprite*>(thumbnail)->setGLProgram(gray);
    }
    thumbnail->setOpacity(GREY_OPACITY);
    if (user->isAvailable(category->getIndex())) {
        return;
    }
    if (platform::Sprite* lock = platform::Sprite::createWithSpriteFrameName(LOCK_FRAME)) {
        lock->setScale(LOCK_SCALE);
        lock->setPosition(
            platform::Vec2(thumbnail->getContentSize().width / 2.0f, thumbnail->getContentSize().height / 2.0f));
        lock->setName(lockName);
        lock->setTag(color);
        thumbnail->addChild(lock);
    }
}

// Jumps to the category without animation, then sets the front thumbnail and the state to match.
// The third listed category has position 2 and, with two empty cells before it, is cell 4. An
// unlisted category changes nothing.
bool PenSelector::focusOn(int category, int penIndex)
{
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [category](const Category& listed) { return listed.getIndex() == category; });
    if (found == categories.end()) {
        return false;
    }
    const int position = static_cast<int>(found - categories.begin());
    tableView->setContentOffset(platform::Vec2(PenCarousel::offsetForPosition(position), 0.0f), false);
    const int front = position + PenCarousel::EMPTY_CELLS_AT_EACH_END;
    // The cell may have no thumbnail at this moment; the focus is still moved, only the picture is
    // not touched.
    if (auto* thumbnail = static_cast<platform::Sprite*>(thumbnailOf(front))) {
        const int color = PenCarousel::colorPosition(category, penIndex);
        thumbnail->setScale(PenCarousel::FRONT_SCALE);
        thumbnail->setTag(color);
        thumbnail->setSpriteFrame(PenFactory::getThumbnailName(category, color));
    }
    // Set after the jump, so that these values stand whatever a scroll callback during it may have
    // left, and before updateMenu, which chooses the buttons by focusedCategory.
    frontCellIndex = front;
    focusedCategory = category;
    updateMenu();
    return true;
}

void PenSelector::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    const int penIndex = UserDataManager::getInstance()->getPenIndex();
    int category = PenFactory::create(penIndex).getCategory();
    // The tutorial flag can be read here but not during creation, because setTutorial can only be
    // called on a popup that create has already returned. Locking the table keeps the player from
    // scrolling away from the tutorial's category.
    if (popup != nullptr && popup->isTutorial()) {
        category = TUTORIAL_CATEGORY;
        tableView->setTouchEnabled(false);
    }
    // When the category is not in the showcase, focusOn returns false and the carousel stays where
    // it was.
    focusOn(category, penIndex);
    resetFrontCell();
}

void PenSelector::scrollViewDidScroll(platform::ScrollView*)
{
    _carousel.follow(
        tableView, frontCellIndex, focusedCategory, [this] { hideColorBoard(); }, [this] { updateMenu(); });
}

void PenSelector::scrollViewDidZoom(platform::ScrollView*) {}

void PenSelector::tableCellTouched(platform::TableView* table, platform::TableViewCell* cell)
{
    _carousel.centreTouchedCell(table, cell);
}

void PenSelector::resetCell(int index)
{
    _carousel.resetCell(tableView, index);
}

void PenSelector::resetFrontCell()
{
    _carousel.resetFrontCell(tableView, frontCellIndex);
}

void PenSelector::scaleCellImage(int index)
{
    _carousel.scaleCellImage(tableView, index);
}

void PenSelector::reloadAndresetView()
{
    _carousel.reloadInPlace(tableView, frontCellIndex, focusedCategory);
}

// Hides every button first, then shows those for the focused category, so it can be called again
// after any change of state. An owned category gets the use button, plus the palette if it has
// more than one pen; an available one gets the coin button, and one that is neither gets the hint
// button.
void PenSelector::updateMenu()
{
    // The old coin button is only hidden here. After a purchase this method runs inside that
    // button's own press, and the owned branch does not remove it, so it is not freed while its
    // handler is still running.
    if (coinButton != nullptr) {
        coinButton->setOpacity(0);
        hideItem(coinButton);
    }
    useButton->setOpacity(0);
    useButton->setEnabled(false);
    hideItem(paletteButton);
    hideItem(hintButton);
    if (categories.empty()) {
        return;
    }
    UserDataManager* user = UserDataManager::getInstance();
    if (user->isCategoryOwned(focusedCategory)) {
        useButton->setOpacity(255);
        useButton->setEnabled(true);
        useButton->setPosition(platform::Vec2(WIDTH / 2.0f, useButton->getContentSize().height));
        if (PenFactory::getPendata(focusedCategory).size() > 1) {
            PenCarousel::placeLeftOf(paletteButton, useButton);
            paletteButton->setVisible(true);
            paletteButton->setEnabled(true);
        }
    } else if (user->isAvailable(focusedCategory)) {
        const int price = PenFactory::getCategoryData(focusedCategory).getCoin();
        // A negative price means the category cannot be bought with coins, and no button is shown
        // for it; onTouchCoinBuyButton refuses such a price as well.
        if (price >= 0) {
            // The price is given to the button when it is made, so a new one replaces the old for
            // each category. The pointer is cleared because the creation below may fail.
            if (coinButton != nullptr) {
                coinButton->removeFromParent();
                coinButton = nullptr;
            }
            coinButton = CoinButton::create(price, RoundButton::DEFAULT_SIZE,
                                            [this](platform::Ref* sender) { onTouchCoinBuyButton(sender); });
            if (coinButton != nullptr) {
                // Holding exactly the price is enough: 30 coins cover a price of 30, 29 do not.
                coinButton->setAvailable(user->getCoin() >= price);
                menu->addChild(coinButton);
                coinButton->setPosition(platform::Vec2(WIDTH / 2.0f, coinButton->getContentSize().height));
            }
        }
    } else {
        hintButton->setPosition(platform::Vec2(WIDTH / 2.0f, hintButton->getContentSize().height));
        hintButton->setVisible(true);
        hintButton->setEnabled(true);
        hintButton->setOpacity(255);
    }
}

// Reads the colour from the front thumbnail's tag, which focusOn and onTouchColorSelectButton keep
// up to date. Without a thumbnail, or in a category with a single pen, it takes position 0.
Pen PenSelector::frontPen() const
{
    const platform::Node* thumbnail = thumbnailOf(frontCellIndex);
    const int color = thumbnail == nullptr ? 0 : thumbnail->getTag();
    return PenFactory::getPendata(focusedCategory).size() > 1 ? PenFactory::create(focusedCategory, color)
                                                              : PenFactory::create(focusedCategory, 0);
}

void PenSelector::onTouchUseButton(platform::Ref*)
{
    if (popup != nullptr && popup->isTutorial()) {
        popup->removeTutorialMask();
    }
    UserDataManager* user = UserDataManager::getInstance();
    if (!user->isCategoryOwned(focusedCategory)) {
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::SELECT);
    // The pen is worked out before the popup closes, while the table and its front thumbnail are
    // still in place.
    const Pen pen = frontPen();
    if (UserDefaultUtil::isOnTrialPen()) {
        UserDefaultUtil::resetCountForPenTrial();
    }
    user->setPen(pen.getIndex());
    // Closing may free the popup and this selector with it.
    retain();
    PopupManager::getInstance()->close(popup);
    user->saveUserData();
    release();
}

void PenSelector::onTouchCoinBuyButton(platform::Ref*)
{
    const Category category = PenFactory::getCategoryData(focusedCategory);
    UserDataManager* user = UserDataManager::getInstance();
    // The state is checked again at the press and not inferred from the button being shown, so no
    // coins are spent on a category that cannot be bought.
    if (popup == nullptr || !user->isAvailable(category.getIndex()) || category.getCoin() < 0) {
        return;
    }
    const int before = user->getCoin();
    // useCoin both tests and spends. With 50 coins and a price of 30, the counter is told to go
    // from 50 to 20.
    if (user->useCoin(category.getCoin())) {
        const int after = user->getCoin();
        // Ownership is recorded before the reload, because makeCell and updateMenu ask
        // UserDataManager for it; in the other order the thumbnail would stay grey.
        user->ownCategory(category.getIndex());
        user->saveUserData();
        reloadAndresetView();
        SoundManager::getInstance()->playSE(Sound::SE::GET_COIN);
        popup->updateCoinNum(before, after);
        UnlockPenCategoryUtil::executeCustomEvent(pen::OWN_TRIO);
        updateMenu();
        return;
    }
    // The player cannot finish the guided purchase without the coins. Ending the tutorial gives
    // back the close button and the scrolling that onEnterTransitionDidFinish had locked, so the
    // shop can be left after the shortage popup.
    if (popup->isTutorial()) {
        popup->endTutorial();
        tableView->setTouchEnabled(true);
    }
    PopupManager::getInstance()->open(
        PenCoinShortagePopup::create([this](platform::Ref* sender) { onVideoOffer(sender); }), nullptr);
}

void PenSelector::onVideoOffer(platform::Ref* sender)
{
    // Each button of the shortage popup reports here, so the tag tells the video button from the
    // others. The cast also turns away a null sender or one that is not a menu item.
    auto* item = dynamic_cast<platform::MenuItem*>(sender);
    if (item == nullptr || item->getTag() != VIDEO_BUTTON_TAG) {
        return;
    }
    std::weak_ptr<PenSelector*> selector = _self;
    AdManager::getInstance()->showVideo([selector](bool watched) { onVideoReward(selector, watched); });
}

// Pays the reward first and shows it second: the coins are added and saved even if the shop has
// gone, and only the display depends on it. It is static so that it can run without a selector.
void PenSelector::onVideoReward(const std::weak_ptr<PenSelector*>& selector, bool watched)
{
    if (!watched) {
        PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::VIDEO_AD, nullptr), nullptr);
        return;
    }
    UserDataManager* user = UserDataManager::getInstance();
    const int before = user->getCoin();
    user->addCoin(VIDEO_REWARD_COINS);
    user->saveUserData();
    const int after = user->getCoin();
    const std::shared_ptr<PenSelector*> alive = selector.lock();
    // A selector that still exists but is no longer on the running scene is treated as gone.
    PenSelector* shop = alive != nullptr && (*alive)->isRunning() ? *alive : nullptr;
    if (shop != nullptr) {
        // Held until the end of the method, because the event below runs code that could let go of
        // the shop while it is still needed here.
        shop->retain();
        shop->popup->updateCoinNum(before, after);
    }
    UnlockPenCategoryUtil::executeCustomEvent(pen::WATCH_VIDEO_10);
    if (shop != nullptr) {
        // The reload follows the event so that cells and buttons include whatever categories the
        // event has made available.
        shop->reloadAndresetView();
        shop->updateMenu();
        shop->showCoinReward(before, after);
        shop->release();
    }
}

void PenSelector::showCoinReward(int before, int after)
{
    // The popup's position is taken to world space through its parent and then into this node's
    // space, so the layers added here start at the popup's position. A popup without a parent has
    // its position used as a world one.
    const platform::Vec2 origin = convertToNodeSpace(
        popup->getParent() == nullptr ? popup->getPosition()
                                      : popup->getParent()->convertToWorldSpace(popup->getPosition()));
    // Both layers are made at the first reward and reused for later ones. If one cannot be made,
    // its animation is left out and the other still plays.
    if (coinGetLayer == nullptr) {
        coinGetLayer = SlideInCoinBoxLayer::create(SlideInCoinBoxLayer::WINDOW);
        if (coinGetLayer != nullptr) {
            coinGetLayer->setPosition(origin);
            addChild(coinGetLayer);
        }
    }
    if (coinDropLayer == nullptr) {
        coinDropLayer = CoinDropLayer::create(CoinDropLayer::WINDOW);
        if (coinDropLayer != nullptr) {
            coinDropLayer->setPosition(origin);
            addChild(coinDropLayer);
        }
    }
    if (coinGetLayer != nullptr) {
        coinGetLayer->showCoinGetAnimation(before, after, SlideInCoinBox::LIVELY, nullptr);
    }
    if (coinDropLayer != nullptr) {
        coinDropLayer->dropCoins(VIDEO_REWARD_COINS);
    }
}

void PenSelector::onTouchHintButton(platform::Ref*)
{
    PopupManager::getInstance()->open(PenHintPopup::create(focusedCategory, nullptr), nullptr);
}

void PenSelector::onTouchShowColorBoard(platform::Ref*)
{
    // The palette button is a toggle: a press while the board is open closes it.
    if (colorBoard->getShown()) {
        hideColorBoard();
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::SELECT);
    showColorBoard(PenFactory::getPendata(focusedCategory));
}

void PenSelector::showColorBoard(const std::vector<Pen>& pens)
{
    if (pens.empty()) {
        return;
    }
    // The backdrop is switched by opacity alone, 204 of 255 or 80 percent here and 0 in
    // hideColorBoard, so the two methods have to stay in step.
    boardBackground->setOpacity(BOARD_OPACITY);
    colorBoard->show(pens);
}

void PenSelector::hideColorBoard()
{
    // The board is null until initCarousel has stored it, so a call that comes earlier does
    // nothing.
    if (colorBoard != nullptr) {
        boardBackground->setOpacity(0);
        colorBoard->hide();
    }
}

// A swatch's tag is the position of its colour in the category. It is copied to the front
// thumbnail, where frontPen finds it; the player's saved pen does not change until the use button
// is pressed.
void PenSelector::onTouchColorSelectButton(platform::Ref* swatch)
{
    auto* item = dynamic_cast<platform::Node*>(swatch);
    if (item == nullptr) {
        return;
    }
    if (auto* thumbnail = static_cast<platform::Sprite*>(thumbnailOf(frontCellIndex))) {
        thumbnail->setTag(item->getTag());
        thumbnail->setSpriteFrame(PenFactory::getThumbnailName(focusedCategory, item->getTag()));
    }
    hideColorBoard();
    useButton->setOpacity(255);
}

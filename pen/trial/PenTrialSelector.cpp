/*
 * Shows up to three categories as dimmed thumbnails and reports the one in front, in the colour
 * picked for it, as the pen to try. Creation picks the categories, makes the buttons and has
 * PenCarousel build the table and the colour board; the end of the entering transition sets the
 * first focus. Scrolling and touches on cells go to the shared carousel helper, which works on
 * this object's table, front cell and focused category. The picked colour is kept as the tag of
 * the front thumbnail, where the try button reads it.
 */
#include "pen/trial/PenTrialSelector.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "app/popup/PopupManager.h"
#include "core/RandEngine.h"
#include "pen/PenFactory.h"
#include "pen/shop/ColorBoard.h"
#include "pen/trial/PenTrialPopup.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/FadeTo.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "player/data/UserDataManager.h"
#include "ui/effect/GrayScaleShader.h"
#include "ui/menu/Button.h"
#include "ui/menu/RoundButton.h"

#include <new>

namespace {

const platform::Size TRY_BUTTON_SIZE(400, 70);
const platform::Color3B FRAME_COLOR(55, 163, 233);
constexpr float FONT_SIZE = 30.0f;
// With three categories the middle one is focused.
constexpr std::size_t MIDDLE_FOCUS_FROM = 3;

} // namespace

// Gives the carousel helper a way from a table index to a category index, with 0 for the empty
// cells at the ends. The function reads showCategories when it is called, so it can be handed over
// before the list is filled.
PenTrialSelector::PenTrialSelector()
    : _carousel(
          [this](int index) {
              return hasImage(index)
                  ? showCategories[static_cast<std::size_t>(index - PenCarousel::EMPTY_CELLS_AT_EACH_END)].getIndex()
                  : 0;
          },
          thumbnailName)
{
}

// The table has this object as data source and delegate. Both are cleared so that it cannot call
// back into a destroyed selector if something else still holds it. The table is null when creation
// stopped before the carousel was built.
PenTrialSelector::~PenTrialSelector()
{
    if (tableView != nullptr) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

PenTrialSelector* PenTrialSelector::create(PenTrialPopup* popup, const std::vector<Category>& categories)
{
    if (categories.empty()) {
        return nullptr;
    }
    auto* selector = new (std::nothrow) PenTrialSelector();
    return platform::autoreleaseIfInitialized(selector,
                                              selector != nullptr && selector->initWithCategories(popup, categories));
}

void PenTrialSelector::selectShowCategories(const std::vector<Category>& categories)
{
    std::vector<Category> copy = categories;
    if (copy.size() <= static_cast<std::size_t>(MAX_SHOWN)) {
        showCategories = copy;
        return;
    }
    // Shuffles the copy, so the caller's list keeps its order. Of five categories, the first three
    // after the shuffle are shown; a list of three or fewer skips this and keeps the order given.
    zf::core::RandEngine::SharedEngine.shuffle(copy.begin(), copy.end());
    showCategories.insert(showCategories.end(), copy.begin(), copy.begin() + MAX_SHOWN);
}

bool PenTrialSelector::initWithCategories(PenTrialPopup* trialPopup, const std::vector<Category>& categories)
{
    if (!Node::init()) {
        return false;
    }
    popup = trialPopup;
    menu = PenCarousel::frameSelector(this);
    if (menu == nullptr) {
        return false;
    }
    selectShowCategories(categories);
    // Needs at least one category, which create() has checked.
    focusedCategory = showCategories.front().getIndex();

    tryButton = RoundButton::create(
        LocalizeManager::getInstance()->localize("PEN_TRIAL_POPUP_TRY_BUTTON"), FONT_SIZE,
        platform::Color3B(255, 255, 255), TRY_BUTTON_SIZE, [this](platform::Ref* sender) { onTouchTryButton(sender); },
        FRAME_COLOR, RoundFrame::FRAMELESS);
    platform::Sprite* palette = platform::Sprite::createWithSpriteFrameName("palette.png");
    paletteButton = palette == nullptr
        ? nullptr
        : Button::create(palette, [this](platform::Ref* sender) { onTouchShowColorBoard(sender); });
    if (tryButton == nullptr || paletteButton == nullptr) {
        return false;
    }
    for (platform::MenuItem* item :
         {static_cast<platform::MenuItem*>(tryButton), static_cast<platform::MenuItem*>(paletteButton)}) {
        // Transparent and disabled until updateMenu() has them shown for the focused category.
        item->setOpacity(0);
        item->setEnabled(false);
        menu->addChild(item);
    }

    PenCarousel::Parts parts;
    const bool built = PenCarousel::build(
        this, this, this, [this](platform::Ref* swatch) { onTouchColorSelectButton(swatch); }, parts);
    // The parts are taken over before the result is looked at, so that after a failed build the
    // destructor can still detach a table that was made.
    tableView = parts.table;
    boardBackground = parts.boardBackground;
    colorBoard = parts.colorBoard;
    if (!built) {
        return false;
    }
    updateMenu();
    return true;
}

// True when the table index stands for a category and not for an empty cell at either end. The
// first category sits at EMPTY_CELLS_AT_EACH_END and, with three shown, the last sits two further
// on.
bool PenTrialSelector::hasImage(int index) const
{
    return index >= PenCarousel::EMPTY_CELLS_AT_EACH_END &&
        index - PenCarousel::EMPTY_CELLS_AT_EACH_END < static_cast<int>(showCategories.size());
}

std::ptrdiff_t PenTrialSelector::numberOfCellsInTableView(platform::TableView*)
{
    return static_cast<std::ptrdiff_t>(showCategories.size()) + 2 * PenCarousel::EMPTY_CELLS_AT_EACH_END;
}

platform::Size PenTrialSelector::tableCellSizeForIndex(platform::TableView*, std::ptrdiff_t)
{
    return cellSize;
}

platform::TableViewCell* PenTrialSelector::tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx)
{
    // The cell is asked for empty and then filled; for the cells at the ends makeCell() adds
    // nothing.
    platform::TableViewCell* cell = PenCarousel::emptyCell(table);
    makeCell(cell, static_cast<int>(idx));
    return cell;
}

void PenTrialSelector::makeCell(platform::TableViewCell* cell, int index)
{
    if (!hasImage(index)) {
        return;
    }
    const Category& category = showCategories[static_cast<std::size_t>(index - PenCarousel::EMPTY_CELLS_AT_EACH_END)];
    platform::Node* thumbnail = PenCarousel::addThumbnail(cell, thumbnailName, category.getIndex(), 0);
    if (thumbnail == nullptr) {
        return;
    }
    // Without the shader the thumbnail keeps its colours but is still dimmed by the opacity below.
    if (platform::GLProgram* gray = GrayScaleShader::getShaderProgram()) {
        static_cast<platform::Sprite*>(thumbnail)->setGLProgram(gray);
    }
    thumbnail->setOpacity(GREY_OPACITY);
}

void PenTrialSelector::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    // Three categories start on position 1, the middle one; one or two start on position 0.
    const int position = showCategories.size() >= MIDDLE_FOCUS_FROM ? 1 : 0;
    focusedCategory = showCategories[static_cast<std::size_t>(position)].getIndex();
    tableView->setContentOffset(platform::Vec2(PenCarousel::offsetForPosition(position), 0.0f), false);
    // From a position among the categories to an index in the table, which also counts the empty
    // cells in front.
    const int front = position + PenCarousel::EMPTY_CELLS_AT_EACH_END;
    if (auto* thumbnail = static_cast<platform::Sprite*>(thumbnailOf(front))) {
        const int color = PenCarousel::colorPosition(focusedCategory, UserDataManager::getInstance()->getPenIndex());
        thumbnail->setScale(PenCarousel::FRONT_SCALE);
        // The tag holds the position of the colour within the category. It has to match the frame
        // set below, since the try button makes the pen from the tag and not from the picture.
        thumbnail->setTag(color);
        thumbnail->setSpriteFrame(PenFactory::getThumbnailName(focusedCategory, color));
    }
    // Set before the two calls below, because resetFrontCell() works on this index.
    frontCellIndex = front;
    updateMenu();
    resetFrontCell();
}

void PenTrialSelector::scrollViewDidScroll(platform::ScrollView*)
{
    // The helper is given this object's own steps for hiding the board and updating the buttons.
    _carousel.follow(
        tableView, frontCellIndex, focusedCategory, [this] { hideColorBoard(); }, [this] { updateMenu(); });
}

void PenTrialSelector::scrollViewDidZoom(platform::ScrollView*) {}

void PenTrialSelector::tableCellTouched(platform::TableView* table, platform::TableViewCell* cell)
{
    _carousel.centreTouchedCell(table, cell);
}

void PenTrialSelector::resetCell(int index)
{
    _carousel.resetCell(tableView, index);
}

void PenTrialSelector::resetFrontCell()
{
    _carousel.resetFrontCell(tableView, frontCellIndex);
}

void PenTrialSelector::scaleCellImage(int index)
{
    _carousel.scaleCellImage(tableView, index);
}

void PenTrialSelector::reloadAndresetView()
{
    _carousel.reloadInPlace(tableView, frontCellIndex, focusedCategory);
}

void PenTrialSelector::updateMenu()
{
    PenCarousel::showButtons(tryButton, paletteButton, focusedCategory);
}

void PenTrialSelector::hideColorBoard()
{
    // A fade still running would go on changing the opacity, so it is stopped first; a fade of
    // zero length then hides the background at once.
    boardBackground->stopAllActions();
    boardBackground->runAction(platform::FadeOut::create(0.0f));
    colorBoard->hide();
}

void PenTrialSelector::onTouchShowColorBoard(platform::Ref*)
{
    SoundManager::getInstance()->playSE(Sound::SE::SELECT);
    // Stops an earlier fade, so that only the new one drives the opacity.
    boardBackground->stopAllActions();
    boardBackground->runAction(platform::FadeTo::create(BOARD_FADE, BOARD_OPACITY));
    colorBoard->show(PenFactory::getPendata(focusedCategory));
}

void PenTrialSelector::onTouchColorSelectButton(platform::Ref* swatch)
{
    // The swatch's tag is the colour position. A sender that is not a node has no tag and is
    // ignored.
    auto* item = dynamic_cast<platform::Node*>(swatch);
    if (item == nullptr) {
        return;
    }
    if (auto* thumbnail = static_cast<platform::Sprite*>(thumbnailOf(frontCellIndex))) {
        // Tag and picture change together, so that the pen tried is the one seen.
        thumbnail->setTag(item->getTag());
        thumbnail->setSpriteFrame(PenFactory::getThumbnailName(focusedCategory, item->getTag()));
    }
    hideColorBoard();
    tryButton->setOpacity(255);
}

void PenTrialSelector::onTouchTryButton(platform::Ref*)
{
    SoundManager::getInstance()->playSE(Sound::SE::SELECT);
    const platform::Node* thumbnail = thumbnailOf(frontCellIndex);
    // A category with a single pen takes colour 0 whatever the tag says, and so does a front cell
    // without a thumbnail. The tag is read before the popup is closed, while the carousel is still
    // there.
    const int color =
        PenFactory::getPendata(focusedCategory).size() > 1 && thumbnail != nullptr ? thumbnail->getTag() : 0;
    const Pen pen = PenFactory::create(focusedCategory, color);
    PenTrialPopup* trialPopup = popup;
    // Closing may drop the last other reference, yet the callback is stored in the popup and also
    // receives it. The reference taken here lasts until the call has returned.
    trialPopup->retain();
    PopupManager::getInstance()->close(trialPopup);
    if (trialPopup->getPenCallback()) {
        trialPopup->getPenCallback()(trialPopup, pen);
    }
    trialPopup->release();
}

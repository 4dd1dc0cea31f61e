/*
 * Lays out one page of folders in a grid and slides them in and out around one folder that stays.
 * createContent() has to run first: it fills _folders, which the animations and both lookups go
 * through, and gives each folder the grid place that the slides start from or return to.
 */
#include "select/table/FolderTableCell.h"

#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/MoveTo.h"

#include <cmath>
#include <new>

using namespace platform;

namespace {

constexpr int FOLDER_Z_ORDER = 1;

} // namespace

FolderTableCell* FolderTableCell::create(const Size& size)
{
    auto* cell = new (std::nothrow) FolderTableCell();
    return autoreleaseIfInitialized(cell, cell != nullptr && cell->initWithSize(size));
}

bool FolderTableCell::initWithSize(const Size& size)
{
    if (!TableViewCell::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    _cellSize = size;
    setContentSize(size);
    return true;
}

void FolderTableCell::createContent(int index)
{
    setVisible(true);
    // Children and _folders are emptied together, so the lookups can't return a folder that has
    // left the cell.
    removeAllChildren();
    _folders.clear();
    for (int slot = 0; slot < FOLDERS_PER_CELL; ++slot) {
        const int type = index * FOLDERS_PER_CELL + slot;
        // Types after MYSTAGE have no folder here: with eight per cell, index 1 would start at 8
        // and create none.
        if (type > Folder::MYSTAGE) {
            break;
        }
        Folder* folder = Folder::create(static_cast<Folder::Type>(type));
        if (folder == nullptr) {
            continue;
        }
        folder->setPosition(calcFolderPosition(slot, FOLDERS_PER_CELL, folder->getContentSize()));
        addChild(folder, FOLDER_Z_ORDER);
        _folders.pushBack(folder);
    }
}

// Spreads the spare width and height evenly between and around the folders. If COLUMNS were 4,
// eight slots would make (8 + 3) / 4 = 2 rows, and a cell 1016 wide with folders of 204 would have
// gaps of 40, putting column 1 at x = 386. The y value is taken from the top, so slot 0 is in the
// upper row.
Vec2 FolderTableCell::calcFolderPosition(int slot, int count, const Size& folderSize) const
{
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    const float gap = (_cellSize.width - COLUMNS * folderSize.width) / (COLUMNS + 1);
    const float rowGap = (_cellSize.height - rows * folderSize.height) / (rows + 1);
    const int column = slot % COLUMNS;
    const int row = slot / COLUMNS;
    return Vec2(folderSize.width / 2 + gap + (folderSize.width + gap) * column,
                _cellSize.height - (folderSize.height / 2 + rowGap + (folderSize.height + rowGap) * row));
}

// Draws folders together towards the middle by keeping a quarter of their distance: with the
// middle at 400, x = 100 becomes 325.
Vec2 FolderTableCell::hiddenPosition(float x) const
{
    const float middle = _cellSize.width / 2;
    return Vec2(middle - (middle - x) / 4, HIDDEN_Y);
}

void FolderTableCell::showWithAnimation(Folder::Type keep)
{
    for (Folder* folder : _folders) {
        if (folder->getType() == keep) {
            continue;
        }
        // The current position is taken as the place to return to, so folders must stand at their
        // grid places when this is called.
        const Vec2 home = folder->getPosition();
        folder->stopAllActions();
        folder->setPosition(hiddenPosition(home.x));
        folder->runAction(EaseAction::create(MoveTo::create(SLIDE_DURATION, home), EaseCurve::QuadraticOut));
    }
}

// Folders end at their hidden places; createContent() sets up the grid again.
void FolderTableCell::hideWithAnimation(Folder::Type keep)
{
    for (Folder* folder : _folders) {
        if (folder->getType() == keep) {
            continue;
        }
        folder->stopAllActions();
        folder->runAction(EaseAction::create(MoveTo::create(SLIDE_DURATION, hiddenPosition(folder->getPosition().x)),
                                             EaseCurve::QuadraticOut));
    }
}

// The point is in the cell's space, like the folders' boxes; the first match in slot order wins,
// and null means the touch fell between folders.
Folder* FolderTableCell::getTouchedFolder(const Vec2& point) const
{
    for (Folder* folder : _folders) {
        if (folder->getBoundingBox().containsPoint(point)) {
            return folder;
        }
    }
    return nullptr;
}

Folder* FolderTableCell::getFolder(Folder::Type type) const
{
    for (Folder* folder : _folders) {
        if (folder->getType() == type) {
            return folder;
        }
    }
    return nullptr;
}

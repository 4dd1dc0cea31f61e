#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Vector.h"
#include "platform/ui/TableViewCell.h"
#include "select/table/Folder.h"

// The folder table's page: up to eight folders in a grid of four columns.
class FolderTableCell : public platform::TableViewCell, public zf::core::Uncopyable {
public:
    static constexpr int FOLDERS_PER_CELL = 8;
    static constexpr int COLUMNS = 4;
    // Where the folders that slide away wait, below the cell.
    static constexpr float HIDDEN_Y = -120.0f;
    static constexpr float SLIDE_DURATION = 0.5f;

    static FolderTableCell* create(const platform::Size& size);

    // Rebuilds the folders of page index: the types index * 8 + slot up to 7.
    void createContent(int index);
    // The centre of a slot in a grid of count folders of that size.
    platform::Vec2 calcFolderPosition(int slot, int count, const platform::Size& folderSize) const;
    // Every folder but keep rises from its hidden place back to where it stands.
    void showWithAnimation(Folder::Type keep);
    // Every folder but keep slides down to its hidden place.
    void hideWithAnimation(Folder::Type keep);
    // The first folder whose box holds the point in the cell's space, or null.
    Folder* getTouchedFolder(const platform::Vec2& point) const;
    // The first folder of the type, or null.
    Folder* getFolder(Folder::Type type) const;
    const platform::Vector<Folder*>& getFolders() const { return _folders; }
    // The place a folder standing at x slides down to.
    platform::Vec2 hiddenPosition(float x) const;

protected:
    FolderTableCell() = default;
    bool initWithSize(const platform::Size& size);

private:
    platform::Size _cellSize;
    platform::Vector<Folder*> _folders;
};

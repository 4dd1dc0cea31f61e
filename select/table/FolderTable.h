#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "select/table/Folder.h"

#include <functional>

class FolderTableCell;

// The stage select's first view: the eight collections as folders on one page. A touched
// folder is reported to the owner; the others slide away when the view is left.
class FolderTable : public platform::TableView, public platform::TableViewDataSource, public zf::core::Uncopyable {
public:
    class EventListener : public platform::Ref, public zf::core::Uncopyable {
    public:
        static EventListener* create();

        std::function<void(FolderTableCell*, Folder*)> onFolderSelected;

    private:
        EventListener() = default;
    };

    static constexpr float ANIMATION_DURATION = 0.5f;

    static FolderTable* create(const platform::Size& size);
    ~FolderTable() override;

    // The page of a type: 0 for NONE, else type / 8.
    static int folderTypeToIdx(Folder::Type type);

    // Shows the type's page at once; the type stays in place during the animations.
    void focus(Folder::Type type);
    Folder::Type getFocusedType() const { return _focusedType; }
    FolderTableCell* getFocusedCell() const;
    Folder* getFocusedFolder() const;

    // Forgets any touch in progress and shows the table.
    void show();
    void hide();
    // The other folders rise into place; touches are refused meanwhile.
    void showWithAnimation();
    // The other folders slide down, then the table hides.
    void hideWithAnimation();
    bool isAnimating() const { return _animating; }

    // Retained; null allowed.
    void setEventListener(EventListener* listener);
    EventListener* getEventListener() const { return _listener; }

    void onExit() override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;

    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;
    platform::Size tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;

protected:
    FolderTable() = default;
    bool initWithSize(const platform::Size& size);

private:
    // Ends any show or hide animation and sets the table's visibility.
    void setShown(bool shown);

    int _cellCount = 1;
    platform::Size _cellSize;
    Folder::Type _focusedType = Folder::BASIC;
    bool _animating = false;
    EventListener* _listener = nullptr;
};

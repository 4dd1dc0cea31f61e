#pragma once

#include "core/Uncopyable.h"
#include "craft/editor/GenreInformation.h"
#include "craft/editor/GenreType.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <functional>
#include <vector>

class Button;
class GenreSelector;

namespace platform {
class Menu;
class TableView;
class Touch;
} // namespace platform

// The editor's tray of objects under the stage: a strip of icon cells with genre tabs
// above and a show button that peeks out while it is closed. Dragging an available
// icon out of the tray hands the entry and its finger to the editor.
class ObjectSelector : public platform::Node,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate,
                       private zf::core::Uncopyable {
public:
    struct AddObjectInfomation {
        AddObjectInfomation(craft::genre::Type genreValue, int indexValue, const platform::Vec2& positionValue)
            : genre(genreValue), index(indexValue), position(positionValue)
        {
        }

        craft::genre::Type genre;
        // -1 while no entry is selected.
        int index;
        // The touch location of the last move, in scene space.
        platform::Vec2 position;
    };

    class EventListener : public platform::Ref, private zf::core::Uncopyable {
    public:
        static EventListener* create();

        std::function<void(ObjectSelector*, const AddObjectInfomation&)> addObjectCallback;
        std::function<void(ObjectSelector*, object::Type)> touchObjectCallback;
        std::function<void(ObjectSelector*, platform::Touch*)> transferTouchCallback;
        std::function<void(ObjectSelector*, bool)> enabledCallback;

    private:
        EventListener() = default;
    };

    using EnabledChangedCallback = std::function<void(ObjectSelector*, bool)>;

    static constexpr float CELL_SIZE = 120.0f;
    static constexpr float SLIDE_SECONDS = 0.2f;
    // A kind no entry has.
    static constexpr int NO_KIND = 31;

    static ObjectSelector* create(const std::vector<object::Type>& availableObjects);
    ~ObjectSelector() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void switchingShowButtonWithAnimation(bool show);
    void setEventListener(EventListener* listener);
    void setEnabledChangedCallback(const EnabledChangedCallback& callback) { _enabledChangedCallback = callback; }
    // The show button's position in its menu.
    platform::Vec2 getButtonPosition() const;
    // The centre of the third cell in the table's content space.
    platform::Vec2 getTableCellPosition() const;
    bool isValidIdx() const;
    // A point in the space of the palette's parent.
    bool isInSelector(const platform::Vec2& point) const;
    bool isObjectAvailable(object::Type type) const;

    Button* getShowButton() const { return _showButton; }
    platform::Menu* getShowButtonMenu() const { return _showButtonMenu; }
    platform::TableView* getTableView() const { return _tableView; }
    GenreSelector* getGenreSelector() const { return _genreSelector; }
    const AddObjectInfomation& getAddInfo() const { return _addInfo; }
    const GenreInformation::List& getObjectInformations() const { return _objectInformations; }

    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;
    platform::Size cellSizeForTable(platform::TableView* table) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    void tableCellTouched(platform::TableView* table, platform::TableViewCell* cell) override;
    void tableCellHighlight(platform::TableView* table, platform::TableViewCell* cell) override;

private:
    ObjectSelector() = default;
    bool initWithObjects(const std::vector<object::Type>& availableObjects);
    void makeCell(platform::TableViewCell* cell, std::ptrdiff_t index);
    void scrollToEdgeIfNeeded();
    void onGenreChanged(craft::genre::Type genre);
    bool onTouchBegan(platform::Touch* touch);
    void onTouchMoved(platform::Touch* touch);
    void onTouchEnded();
    platform::Vec2 toParent(const platform::Vec2& world) const;

    bool _enabled = true;
    float _savedOffsetX = 0.0f;
    Button* _showButton = nullptr;
    platform::Menu* _showButtonMenu = nullptr;
    EventListener* _eventListener = nullptr;
    platform::TableView* _tableView = nullptr;
    GenreSelector* _genreSelector = nullptr;
    GenreInformation::List _objectInformations;
    std::vector<object::Type> _availableObjects;
    AddObjectInfomation _addInfo {craft::genre::SHAPES, -1, platform::Vec2::ZERO};
    EnabledChangedCallback _enabledChangedCallback;
};

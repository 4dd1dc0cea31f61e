#pragma once

#include "platform/ui/TableView.h"

class ScrollBar;

// The engine's table view with a ScrollBar beside it. Reloads and content-size updates
// give the thumb a new length (back at the top); every scroll report moves it.
class PKTableView : public platform::TableView {
public:
    // The data source is not owned and must outlive the table.
    static PKTableView* create(platform::TableViewDataSource* dataSource, const platform::Size& viewSize,
                               platform::Node* container = nullptr);
    ~PKTableView() override;

    void reloadData();
    // Animated or not, the thumb goes to the target at once.
    void setContentOffset(const platform::Vec2& offset, bool animated = false) override;
    void updateContentSize();
    void setShowsVerticalScrollIndicator(bool show);
    platform::Vec2 calcVerticalBarPos() const;

    void onEnter() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;

    ScrollBar* getScrollBar() const { return _bar; }

private:
    PKTableView() = default;
    bool initWithBar(platform::TableViewDataSource* dataSource, const platform::Size& viewSize,
                     platform::Node* container);

    ScrollBar* _bar = nullptr;
};

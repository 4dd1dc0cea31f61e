#pragma once

#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewDelegate.h"

class ScrollBar;

// The engine's scroll view with a ScrollBar beside it. The view is its own scroll
// delegate and passes every offset change on to the bar; the bar joins the view's
// parent when the view enters the scene.
class PKScrollView : public platform::ScrollView, public platform::ScrollViewDelegate {
public:
    // Scrolled to the top of its content. A null container becomes an empty one.
    static PKScrollView* create(const platform::Size& viewSize, platform::Node* container = nullptr);
    ~PKScrollView() override;

    void setContentOffset(const platform::Vec2& offset, bool animated = false) override;
    // Resizes the content, then gives the thumb its new length and place.
    void setContentSize(const platform::Size& size) override;
    void setShowsVerticalScrollIndicator(bool show);
    // Right edges together with the view, centred on it vertically.
    platform::Vec2 calcVerticalBarPos() const;

    void onEnter() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;

    ScrollBar* getScrollBar() const { return _bar; }

private:
    PKScrollView() = default;
    bool initWithBar(const platform::Size& viewSize, platform::Node* container);

    ScrollBar* _bar = nullptr;
};

#pragma once

#include "platform/scene/Node.h"

namespace platform {
class NineSliceSprite;
class ScrollView;
} // namespace platform

// A thin vertical track with a thumb beside a scroll view: the thumb's length shows
// how much of the content is visible, its place where the view stands. The bar is a
// sibling of the view, so it neither scrolls nor clips with the content.
class ScrollBar : public platform::Node {
public:
    // The view is not retained: only the view calls its bar.
    static ScrollBar* create(platform::ScrollView* view);

    // Thumb length for the view's present content height; the thumb goes back to the top.
    void updateContentSize();
    // Places the thumb for the view's vertical content offset: 0 shows the bottom of the
    // content, view height − content height its top.
    void setContentOffset(float offsetY);

    // Right edges together with the view, centred on it vertically, in the view's parent.
    platform::Vec2 positionBesideView();
    // Joins the view's parent at positionBesideView(); a bar already there only moves,
    // so a view entering the scene again never adds its bar twice.
    void attachBesideView();

    platform::NineSliceSprite* getTrack() const { return _track; }
    platform::NineSliceSprite* getThumb() const { return _thumb; }

private:
    ScrollBar() = default;
    bool initWithScrollView(platform::ScrollView* view);
    // Content height over view height, at least 1.
    float scrollRatio() const;
    void placeThumb(float distanceFromTop);

    platform::ScrollView* _view = nullptr;
    platform::NineSliceSprite* _track = nullptr;
    platform::NineSliceSprite* _thumb = nullptr;
};

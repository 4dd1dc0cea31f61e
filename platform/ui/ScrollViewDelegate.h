#pragma once

namespace platform {

class ScrollView;

// Hears a scroll view's offset and zoom changes.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset: drags, deceleration, bounce-back, each
    // frame of an animated offset and every programmatic set.
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // While two fingers move on the view; the zoom scale itself stays 1.
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

} // namespace platform

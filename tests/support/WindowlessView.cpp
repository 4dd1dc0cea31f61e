/*
 * Makes a view from plain sizes, with no window to ask for them.
 */
#include "tests/support/WindowlessView.h"

#include "platform/base/Ref.h"

#include <new>

WindowlessView* WindowlessView::create(float frameWidth, float frameHeight, float designWidth, float designHeight)
{
    auto* view = new (std::nothrow) WindowlessView();
    if (view != nullptr) {
        view->setFrameSize(frameWidth, frameHeight);
        view->setDesignResolutionSize(designWidth, designHeight, platform::ResolutionPolicy::FIXED_WIDTH);
    }
    // The flag is false only when the non-throwing allocation failed, and then the sizes were
    // never set.
    return platform::autoreleaseIfInitialized(view, view != nullptr);
}

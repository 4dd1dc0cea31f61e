/*
 * Builds the headless view around an offscreen context, which is made current before the view is
 * constructed, and returns the view autoreleased.
 */
#include "platform/desktop/HeadlessView.h"

namespace platform {

HeadlessView* HeadlessView::create(int width, int height, std::string* error)
{
    auto context = HeadlessGLContext::create(width, height, error);
    if (!context) {
        return nullptr;
    }
    context->makeCurrent();
    auto* view = new HeadlessView(std::move(context));
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    view->autorelease();
    return view;
}

} // namespace platform

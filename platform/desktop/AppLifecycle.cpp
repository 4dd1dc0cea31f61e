/*
 * Turns window and script events into background and foreground calls on the application, with one
 * flag that drops repeats.
 */
#include "platform/desktop/AppLifecycle.h"

#include "platform/scene/Application.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace platform {

void AppLifecycle::enterBackground()
{
    if (_inBackground) {
        return;
    }
    // Set before the calls below, so an event raised from within them is not reported again.
    _inBackground = true;
    // Touches are cancelled first, so none is still held when the application goes to the
    // background.
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        view->cancelAllTouches();
    }
    if (Application* application = Application::getInstance()) {
        application->applicationDidEnterBackground();
    }
}

void AppLifecycle::enterForeground()
{
    if (!_inBackground) {
        return;
    }
    _inBackground = false;
    if (Application* application = Application::getInstance()) {
        application->applicationWillEnterForeground();
    }
}

} // namespace platform

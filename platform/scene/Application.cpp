/*
 * Keeps a pointer to the application constructed last and passes failed saves to it on the engine
 * thread.
 */
#include "platform/scene/Application.h"

#include "platform/scene/Director.h"

namespace platform {

namespace {
Application* g_application = nullptr;
}

Application::Application()
{
    g_application = this;
}

Application::~Application()
{
    // An older application going away must not unregister a newer one.
    if (g_application == this) {
        g_application = nullptr;
    }
}

Application* Application::getInstance()
{
    return g_application;
}

void Application::reportFailedSave()
{
    Director::runInEngineThread([] {
        // Looked up when the work runs, as the application may have gone since it was queued.
        if (Application* application = getInstance()) {
            application->applicationDidFailToSave();
        }
    });
}

} // namespace platform

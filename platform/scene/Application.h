#pragma once

namespace platform {

// The game's application object. Constructing it registers it as the running
// application; the runner calls initGLContextAttrs before the view exists,
// applicationDidFinishLaunching once after, and the background and foreground hooks
// when the window is hidden and shown again.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application, or null.
    static Application* getInstance();
    // Hands a failed save to the running application on the engine thread.
    static void reportFailedSave();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // A change to the saved data could not be written yet; the platform keeps it and
    // writes it later. Called on the engine thread.
    virtual void applicationDidFailToSave() {}
};

} // namespace platform

#pragma once

#include "platform/scene/Application.h"

namespace platform {

// A stand-in for the game in the runner's tests: one scene that draws and follows
// the mouse.
class EngineDemoApplication : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace platform

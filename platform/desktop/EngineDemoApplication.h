#pragma once

#include "platform/scene/Application.h"

namespace platform {

// The engine's own demo, started by the program while no game application is linked:
// one scene that draws and follows the mouse.
class EngineDemoApplication : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace platform

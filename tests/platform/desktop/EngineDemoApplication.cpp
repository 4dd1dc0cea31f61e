/*
 * Starts the demo scene at launch, reporting failure before the director is touched if none could
 * be made, and stops the director's animation while the application is in the background.
 */
#include "tests/platform/desktop/EngineDemoApplication.h"

#include "platform/scene/Director.h"
#include "tests/platform/desktop/EngineDemoScene.h"

namespace platform {

bool EngineDemoApplication::applicationDidFinishLaunching()
{
    Scene* scene = EngineDemoScene::create();
    if (scene == nullptr) {
        return false;
    }
    Director::getInstance()->runWithScene(scene);
    return true;
}

void EngineDemoApplication::applicationDidEnterBackground()
{
    Director::getInstance()->stopAnimation();
}

void EngineDemoApplication::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
}

} // namespace platform

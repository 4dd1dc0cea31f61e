#pragma once

#include "platform/scene/Application.h"

#include <string>
#include <vector>

// The game's application object: launch, start-up services, background and foreground.
class GameApplication : private platform::Application {
public:
    static constexpr const char* PRODUCT_NAME = "Plinkora";
    static constexpr float MUSIC_RESUME_DELAY = 0.1f;

    static bool isLoginFinished;
    static bool isGameGlobalInfoRequested;

    GameApplication() = default;
    ~GameApplication() override;

    // Starts every start-up service, in order.
    static void setup();
    static void login();
    static void loadGameGlobalInfo();

    // The launch starts in that story stage's play instead of the splash, its area opened;
    // false for a number that names no story stage.
    static bool startInStoryStage(int stageNumber);

    static void onSaveDataChangedExternally(const std::vector<std::string>& keys);
    static void onGamePlatformConnected(bool connected);
    static void onUserDataSynced(bool synced);

private:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidFailToSave() override;
    // A stored stage link, once a scene past the splash and the unready title runs.
    static void takeStageLink();

    // 0: the launch shows the splash.
    static int startStageNumber;
};

#pragma once

namespace platform {
class Scene;
}

// The editor tutorial shown before the first own stage is made.
class CraftTutorialManager {
public:
    static constexpr float TEMPLATE_TRANSITION_SECONDS = 0.6f;

    CraftTutorialManager() = delete;

    // True while the tutorial is not finished; a player who already owns a stage has
    // it finished for them.
    static bool isTutorialNeeded();
    // Its start popup on the scene (the running one when null); closing it opens the
    // template picker.
    static void openTutorialStartPopup(platform::Scene* scene);
};

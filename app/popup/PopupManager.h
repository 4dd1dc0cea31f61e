#pragma once

#include "core/scene/PopupManager.h"

#include <cstddef>

namespace platform {
class LayerColor;
class Scene;
} // namespace platform

class CardPopupAction;
class Popup;

// The game's popup stack. Opening pushes the open popups 20 down and 20 left, closing
// gives it back; a black cover lies behind the popups, or in front of the lower ones
// while a smaller popup is on top.
class PopupManager : public zf::core::PopupManager {
public:
    static constexpr int COVER_BEHIND_Z_ORDER = 999;
    static constexpr int COVER_FRONT_Z_ORDER = 1000;
    static constexpr int COVER_BEHIND_OPACITY = 96;
    static constexpr int COVER_FRONT_OPACITY = 144;
    static constexpr float COVER_FADE_SECONDS = 0.2f;
    static constexpr float SHIFT_SECONDS = 0.2f;
    static constexpr float SHIFT = 20.0f;

    static PopupManager* getInstance();
    // The manager when one was made, else null; never makes one.
    static PopupManager* getExistingInstance();
    // Drops the process-wide manager; the next getInstance() makes a new one.
    static void destroyInstance();

    ~PopupManager() override;

    using zf::core::PopupManager::close;
    using zf::core::PopupManager::open;
    // With the card action. A null scene means the running scene.
    void open(Popup* popup, platform::Scene* scene);
    void open(Popup* popup, zf::core::PopupAction* action, platform::Scene* scene);
    void close(Popup* popup);
    void closeAll() override;
    // Closes the open popups that stand in this scene, and those no scene holds any more.
    void closeAllOf(platform::Scene* scene);
    std::size_t getOpenedPopupCount() const;
    // True when a popup is open: the top one heard the key, and the scene must not. A
    // top popup that is not a game popup is closed.
    bool informAndroidBackKeyEvent();

    bool addBlackCoverIfNeeded(platform::Scene* scene);
    bool removeBlackCoverIfNeeded();
    bool moveBlackCoverToFrontIfNeeded(Popup* popup);
    bool moveBlackCoverToBackIfNeeded(Popup* popup);

    platform::LayerColor* getBlackCover() const { return blackCover; }

private:
    PopupManager();

    void closeMatching(platform::Scene* scene, bool anyScene);

    platform::LayerColor* blackCover = nullptr;
    CardPopupAction* cardAction = nullptr;
    bool coverLeaving = false;
};

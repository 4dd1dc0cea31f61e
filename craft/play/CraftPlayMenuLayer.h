#pragma once

#include "game/scene/GameMenuLayer.h"

// The in-play menu of a user-made stage. A test play from the editor adds the edit/play
// switch and the pen-change button; the editor tutorial leaves only retry usable.
class CraftPlayMenuLayer : public GameMenuLayer {
public:
    static constexpr float SWITCH_TOP_MARGIN = 20.0f;
    static constexpr float PEN_RIGHT_MARGIN = 120.0f;
    static constexpr float PEN_TOP_MARGIN = 8.0f;

    static CraftPlayMenuLayer* create(float height, const Callback& callback);

    void enableEditButton();
    void enablePenChangeButton();
    void tutorial();

    // Null until the switch is added.
    platform::Node* getPlayHalf() const { return _playHalf; }

private:
    CraftPlayMenuLayer() = default;

    platform::Node* _playHalf = nullptr;
};

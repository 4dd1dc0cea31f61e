#pragma once

#include "platform/transition/SceneCapture.h"
#include "platform/transition/TextureTiles.h"
#include "platform/transition/TransitionScene.h"

#include <vector>

namespace platform {

// The outgoing scene, drawn into a texture and cut into tiles, goes away tile by tile
// and uncovers the incoming one. Without GL the outgoing scene is shown until the end.
class TransitionTiles : public TransitionScene {
public:
    enum class Style {
        TURN_OFF, // tiles vanish one by one in random order
        SPLIT_COLUMNS, // three columns move out, up and down in turn
        SPLIT_ROWS, // three rows move out, left and right in turn
        FADE_TOP_RIGHT, // tiles fade out from the bottom left towards the top right
        FADE_BOTTOM_LEFT, // ... from the top right towards the bottom left
        FADE_UP, // ... from the bottom upwards
        FADE_DOWN, // ... from the top downwards
    };

    static TransitionTiles* create(float duration, Scene* scene, Style style);

    void onEnter() override;

protected:
    explicit TransitionTiles(Style style);

    void sceneOrder() override;
    void drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    void show(float progress);
    // Where along the fade (0 = first to go, 1 = last) the tile lies.
    float fadeOrder(int index) const;

    Style _style;
    SceneCapture _capture;
    TextureTiles _tiles;
    // For TURN_OFF: the tiles in the order they vanish.
    std::vector<int> _turnOffOrder;
};

} // namespace platform

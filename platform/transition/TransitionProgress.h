#pragma once

#include "platform/transition/SceneCapture.h"
#include "platform/transition/TransitionScene.h"

namespace platform {

class ProgressTimer;

// The incoming scene is uncovered by a wipe: one scene is drawn into a texture and
// shown through a progress timer over the other. Without GL the outgoing scene is
// shown until the end.
class TransitionProgress : public TransitionScene {
public:
    enum class Style {
        RADIAL_COUNTER_CLOCKWISE, // a sweep from 12 o'clock, counter-clockwise
        RADIAL_CLOCKWISE, // the same, clockwise
        HORIZONTAL, // from the right edge to the left
        VERTICAL, // from the top edge down
        IN_OUT, // from the centre outwards
        OUT_IN, // from the edges inwards
    };

    static TransitionProgress* create(float duration, Scene* scene, Style style);
    ~TransitionProgress() override;

    void onEnter() override;

protected:
    explicit TransitionProgress(Style style) : _style(style) {}

    void sceneOrder() override;
    void drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    // The wipe shows the incoming scene growing (true) or the outgoing one shrinking.
    bool wipesInTheIncomingScene() const { return _style == Style::IN_OUT; }
    ProgressTimer* makeTimer() const;

    Style _style;
    float _progress = 0.0f;
    SceneCapture _capture;
    ProgressTimer* _timer = nullptr;
};

} // namespace platform

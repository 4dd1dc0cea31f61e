#pragma once

#include "platform/base/Color.h"
#include "platform/transition/TransitionScene.h"

namespace platform {

class LayerColor;

// A layer of one colour fades in over the outgoing scene during the first half, and
// out over the incoming one during the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);

    void onEnter() override;

protected:
    explicit TransitionFade(const Color3B& color) : _color(color) {}

private:
    void show(float progress);

    Color3B _color;
    LayerColor* _layer = nullptr;
};

} // namespace platform

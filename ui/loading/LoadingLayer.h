#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Layer.h"

#include <functional>

namespace platform {
class Sprite;
}

// The loading overlay: a dark frame with a bouncing ball and "Loading...", at local z
// 9999, swallowing every touch that begins while it is shown.
class LoadingLayer : public platform::Layer, private zf::core::Uncopyable {
public:
    static constexpr int Z_ORDER = 9999;

    static LoadingLayer* create();

    bool init() override;
    void startAnimation();
    void stopAnimation();
    // Called after the overlay left the stage.
    void setExitCallback(std::function<void()> callback) { _exitCallback = std::move(callback); }

    void onExit() override;

    platform::Sprite* getBall() const { return _ball; }

private:
    platform::Sprite* _ball = nullptr;
    std::function<void()> _exitCallback;
};

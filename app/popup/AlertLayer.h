#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Layer.h"

#include <functional>

class Rectangle;

// A dark box in the middle of the window that shows itself for a moment and goes.
class AlertLayer : public platform::Layer, public zf::core::Uncopyable {
public:
    static constexpr int LOCAL_Z_ORDER = 9999;
    static constexpr int SHOWN_OPACITY = 180;
    static constexpr float SHOWN_SECONDS = 1.3f;
    static constexpr float FADE_SECONDS = 0.2f;

    bool init() override;
    void onExit() override;

    // Shows the box, fades it out and leaves the scene; the callback runs once, when the
    // alert has gone or whenever the layer leaves the scene before that.
    void alert(const std::function<void()>& callback);

    Rectangle* getAlertFrame() const { return alertFrame; }

protected:
    AlertLayer() = default;

    Rectangle* alertFrame = nullptr;

private:
    void reportClosed();

    std::function<void()> closedCallback;
};

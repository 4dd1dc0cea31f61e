#pragma once

#include "pen/Pen.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

// The pen that follows the finger while the player draws; its pen is the pen of every
// new line. Until the pen catalogue's sprites exist it is a plain node without image.
class PenCursor : public platform::Node {
public:
    static constexpr float HIDE_FADE_DURATION = 0.5f;
    static constexpr float HIDE_TILT_DURATION = 0.2f;
    static constexpr float HIDE_TILT_ANGLE = -20.0f;
    static constexpr float WOBBLE_PER_POINT = 0.005f;

    static PenCursor* create(const Pen& pen);

    // Stops the hiding: upright and opaque again.
    void show();
    // The finger moved by delta since the last touch event; sets the wobble speed.
    void move(const platform::Vec2& delta);
    // Fades out while tilting away.
    void hide();

    const Pen& getPen() const { return _pen; }
    void changePen(const Pen& pen) { _pen = pen; }
    float getWobbleSpeed() const { return _wobbleSpeed; }

private:
    explicit PenCursor(const Pen& pen) : _pen(pen) {}

    Pen _pen;
    float _wobbleSpeed = 0.0f;
};

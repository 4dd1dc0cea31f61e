#pragma once

#include "platform/scene/actions/ActionInstant.h"

namespace platform {

// Mirrors the target vertically (flipped = true) or restores it (false); see Flippable.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);

    void update(float t) override;
    FlipY* clone() const override;
    // The opposite flip.
    FlipY* reverse() const override;

protected:
    FlipY() = default;

private:
    bool _flipped = false;
};

} // namespace platform

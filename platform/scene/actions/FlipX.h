#pragma once

#include "platform/scene/actions/ActionInstant.h"

namespace platform {

// Mirrors the target horizontally (flipped = true) or restores it (false); see Flippable.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);

    void update(float t) override;
    FlipX* clone() const override;
    // The opposite flip.
    FlipX* reverse() const override;

protected:
    FlipX() = default;

private:
    bool _flipped = false;
};

} // namespace platform

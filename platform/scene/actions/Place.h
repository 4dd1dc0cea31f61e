#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/actions/ActionInstant.h"

namespace platform {

// Puts the target at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    void update(float t) override;
    Place* clone() const override;
    // Places at the same position.
    Place* reverse() const override;

protected:
    Place() = default;

private:
    Vec2 _position;
};

} // namespace platform

#pragma once

#include "platform/scene/actions/ActionInstant.h"

namespace platform {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();

    void update(float t) override;
    Show* clone() const override;
    // A Hide.
    ActionInstant* reverse() const override;

protected:
    Show() = default;
};

} // namespace platform

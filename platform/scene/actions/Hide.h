#pragma once

#include "platform/scene/actions/ActionInstant.h"

namespace platform {

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();

    void update(float t) override;
    Hide* clone() const override;
    // A Show.
    ActionInstant* reverse() const override;

protected:
    Hide() = default;
};

} // namespace platform

#pragma once

#include <cstdint>

#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Changes the target's opacity from its current value to a given one.
// Absolute, so it has no reverse (reverse() returns null).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float duration, std::uint8_t opacity);

    std::uint8_t _to = 255;

private:
    std::uint8_t _from = 255;
};

} // namespace platform

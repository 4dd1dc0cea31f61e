#pragma once

#include "platform/base/Color.h"
#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Changes the target's colour from its current value to a given one.
// Absolute, so it has no reverse (reverse() returns null).
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float duration, const Color3B& color);

private:
    Color3B _to;
    Color3B _from;
};

} // namespace platform

#pragma once

#include "platform/scene/actions/ActionInstant.h"

namespace platform {

// Removes the target from its parent, by default with clean-up (which also stops this
// action and every other action of the target).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    void update(float t) override;
    RemoveSelf* clone() const override;
    // Removes in the same way.
    RemoveSelf* reverse() const override;

protected:
    RemoveSelf() = default;

private:
    bool _cleanup = true;
};

} // namespace platform

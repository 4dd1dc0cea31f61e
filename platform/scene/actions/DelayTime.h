/*
 * Lets ActionInterval count out the duration while the empty update leaves the target as it is.
 */
#pragma once

#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Waits for its duration.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    void update(float t) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

} // namespace platform

#pragma once

#include "platform/scene/actions/Action.h"

namespace platform {

class ScrollView;

// Lets a released scroll view coast: one deceleration step per tick until the view
// comes to rest. Run on the scroll view itself.
class ScrollDeceleration : public Action {
public:
    static ScrollDeceleration* create();

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override {}
    bool isDone() const override { return _done; }
    ScrollDeceleration* clone() const override { return create(); }
    ScrollDeceleration* reverse() const override { return nullptr; }

protected:
    ScrollDeceleration() = default;

private:
    ScrollView* _view = nullptr;
    bool _done = false;
};

} // namespace platform

#pragma once

#include "platform/scene/Node.h"

namespace platform {

// A full-window container: its content size is the window size and its position
// places its bottom-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

} // namespace platform

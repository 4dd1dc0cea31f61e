#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

namespace platform {
class Label;
}

// The editor's counter of placed objects out of the stage's limit: "n / 100".
class CraftRemainObjectNode : public platform::Node, private zf::core::Uncopyable {
public:
    static CraftRemainObjectNode* create(int count);

    using Node::update;
    void update(int count);
    platform::Label* getLabel() const { return _label; }

private:
    CraftRemainObjectNode() = default;
    bool initWithCount(int count);

    platform::Label* _label = nullptr;
};

#pragma once

#include "app/transition/TransitionCard.h"

// The incoming screen grows out of a card of the outgoing one.
class TransitionCardExpand : public TransitionCard {
public:
    static TransitionCardExpand* create(float duration, platform::Scene* scene);
    // The tapped card of the outgoing screen and the node of the incoming one it becomes;
    // read when a transition is made, which keeps them until it ends.
    static void setInfo(platform::Node* fromNode, platform::Node* toNode);

    ~TransitionCardExpand() override;

    bool initWithDuration(float duration, platform::Scene* scene) override;

protected:
    void startCard() override;

private:
    TransitionCardExpand() = default;

    static platform::Node* from;
    static platform::Node* to;

    platform::Node* _from = nullptr;
    platform::Node* _to = nullptr;
};

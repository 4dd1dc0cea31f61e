#pragma once

#include "app/transition/TransitionCard.h"

// The outgoing screen shrinks into a card of the incoming one.
class TransitionCardContract : public TransitionCard {
public:
    static TransitionCardContract* create(float duration, platform::Scene* scene);
    // The node of the outgoing screen that shrinks, the card of the incoming one it becomes,
    // and whether the strips above and below leave with it; read when a transition is made,
    // which keeps the nodes until it ends.
    static void setInfo(platform::Node* fromNode, platform::Node* toNode, bool withHeaderAnimation);

    ~TransitionCardContract() override;

    bool initWithDuration(float duration, platform::Scene* scene) override;

protected:
    void sceneOrder() override;
    void startCard() override;

private:
    TransitionCardContract() = default;

    static platform::Node* from;
    static platform::Node* to;
    static bool headerAnimation;

    platform::Node* _from = nullptr;
    platform::Node* _to = nullptr;
    bool _headerAnimation = true;
};

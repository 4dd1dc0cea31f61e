#pragma once

#include "app/transition/TransitionCard.h"

// One node of the outgoing screen falls away while another flies onto its place in the
// incoming screen. Lasts the duration plus 0.2 s.
class TransitionCardBlurOff : public TransitionCard {
public:
    static constexpr float FALL_SECONDS = 0.6f;
    static constexpr float FLY_DELAY = FALL_SECONDS + 0.2f;
    static constexpr float STRIP_SECONDS = FALL_SECONDS / 3.0f;
    static constexpr float FALL_ROTATION = 10.0f;
    static constexpr int TEAR_OFF_Z_ORDER = 4;

    static TransitionCardBlurOff* create(float duration, platform::Scene* scene);
    // The node that falls, the node that flies and the card of the incoming screen it
    // flies to; read when a transition is made, which keeps them until it ends.
    static void setInfo(platform::Node* tearOffNode, platform::Node* fromNode, platform::Node* toNode);

    ~TransitionCardBlurOff() override;

    bool initWithDuration(float duration, platform::Scene* scene) override;

protected:
    void startCard() override;

private:
    TransitionCardBlurOff() = default;
    // Takes the node from its parent onto the transition, where it is drawn above both scenes.
    void takeOver(platform::Node* node, const platform::Vec2& anchor, const platform::Vec2& position, int zOrder);

    static platform::Node* tearOff;
    static platform::Node* from;
    static platform::Node* to;

    platform::Node* _tearOff = nullptr;
    platform::Node* _from = nullptr;
    platform::Node* _to = nullptr;
};

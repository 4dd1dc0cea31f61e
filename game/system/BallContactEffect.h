#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

class DisperseEffect;

namespace opening {
// The kind of burst shown where the balls meet.
enum Type : int { STAR = 0 };
} // namespace opening

// The burst where the two balls meet.
class BallContactEffect : public platform::Node, private zf::core::Uncopyable {
public:
    static constexpr float DURATION = 2.0f;
    static constexpr int PARTICLE_COUNT = 30;

    static BallContactEffect* create(opening::Type type);

    // Starts the burst and plays the clear sound.
    void start();
    DisperseEffect* getEffect() const { return _effect; }

private:
    BallContactEffect() = default;
    bool initWithType(opening::Type type);

    DisperseEffect* _effect = nullptr;
};

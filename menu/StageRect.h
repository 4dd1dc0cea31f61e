#pragma once

#include "platform/scene/Node.h"
#include "select/StageInformation.h"

namespace platform {
class Sprite;
}

// One story stage as a small white card with its global number; a cleared stage can
// stamp its check badge.
class StageRect : public platform::Node {
public:
    static constexpr float WIDTH = 70.0f;
    static constexpr float HEIGHT = 40.0f;
    static constexpr float BADGE_SECONDS = 0.2f;

    static StageRect* create(const stage::Information& information);

    // Only on a cleared stage: the badge bounces in with the stamp sound.
    void showBadge();

    const stage::Information& getInformation() const { return _information; }
    platform::Sprite* getBadge() const { return _badge; }

private:
    explicit StageRect(const stage::Information& information) : _information(information) {}
    bool initWithInformation();

    stage::Information _information;
    platform::Sprite* _badge = nullptr;
};

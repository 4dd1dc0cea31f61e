#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

// A hand cursor that shows where to tap.
class Cursor : public platform::Node {
public:
    static Cursor* create();

    bool init() override;
    // Endless one-second loop: hand enlarged for half a second, then the tap mark.
    void startTapAction();

    platform::Sprite* getHand() const { return _hand; }
    platform::Sprite* getTapMark() const { return _tapMark; }

private:
    platform::Sprite* _hand = nullptr;
    platform::Sprite* _tapMark = nullptr;
};

#pragma once

#include "app/title/OpeningAnimation.h"

namespace platform {
class Sprite;
}

// A pen draws a smile that catches the blue and the pink ball.
class CommonOpeningAnimation : public OpeningAnimation {
public:
    static CommonOpeningAnimation* create();

    bool init() override;
    void startAnimation() override;
    void cancelAnimation() override;
    void finishAnimation(const platform::Vec2& point) override;
    void clearObjects() override;

private:
    CommonOpeningAnimation() = default;
    void followPen(const platform::Vec2& point, bool done);

    platform::Sprite* pen = nullptr;
};

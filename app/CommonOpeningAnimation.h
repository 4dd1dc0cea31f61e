#pragma once

#include "app/OpeningAnimation.h"

namespace platform {
class Sprite;
}
class RippleEffect;
class TitleBall;
class TitleDrawLine;

// A pen draws a smile that catches the blue and the pink ball; where they meet a ripple
// reveals the logo.
class CommonOpeningAnimation : public OpeningAnimation {
public:
    static constexpr float LINE_START_ANGLE = 228.0f;

    static CommonOpeningAnimation* create();

    bool init() override;
    void startAnimation() override;
    void cancelAnimation() override;
    void finishAnimation(const platform::Vec2& point) override;
    void clearObjects() override;

    RippleEffect* getRipple() const { return ripple; }
    TitleBall* getBlueBall() const { return blueBall; }
    TitleBall* getPinkBall() const { return pinkBall; }
    TitleDrawLine* getLine() const { return line; }

private:
    CommonOpeningAnimation() = default;
    void followPen(const platform::Vec2& point, bool done);

    RippleEffect* ripple = nullptr;
    platform::Sprite* pen = nullptr;
    TitleBall* blueBall = nullptr;
    TitleBall* pinkBall = nullptr;
    TitleDrawLine* line = nullptr;
};

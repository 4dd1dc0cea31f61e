#pragma once

#include "app/title/OpeningAnimation.h"

class RippleEffect;
class TitleBall;
class TitleDrawLine;
class TitleDroid;

// The droid walks in, receives a pencil, draws the smile with it, throws it away and
// cheers; where the balls meet a ripple reveals the logo.
class AndroidGameWeekOpeningAnimation : public OpeningAnimation {
public:
    static AndroidGameWeekOpeningAnimation* create();

    bool init() override;
    void onExitTransitionDidStart() override;
    void startAnimation() override;
    void cancelAnimation() override;
    void finishAnimation(const platform::Vec2& point) override;
    void clearObjects() override;

    // Sends the droid to its place at the lower right and lets it cheer.
    void setDroidFinishPosition(bool immediately);

    TitleDroid* getDroid() const { return droid; }

private:
    AndroidGameWeekOpeningAnimation() = default;
    void followPen(const platform::Vec2& point, bool done);

    TitleBall* blueBall = nullptr;
    TitleBall* pinkBall = nullptr;
    RippleEffect* ripple = nullptr;
    TitleDrawLine* line = nullptr;
    TitleDroid* droid = nullptr;
};

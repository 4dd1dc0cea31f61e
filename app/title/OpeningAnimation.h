#pragma once

#include "app/title/OpeningType.h"
#include "core/Uncopyable.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

class RippleEffect;
class TitleBall;
class TitleDrawLine;

// The title's short scene: started by the title, told when the balls met, cut short by a
// tap. A window-sized node that is never moved, so its space is the window's. Both kinds
// share the logo behind its ripple, the smile and the two balls.
class OpeningAnimation : public platform::Node, private zf::core::Uncopyable {
public:
    static constexpr float TAP_TO_START_FONT_SIZE = 34.0f;
    static constexpr float LINE_START_ANGLE = 228.0f;

    // Null for an opening type without a maker.
    static OpeningAnimation* create(title_opening::Type type);

    bool init() override;

    virtual void startAnimation() = 0;
    // Goes straight to the final picture.
    virtual void cancelAnimation() = 0;
    // The balls met at this point.
    virtual void finishAnimation(const platform::Vec2& point) = 0;
    // Stops the opening's own actions and removes its moving pieces.
    virtual void clearObjects() = 0;

    // Adds the blinking invitation to tap and starts the music.
    void showTapToStart();

    RippleEffect* getRipple() const { return ripple; }
    TitleBall* getBlueBall() const { return blueBall; }
    TitleBall* getPinkBall() const { return pinkBall; }
    TitleDrawLine* getLine() const { return line; }

protected:
    OpeningAnimation() = default;

    platform::Vec2 centre() const;
    // Each adds its pieces, hidden; false when one cannot be made.
    bool addRipple();
    bool addLine();
    bool addBalls();
    // The blue ball comes in now, the pink one 0.6 s later; the line goes to its place.
    void bringInBallsAndLine();
    // The smile falls away, the ripple spreads from the point, the invitation follows.
    void playEnding(const platform::Vec2& point);
    // The logo stands at once, without the coloured ripple.
    void revealLogo();
    // Stops the node's own actions and callbacks and removes the balls and the line.
    void removeBallsAndLine();

    RippleEffect* ripple = nullptr;
    TitleBall* blueBall = nullptr;
    TitleBall* pinkBall = nullptr;
    TitleDrawLine* line = nullptr;
};

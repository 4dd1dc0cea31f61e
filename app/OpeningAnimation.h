#pragma once

#include "app/OpeningType.h"
#include "core/Uncopyable.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

// The title's short scene: started by the title, told when the balls met, cut short by a
// tap. A window-sized node that is never moved, so its space is the window's.
class OpeningAnimation : public platform::Node, private zf::core::Uncopyable {
public:
    static constexpr float TAP_TO_START_FONT_SIZE = 34.0f;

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

protected:
    OpeningAnimation() = default;
};

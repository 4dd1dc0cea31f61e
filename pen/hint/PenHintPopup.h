#pragma once

#include "app/popup/ClosablePopup.h"

// How a locked pen category is unlocked: its greyed thumbnail under a lock, and the hint
// in a frame below. A category without a hint shows no frame.
class PenHintPopup : public ClosablePopup {
public:
    static constexpr const char* LOCK_FRAME = "rock_pen.png";
    static constexpr float LOCK_SCALE = 0.8f;
    static constexpr std::uint8_t LOCKED_OPACITY = 100;
    static constexpr float FRAME_BOTTOM_MARGIN = 20.0f;

    // Null for a category index with no record, or when the popup cannot be made.
    static PenHintPopup* create(int categoryIndex, const Callback& callback);

    Type getType() const override { return PEN_HINT; }
    analytics::screen::Type getScreenType() const override;

private:
    PenHintPopup() = default;
    bool initWithCategory(int categoryIndex, const Callback& callback);
};

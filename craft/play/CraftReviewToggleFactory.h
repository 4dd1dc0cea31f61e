#pragma once

#include "ui/menu/ToggleButton.h"

// Builds the like and favourite toggles of a user-made stage. Face FIRST is "on"
// (liked, favourited), SECOND "off".
class CraftReviewToggleFactory {
public:
    enum Type : int {
        COUNTER_CARD = 0,
    };

    CraftReviewToggleFactory() = delete;

    // The on face counts the player's own like, the off face does not: the face shown
    // first carries the count given.
    static ToggleButton* createLikeToggle(Type type, toggle::state current, int likeCount,
                                          const ToggleButton::Callback& callback);
    static ToggleButton* createFavToggle(Type type, toggle::state current, const ToggleButton::Callback& callback);
};

#pragma once

#include "craft/service/CraftReviewType.h"
#include "game/scene/StageData.h"
#include "platform/scene/Node.h"
#include "ui/menu/ToggleButton.h"

#include <functional>

namespace platform {
class Menu;
}

// The favourite and like toggles of one user-made stage. A touch plays its sound and
// tells the owner which toggle changed to which state; a like cannot be taken back.
class CraftReviewBoard : public platform::Node {
public:
    using ReviewCallback = std::function<void(craft::review::Type type, toggle::state state)>;

    static constexpr float TOGGLE_GAP = 20.0f;
    static constexpr float HEIGHT = 55.0f;

    static CraftReviewBoard* create(const stage::remote::Information& stage, const ReviewCallback& callback);

    // Holds the two toggles; an owner may add items of its own.
    platform::Menu* getMenu() const { return _menu; }
    ToggleButton* getLikeToggle() const { return _like; }
    ToggleButton* getFavoriteToggle() const { return _favorite; }

    // Shows the state again after the owner's change was refused; a like can be tried again.
    void restore(craft::review::Type type, toggle::state state);

    void onLikeTouched(ToggleButton* toggle, toggle::state state);
    void onFavTouched(ToggleButton* toggle, toggle::state state);

private:
    CraftReviewBoard() = default;
    bool initWithStage(const stage::remote::Information& stage, const ReviewCallback& callback);

    ReviewCallback _onReview;
    platform::Menu* _menu = nullptr;
    ToggleButton* _like = nullptr;
    ToggleButton* _favorite = nullptr;
};

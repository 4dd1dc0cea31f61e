#pragma once

#include "game/scene/GameMenuLayer.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "ui/menu/ToggleButton.h"

#include <functional>

class DustBox;

// The editor's button bar: back, the edit/play switch whose play half starts a test
// play, the duplicate toggle and the dust box that dragged objects are dropped on.
class CraftMenuLayer : public GameMenuLayer {
public:
    // The test-play button, tagged with its type.
    static constexpr ButtonType PLAY = KEEP_COLOR;
    // The square around a finger that is tested against the dust box.
    static const platform::Size TOUCH_SIZE;
    static const platform::Color3B DARK_GREY;
    static const platform::Color3B GREY;
    static const platform::Color3B DUPLICATE_PINK;

    static CraftMenuLayer* create(float spareHeight, const Callback& callback);

    void enablePlayButton();
    void setDuplicationButtonDownHandler(const std::function<void(bool)>& handler) { _duplicationHandler = handler; }
    void onDuplicationButtonDown(ToggleButton* toggle, toggle::state state);
    // Opens the lid while the finger's square touches the dust box (never for a ball).
    void onObjectMoved(platform::Node* node, const platform::Vec2& point);
    // Closes the lid; true when a stage object other than a ball is dropped on the box.
    bool onObjectReleased(platform::Node* node, const platform::Vec2& point);
    DustBox* getDustBox() const { return _dustBox; }
    ToggleButton* getDuplicationToggle() const { return _duplicationToggle; }
    // Only the button of that type stays enabled; it is returned (null when absent).
    platform::Node* tutorial(ButtonType type);

private:
    CraftMenuLayer() = default;
    bool initWithSpareHeight(float spareHeight, const Callback& callback);
    bool isOverDustBox(const platform::Vec2& point) const;

    DustBox* _dustBox = nullptr;
    ToggleButton* _duplicationToggle = nullptr;
    std::function<void(bool)> _duplicationHandler;
};

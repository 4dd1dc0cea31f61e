#pragma once

#include "app/popup/ClosablePopup.h"
#include "select/StageInformation.h"

#include <vector>

class StageRect;

namespace platform {
class LayerColor;
class Sprite;
} // namespace platform

// Celebrates a story area that became playable: the stages of the area before (left, their
// badges stamped in) and of the new area (right, unlocked a second after entering). OK,
// the close button and the back key close it and then call the callback once.
class UnlockAreaPopup : public ClosablePopup {
public:
    static constexpr float GRID_WIDTH = 360.0f;
    static constexpr float GRID_HEIGHT = 240.0f;
    static constexpr int GRID_COLUMNS = 3;
    static constexpr float FIRST_BADGE_DELAY = 0.3f;
    static constexpr float BADGE_STEP = 0.05f;
    static constexpr float UNLOCK_DELAY = 1.0f;

    // Null for area 0 (no area before it) and areas past the last.
    static UnlockAreaPopup* create(const stage::Area& area, const Callback& callback);

    Popup::Type getType() const override { return Popup::UNLOCK_AREA; }
    void onEnterTransitionDidFinish() override;

    stage::Area getArea() const { return _area; }
    const std::vector<StageRect*>& getPreviousAreaRects() const { return _previousRects; }
    platform::LayerColor* getCover() const { return _cover; }
    platform::Sprite* getLockIcon() const { return _lockIcon; }
    platform::MenuItem* getOkButton() const { return _okButton; }

private:
    explicit UnlockAreaPopup(stage::Area area) : _area(area) {}
    bool initWithCallback(const Callback& callback);
    platform::Node* createGrid(stage::Area area, std::vector<StageRect*>* rects) const;
    void unlock();

    stage::Area _area;
    std::vector<StageRect*> _previousRects;
    platform::Sprite* _background = nullptr;
    platform::LayerColor* _cover = nullptr;
    platform::Sprite* _lockIcon = nullptr;
    platform::MenuItem* _okButton = nullptr;
};

#pragma once

#include "pen/Category.h"
#include "ui/RoundFrame.h"

class PenHintNode;

// A light grey frame around one pen hint: 100 wider than the hint and 70 high.
class PenHintFrame : public RoundFrame {
public:
    static constexpr float EXTRA_WIDTH = 100.0f;
    static constexpr float HEIGHT = 70.0f;

    // Null when the category has no hint or the frame cannot be made.
    static PenHintFrame* create(const Category& category);

    PenHintNode* getPenHintNode(const Category& category) const { return _hintNode; }

private:
    PenHintFrame() = default;
    bool initWithCategory(const Category& category);

    platform::Color3B _frameColor = platform::Color3B(230, 230, 230);
    PenHintNode* _hintNode = nullptr;
};

#pragma once

#include "platform/scene/Node.h"

namespace platform {
class DrawNode;
}

// Draws the recorder's last frame as a bar in the top-left corner of the 1136 x 640
// window: the panel's inner width stands for one frame at 60 frames per second, and a
// line marks where that budget ends. Reads the recorder, never changes it.
class PerformanceRecordRenderer : public platform::Node {
public:
    static constexpr float INNER_WIDTH = 260.0f;
    static constexpr float FRAME_BUDGET = 1.0f / 60.0f;

    static PerformanceRecordRenderer* create();
    bool init() override;
    void update(float dt) override;

    platform::DrawNode* getDrawNode() const { return _drawNode; }

private:
    PerformanceRecordRenderer() = default;

    platform::DrawNode* _drawNode = nullptr;
};

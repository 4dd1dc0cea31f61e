#pragma once

#include "core/Uncopyable.h"
#include "pen/Pen.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

#include <cstddef>

class LineData;
class UserLineRenderer;

// One drawn line: its model, its mesh child and, once finished, one dynamic body in the
// line category. A finished line removes itself when its centre leaves the area of twice
// the level's size around the level.
class UserLine : public platform::Node, private zf::core::Uncopyable {
public:
    // Points of one line, so that its mesh stays within 16-bit indices.
    static constexpr std::size_t MAX_POINTS = 16384;

    static UserLine* create(const Pen& pen);
    ~UserLine() override;

    // Appends a point to the model and the mesh; false once the line holds MAX_POINTS.
    bool pushVertex(const platform::Vec2& point);
    // Moves the node to the line's centre and gives it the line's body.
    void generateBody();
    void update(float dt) override;

    const Pen& getPen() const { return _pen; }
    LineData* getLineData() const { return _lineData; }
    UserLineRenderer* getRenderer() const { return _renderer; }

private:
    UserLine() = default;
    bool initWithPen(const Pen& pen);

    Pen _pen;
    UserLineRenderer* _renderer = nullptr;
    LineData* _lineData = nullptr;
};

#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

class Spline;

// One end handle of a curved bar, dragged in the editor. Its position is the lower-left
// corner of its 40 x 40 box; the curve passes through the box's centre. A handle neither
// turns nor grows, and writes no entry of its own.
class SplineAnchor : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    static constexpr float SIZE = 40.0f;

    static SplineAnchor* create(Spline* parent);

    Spline* getParentSpline() const { return _parent; }

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::SPLINE_ANCHOR; }

    void setRotation(float rotation) override;
    float getRotation() const override { return 0.0f; }
    float getScaleX() const override { return 1.0f; }
    float getScaleY() const override { return 1.0f; }
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;

private:
    SplineAnchor() = default;
    bool initWithParent(Spline* parent);

    Spline* _parent = nullptr;
};

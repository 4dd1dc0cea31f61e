#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/base/Vec2.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Node.h"

#include <array>
#include <functional>
#include <vector>

#include <rapidjson/document.h>

namespace platform {
class DrawNode;
class PhysicsShapePolygon;
} // namespace platform

class SplineAnchor;

// A bar 40 points thick along a quadratic curve from one end handle through the bar's
// centre to the other. The curve is cut into 20 quads for drawing, body and hit test.
class Spline : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    using Quad = std::array<platform::Vec2, 4>;

    static constexpr float HALF_THICKNESS = 20.0f;
    static constexpr int QUAD_COUNT = 20;
    static constexpr int OUTLINE_SAMPLES = 20;
    static constexpr float END_RADIUS = 20.0f;
    static constexpr float SIZE = 70.0f;
    static constexpr float MOMENT_FACTOR = 0.1f;

    // The editor's palette bar: handles and drawing, no body.
    static Spline* create(bool roundedEnds, bool dynamic);
    // From a stage JSON entry, with its body.
    static Spline* create(const rapidjson::Value& entry);

    platform::Vec2 bezier(float t) const;
    // Calls the function once per quad in order of t, each in clockwise order.
    void iterateGeneratingPolygon(const std::function<void(const Quad&)>& function) const;
    void redraw();
    void enableDirtyFlag() { _dirty = true; }
    void generatePhysicsBody();
    static platform::PhysicsShapePolygon* generateTrianglePhysics(const Quad& quad, const platform::Vec2& point,
                                                                  const platform::PhysicsMaterial& material);
    std::vector<SplineAnchor*>& getAnchorList() { return _anchors; }
    std::vector<platform::Vec2> getWrapVertices() const;
    // The point in the bar's own space.
    bool intersects(const platform::Vec2& point) const;
    bool getDynamicFlag() const { return _dynamicFlag; }
    bool getRoundFlag() const { return _roundFlag; }

    void update(float dt) override;
    float getScaleX() const override { return Node::getScaleX(); }
    float getScaleY() const override { return Node::getScaleX(); }
    using Node::setScale;
    // Always uniform: the mean of the two factors.
    void setScale(float scaleX, float scaleY) override;
    void setPhysicsBody(platform::PhysicsBody* body) override;
    platform::PhysicsBody* getPhysicsBody() const override;

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::SPLINE; }

    platform::DrawNode* getDrawNode() const { return _drawNode; }
    bool isDirty() const { return _dirty; }

private:
    Spline() = default;
    bool initWithFlags(bool roundedEnds, bool dynamic);
    platform::Vec2 handleCentre(int index) const;

    std::vector<SplineAnchor*> _anchors;
    bool _dirty = true;
    platform::DrawNode* _drawNode = nullptr;
    platform::Node* _bodyHolder = nullptr;
    bool _roundFlag = false;
    bool _dynamicFlag = false;
};

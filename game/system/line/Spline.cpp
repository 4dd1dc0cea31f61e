/*
 * Builds a curved bar from two draggable handles and keeps its drawing, body, hit test and outline
 * on the same curve. bezier reads the handle positions on each call, and iterateGeneratingPolygon
 * turns it into quads that redraw, generatePhysicsBody and intersects consume through a callback.
 * Moving a handle therefore changes hit tests at once, while the drawing waits for the dirty flag
 * and the next update, and the body stays as it was until generatePhysicsBody runs again.
 */
#include "game/system/line/Spline.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/line/SplineAnchor.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

using platform::Vec2;

namespace {

const platform::Color4F STATIC_GREY {0.588f, 0.588f, 0.588f, 1.0f};
const platform::Color4F MOVABLE_GREY {0.788f, 0.788f, 0.788f, 1.0f};
const platform::Color4F BLACK {0.0f, 0.0f, 0.0f, 1.0f};
// A fraction of each segment's length, not a distance in points.
constexpr float CROSSING_EPSILON = 0.00001f;
constexpr double MIN_AREA = 0.0001;
constexpr float PI = 3.1415927f;

float cross(const Vec2& a, const Vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

Vec2 leftNormal(const Vec2& d)
{
    const float length = d.length();
    // Two equal curve points give a zero normal instead of a division by zero; (3, 4) gives (-0.8,
    // 0.6).
    return length == 0.0f ? Vec2::ZERO : Vec2 {-d.y / length, d.x / length};
}

bool findSegmentCrossing(const Vec2& p, const Vec2& d1, const Vec2& q, const Vec2& d2, Vec2* crossing = nullptr)
{
    const float den = cross(d1, d2);
    if (den == 0.0f) {
        return false;
    }
    const float s = cross(q - p, d2) / den;
    const float u = cross(q - p, d1) / den;
    if (s + CROSSING_EPSILON < 0.0f || s - CROSSING_EPSILON > 1.0f || u + CROSSING_EPSILON < 0.0f ||
        u - CROSSING_EPSILON > 1.0f) {
        return false;
    }
    if (crossing != nullptr) {
        *crossing = p + d1 * s;
    }
    return true;
}

void reverse(Spline::Quad& quad)
{
    std::reverse(quad.begin(), quad.end());
}

void arrangeQuad(Spline::Quad& quad)
{
    if (findSegmentCrossing(quad[0], quad[1] - quad[0], quad[2], quad[3] - quad[2])) {
        std::swap(quad[1], quad[2]);
    }
    if (cross(quad[1] - quad[0], quad[2] - quad[1]) > 0.0f) {
        reverse(quad);
    }
}

double quadHalfArea(const Vec2& a, const Vec2& b, const Vec2& c)
{
    // Positive when a, b, c run clockwise with y up: (0,0), (0,1), (1,1) gives 0.5.
    return static_cast<double>(cross(a - b, c - b)) / 2.0;
}

// Clockwise and convex: every turn goes the same way (or straight).
bool isConvexClockwise(const Spline::Quad& quad)
{
    for (int i = 0; i < 4; ++i) {
        const Vec2& a = quad[static_cast<std::size_t>(i)];
        const Vec2& b = quad[static_cast<std::size_t>((i + 1) % 4)];
        const Vec2& c = quad[static_cast<std::size_t>((i + 2) % 4)];
        if (cross(b - a, c - b) > 0.0f) {
            return false;
        }
    }
    return true;
}

void addShape(platform::PhysicsBody* body, platform::PhysicsShape* shape)
{
    if (shape != nullptr) {
        body->addShape(shape);
    }
}

// A quad that bends the wrong way at one corner, split along the diagonal through that
// corner into two clockwise triangles.
void addSplitQuad(platform::PhysicsBody* body, const Spline::Quad& quad)
{
    // In the clockwise quad (0,1), (-4,0), (0,4), (4,0) only corner 0 turns left, so the triangles
    // are (0,1), (-4,0), (0,4) and (0,1), (0,4), (4,0). Cutting along the other diagonal would
    // cover area outside the quad.
    std::size_t reflex = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2& previous = quad[(i + 3) % 4];
        const Vec2& next = quad[(i + 1) % 4];
        if (cross(quad[i] - previous, next - quad[i]) > 0.0f) {
            reflex = i;
        }
    }
    const Vec2& a = quad[reflex];
    const Vec2& b = quad[(reflex + 1) % 4];
    const Vec2& c = quad[(reflex + 2) % 4];
    const Vec2& d = quad[(reflex + 3) % 4];
    const Vec2 first[] = {a, b, c};
    const Vec2 second[] = {a, c, d};
    addShape(body, platform::PhysicsShapePolygon::create(first, 3, OBJECT_MATERIAL));
    addShape(body, platform::PhysicsShapePolygon::create(second, 3, OBJECT_MATERIAL));
}

} // namespace

Spline* Spline::create(bool roundedEnds, bool dynamic)
{
    auto* spline = new (std::nothrow) Spline();
    // The null test comes first so that a failed allocation never reaches initWithFlags.
    return platform::autoreleaseIfInitialized(spline, spline != nullptr && spline->initWithFlags(roundedEnds, dynamic));
}

Spline* Spline::create(const rapidjson::Value& entry)
{
    const float scaleX = StageJson::readArrayReal(entry, "scale", 0, 1.0f);
    const float scaleY = StageJson::readArrayReal(entry, "scale", 1, 1.0f);
    // Written as a negated "greater than" so that NaN is refused along with zero and negative
    // factors.
    if (!(scaleX > 0.0f && scaleY > 0.0f)) {
        return nullptr;
    }
    Spline* spline =
        create(StageJson::readBool(entry, "roundFlag", false), StageJson::readBool(entry, "dynamicFlag", false));
    if (spline == nullptr) {
        return nullptr;
    }
    spline->_anchors[0]->setPosition(StageJson::readPoint(entry, "anchor1"));
    spline->_anchors[1]->setPosition(StageJson::readPoint(entry, "anchor2"));
    // initWithFlags has already drawn the bar with its default handles and cleared the flag;
    // without setting it again the redraw below would do nothing.
    spline->enableDirtyFlag();
    spline->redraw();
    spline->generatePhysicsBody();
    spline->setPosition(StageJson::readPoint(entry, "position"));
    // Each factor is capped before setScale averages them. The body already exists by now, so its
    // moment was divided by the scale the node had before this call.
    spline->setScale(std::min(scaleX, StageJson::MAX_SCALE), std::min(scaleY, StageJson::MAX_SCALE));
    spline->setRotation(StageJson::readReal(entry, "rotation", 0.0f));
    return spline;
}

bool Spline::initWithFlags(bool roundedEnds, bool dynamic)
{
    if (!Node::init()) {
        return false;
    }
    _bodyHolder = Node::create();
    addChild(_bodyHolder);
    _roundFlag = roundedEnds;
    _dynamicFlag = dynamic;
    setContentSize({SIZE, SIZE});
    setAnchorPoint({0.5f, 0.5f});
    const Vec2 centre {SIZE / 2, SIZE / 2};
    for (int i = 0; i < 2; ++i) {
        SplineAnchor* anchor = SplineAnchor::create(this);
        // The handles start 200 points left and right of the centre and 100 above it, at (-165,
        // 135) and (235, 135) around the centre (35, 35).
        const Vec2 handleAt = centre + Vec2 {(static_cast<float>(i) - 0.5f) * 400.0f, 100.0f};
        anchor->setPosition(handleAt - Vec2 {SplineAnchor::SIZE / 2, SplineAnchor::SIZE / 2});
        addChild(anchor);
        _anchors.push_back(anchor);
    }
    _drawNode = platform::DrawNode::create();
    // The drawing hangs under the node that carries the body, while the handles are children of
    // the bar itself.
    _bodyHolder->addChild(_drawNode);
    // Needs both anchors and the draw node in place, since the curve is read from the handles.
    redraw();
    scheduleUpdate();
    return true;
}

Vec2 Spline::handleCentre(int index) const
{
    const SplineAnchor* anchor = _anchors[static_cast<std::size_t>(index)];
    const platform::Size& size = anchor->getContentSize();
    return anchor->getPosition() + Vec2 {size.width / 2, size.height / 2};
}

Vec2 Spline::bezier(float t) const
{
    const Vec2 p0 = handleCentre(0);
    const Vec2 p2 = handleCentre(1);
    const Vec2 centre {getContentSize().width / 2, getContentSize().height / 2};
    const Vec2 middle = (p0 + p2) * 0.5f;
    // Puts the control point so that the curve passes through the centre at t = 0.5. With the
    // default handles the middle is (35, 135) and the control point (35, -65); their mean is (35,
    // 35).
    const Vec2 control = middle + (centre - middle) * 2.0f;
    const float u = 1.0f - t;
    return p0 * (u * u) + control * (2.0f * u * t) + p2 * (t * t);
}

void Spline::iterateGeneratingPolygon(const std::function<void(const Quad&)>& function) const
{
    const auto step = static_cast<float>(QUAD_COUNT);
    for (int i = 0; i < QUAD_COUNT; ++i) {
        const auto at = static_cast<float>(i);
        // The neighbours on both sides give the direction at b and c. For the first quad a lies at
        // t = -0.05 and for the last one d lies at t = 1.05, where the formula simply extends the
        // curve.
        const Vec2 a = bezier((at - 1) / step);
        const Vec2 b = bezier(at / step);
        const Vec2 c = bezier((at + 1) / step);
        const Vec2 d = bezier((at + 2) / step);
        const Vec2 e1 = leftNormal(c - a) * HALF_THICKNESS;
        // The next quad computes its e1 from these same two points, so neighbouring quads share an
        // edge and leave no gap.
        const Vec2 e2 = leftNormal(d - b) * HALF_THICKNESS;
        Quad quad {b - e1, c - e2, c + e2, b + e1};
        arrangeQuad(quad);
        function(quad);
    }
}

void Spline::redraw()
{
    if (!_dirty) {
        return;
    }
    _drawNode->clear();
    const platform::Color4F& color = _dynamicFlag ? MOVABLE_GREY : STATIC_GREY;
    // The callback runs before iterateGeneratingPolygon returns, so holding the colour by
    // reference is sound.
    iterateGeneratingPolygon(
        [this, &color](const Quad& quad) { _drawNode->drawPolygon(quad.data(), 4, color, 0.0f, BLACK); });
    if (_roundFlag) {
        _drawNode->drawDot(handleCentre(0), END_RADIUS, color);
        _drawNode->drawDot(handleCentre(1), END_RADIUS, color);
    }
    _dirty = false;
}

void Spline::update(float)
{
    redraw();
}

platform::PhysicsShapePolygon* Spline::generateTrianglePhysics(const Quad& quad, const Vec2& point,
                                                               const platform::PhysicsMaterial& material)
{
    const Vec2& q2 = quad[2];
    const Vec2& q3 = quad[3];
    // An upright edge has no slope to divide by; no triangle is made, and addShape skips the null.
    if (q2.x == q3.x) {
        return nullptr;
    }
    const float slope = (q2.y - q3.y) / (q2.x - q3.x);
    const float offset = q2.y - q2.x * slope;
    const float line = point.x * slope + offset;
    if (point.y == line) {
        return nullptr;
    }
    // Whether the point is above or below the edge, and which way the edge runs, decide the
    // clockwise order. With q3 = (0,0), q2 = (4,0) and the point (2,3), the line is 0 at x = 2, so
    // the order is q3, point, q2.
    const bool rightward = q2.x > q3.x;
    std::array<Vec2, 3> triangle;
    if (point.y > line) {
        triangle = rightward ? std::array<Vec2, 3> {q3, point, q2} : std::array<Vec2, 3> {q2, point, q3};
    } else {
        triangle = rightward ? std::array<Vec2, 3> {q3, q2, point} : std::array<Vec2, 3> {q2, q3, point};
    }
    return platform::PhysicsShapePolygon::create(triangle.data(), 3, material);
}

void Spline::generatePhysicsBody()
{
    platform::PhysicsBody* body = platform::PhysicsBody::create();
    iterateGeneratingPolygon([body](const Quad& generated) {
        Quad quad = generated;
        Vec2 crossing;
        // Tests the two edges that run across the bar. They meet where the curve bends more
        // tightly than the bar is thick; the quad is then reduced to the triangle between the
        // meeting point and the edge from corner 2 to corner 3.
        if (findSegmentCrossing(quad[3], quad[0] - quad[3], quad[2], quad[1] - quad[2], &crossing)) {
            addShape(body, generateTrianglePhysics(quad, crossing, OBJECT_MATERIAL));
            return;
        }
        // arrangeQuad looks at one corner before it reverses, and after a reversal this test sees
        // a different one, so a concave quad can still turn left here.
        if (cross(quad[1] - quad[0], quad[2] - quad[1]) > 0.0f) {
            reverse(quad);
        }
        const double firstHalf = quadHalfArea(quad[0], quad[1], quad[2]);
        const double secondHalf = quadHalfArea(quad[2], quad[3], quad[0]);
        if (firstHalf < MIN_AREA || secondHalf < MIN_AREA) {
            // One half is nearly empty or turned over, so a single triangle stands in for the
            // quad. If the edge between corners 2 and 3 is no longer than 2 points, reversing puts
            // the opposite edge in its place and makes the old corner 3 the tip.
            if (quad[2].distance(quad[3]) <= 2.0f) {
                reverse(quad);
            }
            addShape(body, generateTrianglePhysics(quad, quad[0], OBJECT_MATERIAL));
        } else if (isConvexClockwise(quad)) {
            addShape(body, platform::PhysicsShapePolygon::create(quad.data(), 4, OBJECT_MATERIAL));
        } else {
            addSplitQuad(body, quad);
        }
    });
    if (_roundFlag) {
        body->addShape(platform::PhysicsShapeCircle::create(END_RADIUS, OBJECT_MATERIAL, handleCentre(0)));
        body->addShape(platform::PhysicsShapeCircle::create(END_RADIUS, OBJECT_MATERIAL, handleCentre(1)));
    }
    body->setMoment(MOMENT_FACTOR * body->getMoment() / getScaleX());
    // The body is static whatever _dynamicFlag says; in this class the flag only picks the grey
    // and is saved.
    body->setDynamic(false);
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
    _bodyHolder->setPhysicsBody(body);
}

bool Spline::intersects(const Vec2& point) const
{
    bool inside = false;
    iterateGeneratingPolygon([&point, &inside](const Quad& quad) {
        // The signed area is positive for a clockwise quad; collapsed or turned-over quads are
        // skipped because the edge test below relies on that order.
        const double area = (static_cast<double>(cross(quad[0] - quad[1], quad[2] - quad[1])) +
                             static_cast<double>(cross(quad[2] - quad[3], quad[0] - quad[3]))) /
            2.0;
        if (area < MIN_AREA) {
            return;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A negative value puts the point left of a clockwise edge, hence outside; points on
            // an edge count as inside. The return leaves only the callback, so the remaining quads
            // are still tried.
            if (cross(quad[(i + 1) % 4] - quad[i], quad[i] - point) < 0.0f) {
                return;
            }
        }
        inside = true;
    });
    return inside;
}

std::vector<Vec2> Spline::getWrapVertices() const
{
    const int count = _roundFlag ? 60 : 40;
    // The ring runs along the right side, around the end, back along the left side and around the
    // start. With round ends the sides take 0 to 19 and 30 to 49, leaving 20 to 29 and 50 to 59
    // for the caps; without them the left side takes 20 to 39.
    const int capShift = _roundFlag ? 10 : 0;
    std::vector<Vec2> vertices(static_cast<std::size_t>(count));
    // Dividing by 19 puts the first and last samples exactly on the handle centres.
    const auto last = static_cast<float>(OUTLINE_SAMPLES - 1);
    for (int i = 0; i < OUTLINE_SAMPLES; ++i) {
        const auto at = static_cast<float>(i);
        const Vec2 c = bezier(at / last);
        const Vec2 e = leftNormal(bezier((at + 1) / last) - bezier((at - 1) / last)) * HALF_THICKNESS;
        vertices[static_cast<std::size_t>(i)] = c - e;
        vertices[static_cast<std::size_t>(count - 1 - i - capShift)] = c + e;
    }
    if (_roundFlag) {
        const Vec2 end = bezier(1.0f);
        const Vec2 start = bezier(0.0f);
        // The step just past each end gives the outward direction of its cap.
        const Vec2 endDirection = (bezier(1.0001f) - end).getNormalized();
        const Vec2 startDirection = (bezier(-0.0001f) - start).getNormalized();
        for (int j = 0; j < 10; ++j) {
            // Turns from about -89 to 71 degrees in steps of about 18. The factor 0.99 keeps the
            // first cap point off the side vertex before it, which lies at the same distance from
            // the handle centre.
            const auto angle = static_cast<float>((j / 10.0 - 0.5) * static_cast<double>(PI) * 0.99);
            const Vec2 turn {std::cos(angle), std::sin(angle)};
            // The offsets 20 and 50 hold only while OUTLINE_SAMPLES is 20 and a cap has 10 points.
            vertices[static_cast<std::size_t>(20 + j)] = end + endDirection.rotate(turn) * END_RADIUS;
            vertices[static_cast<std::size_t>(50 + j)] = start + startDirection.rotate(turn) * END_RADIUS;
        }
    }
    return vertices;
}

void Spline::setScale(float scaleX, float scaleY)
{
    const float scale = (scaleX + scaleY) / 2;
    // The qualified call keeps this override from calling itself; factors 1 and 2 both become 1.5.
    Node::setScale(scale, scale);
}

void Spline::setPhysicsBody(platform::PhysicsBody* body)
{
    // Until initWithFlags has made the holder there is no node to take a body.
    if (_bodyHolder != nullptr) {
        _bodyHolder->setPhysicsBody(body);
    }
}

platform::PhysicsBody* Spline::getPhysicsBody() const
{
    return _bodyHolder != nullptr ? _bodyHolder->getPhysicsBody() : nullptr;
}

void Spline::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeIntMember(writer, "type", getType());
    StageJson::writePointMember(writer, "position", getPosition());
    writer.Key("scale");
    writer.StartArray();
    StageJson::writeReal(writer, StageJson::ceilHundredth(getScaleX()));
    // getScaleY returns the x scale, so both entries are equal and their mean on loading is the
    // same value.
    StageJson::writeReal(writer, StageJson::ceilHundredth(getScaleY()));
    writer.EndArray();
    StageJson::writeRealMember(writer, "rotation", getRotation());
    // Stores the anchors' own positions, not the handle centres, which is what create passes back
    // to setPosition.
    StageJson::writePointMember(writer, "anchor1", _anchors[0]->getPosition());
    StageJson::writePointMember(writer, "anchor2", _anchors[1]->getPosition());
    StageJson::writeBoolMember(writer, "roundFlag", _roundFlag);
    StageJson::writeBoolMember(writer, "dynamicFlag", _dynamicFlag);
    writer.EndObject();
}

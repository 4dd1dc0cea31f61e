#pragma once

#include "game/system/BeltConveyor.h"
#include "game/system/GameObjectFactory.h"
#include "game/system/PrimitiveFactory.h"
#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <vector>

class Laser;
class Level;
class RotateFloor;
class Switch;

namespace platform {
class DrawNode;
class Node;
class Sprite;
} // namespace platform

// The common frame of every story-stage builder: a fresh level, its centre and size, the
// base line read from a measuring bottom wall, and the words the stages are written in.
// Positions are single-precision level coordinates.
class StageBuilder {
public:
    static constexpr float BALL_RADIUS = 22.0f;
    static const platform::Color4F STATIC_GREY;
    // The static grey converted to bytes (149) and back.
    static const platform::Color4F BYTE_GREY;
    static const platform::Color4F MOVABLE_GREY;
    static constexpr float GREY_LINE_WIDTH = 15.0f;
    static constexpr int STAGES_PER_AREA = 12;

    // Points of a thing placed by its reported size, as fractions of that size from its
    // bottom left corner.
    static const platform::Vec2 BOTTOM_LEFT;
    static const platform::Vec2 BOTTOM_MIDDLE;
    static const platform::Vec2 BOTTOM_RIGHT;
    static const platform::Vec2 LEFT_MIDDLE;
    static const platform::Vec2 RIGHT_MIDDLE;

    // How a made object's body behaves until and after the start.
    enum class Motion { STATIC, MOVABLE, DYNAMIC };
    // A half of the level: the lower, upper or right one, or the middle column half as wide.
    enum class Half { LOWER, UPPER, RIGHT, MIDDLE };

    // Adds the objects of one stage of an area to the fresh frame.
    using StageFunction = void (*)(StageBuilder& stage, int index);

    // A fresh stage of that index made by buildStage, with its hint where the stage has one,
    // autoreleased; null for an index outside the area.
    static Level* build(int areaId, int index, StageFunction buildStage);

    StageBuilder();

    Level* level() const { return _level; }
    const platform::Vec2& center() const { return _center; }
    const platform::Size& size() const { return _size; }
    // The top of the floor less 2: things stand on it.
    float base() const { return _base; }
    // A ball standing on the floor.
    float ballOnFloor() const { return _base + BALL_RADIUS; }

    void floor();
    // The boundary wall of one side.
    void wall(GameObjectFactory::Wall side);
    // One node holding the walls whose bits are set (1 left, 2 right, 4 top, 8 bottom).
    void wallSet(int wallTypes);
    void allWalls();
    platform::Sprite* box(const platform::Size& boxSize, const platform::Vec2& position, Motion motion = Motion::STATIC);
    // A static box whose point part of its reported size stands at point.
    platform::Sprite* placedBox(const platform::Size& boxSize, const platform::Vec2& part, const platform::Vec2& point);
    // Static boxes of one size, made and added in the order of their positions.
    void boxes(const platform::Size& boxSize, const std::vector<platform::Vec2>& positions);
    // Points in level coordinates; the node stays at the origin.
    platform::DrawNode* polygon(const std::vector<platform::Vec2>& points, const platform::Color4F& color,
                                Motion motion = Motion::STATIC);
    // Bold lines are placed by the factory at the mean of their points.
    platform::DrawNode* boldLine(const std::vector<platform::Vec2>& points, PrimitiveFactory::LineTipType tips,
                                 float width, const platform::Color4F& color, Motion motion = Motion::STATIC);
    // A bold line GREY_LINE_WIDTH wide in the movable grey.
    platform::DrawNode* greyLine(const std::vector<platform::Vec2>& points, PrimitiveFactory::LineTipType tips,
                                 Motion motion = Motion::MOVABLE);
    // The unit circle scaled to the diameter.
    platform::Node* circle(float radius, const platform::Vec2& position, const platform::Color4F& color,
                           Motion motion = Motion::STATIC);
    void noDrawArea(const platform::Size& areaSize, const platform::Vec2& position);
    void noDrawHalf(Half half);
    // A no-draw area over a bar, inset from both its ends, from the bar's reported top up to
    // the top edge.
    void noDrawAreaAbove(const platform::Node* bar, float inset);
    // A belt's body is static from creation; the settling switch changes nothing.
    BeltConveyor* belt(float length, BeltConveyor::DirectionType direction, int speed, const platform::Vec2& position);
    Laser* laser(float length, const platform::Vec2& position);
    // A laser whose point part of its reported size stands at point.
    Laser* placedLaser(float length, const platform::Vec2& part, const platform::Vec2& point);
    // Linked to every laser given, the first at creation.
    Switch* switchFor(const std::vector<Laser*>& lasers, const platform::Vec2& position);
    RotateFloor* rotatingFloor(const platform::Size& boardSize, const platform::Vec2& position, float moment);
    void balls(const platform::Vec2& blue, const platform::Vec2& pink);

    // The points of a circle from one angle to another, degrees counter-clockwise from +x in
    // steps of step degrees, the last angle included.
    static std::vector<platform::Vec2> arc(const platform::Vec2& centre, float radius, int fromDegrees,
                                           int toDegrees, int stepDegrees = 1);

    // The tints of fixed and of moving things.
    static const platform::Color3B STATIC_BYTES;
    static const platform::Color3B MOVABLE_BYTES;
    static const platform::Vec2 TOP_MIDDLE;

    // Eight movable balls of radius 20 around the centre: spacing above, left, right and
    // below it, then half the spacing diagonally up left, up right, down left and down
    // right; each is made, tinted, massed and listed before the next.
    void cluster(const platform::Vec2& centre, float spacing);
    // A star of six spokes about the hub as one line: from the top end to the hub, then out
    // to each further end and back.
    static std::vector<platform::Vec2> sixSpokeStar(const platform::Vec2& hub);

private:
    // Moves the node so that the point part of its reported size stands at point.
    static void place(platform::Node* node, const platform::Vec2& part, const platform::Vec2& point);
    // Switches the body of a made node and, for a movable one, puts it on the start list.
    void settle(platform::Node* node, Motion motion);
    // Settles the node, then adds it.
    void addSettled(platform::Node* node, Motion motion);

    Level* _level;
    platform::Vec2 _center;
    platform::Size _size;
    float _base;
};

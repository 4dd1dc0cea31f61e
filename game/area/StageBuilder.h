#pragma once

#include "game/system/object/BeltConveyor.h"
#include "game/system/object/GameObjectFactory.h"
#include "game/system/object/Gear.h"
#include "game/system/object/PrimitiveFactory.h"
#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class CantTouchArea;
class FadeOutObject;
class Laser;
class Level;
class Lift;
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
    // Node tints: the two greys as bytes, the grey of objects set by setObject in some
    // areas, and the pale grey of a few discs.
    static const platform::Color3B STATIC_BYTES;
    static const platform::Color3B MOVABLE_BYTES;
    static const platform::Color3B OBJECT_GREY;
    static const platform::Color3B PALE_GREY;
    static constexpr float GREY_LINE_WIDTH = 15.0f;
    static constexpr int STAGES_PER_AREA = 12;
    // The z order a bare draw node keeps, and the one decorations are raised to.
    static constexpr int DEFAULT_Z = 0;
    static constexpr int DECORATION_Z = 5;
    // The z order the factories give their shapes.
    static constexpr int OBJECT_Z = 4;
    // How far a ramp's drop lines reach below its ends.
    static constexpr float DROP_LENGTH = 1000.0f;

    // Points of a thing placed by its reported size, as fractions of that size from its
    // bottom left corner.
    static const platform::Vec2 BOTTOM_LEFT;
    static const platform::Vec2 BOTTOM_MIDDLE;
    static const platform::Vec2 BOTTOM_RIGHT;
    static const platform::Vec2 LEFT_MIDDLE;
    static const platform::Vec2 RIGHT_MIDDLE;
    static const platform::Vec2 TOP_RIGHT;

    // How a made object's body behaves until and after the start.
    enum class Motion { STATIC, MOVABLE, DYNAMIC };
    // A half of the level: the lower, upper or right one, or the middle column half as wide.
    enum class Half { LOWER, UPPER, RIGHT, MIDDLE };

    // Adds the objects of one stage of an area to the fresh frame.
    using StageFunction = void (*)(StageBuilder& stage, int index);

    // Settings applied to a made object, each doing nothing on a null node.
    class Settings {
    public:
        explicit Settings(platform::Node* node) : _node(node) {}

        // Kept while the body is static and applied once it turns dynamic.
        Settings& mass(float mass);
        Settings& tint(const platform::Color3B& colour);
        // 0 hides the node; its body stays solid.
        Settings& opacity(std::uint8_t opacity);
        Settings& z(int order);
        // Degrees, clockwise positive.
        Settings& rotation(float degrees);
        // The masks of a drawn line instead of the Obstacle ones; set after adding.
        Settings& lineCategory();
        // Moves the node there: for a bold line the mean of its points lands on the point.
        Settings& at(const platform::Vec2& point);

    private:
        platform::Node* _node;
    };

    // A fresh stage of that index made by buildStage, with its hint where the stage has one,
    // autoreleased; null for an index outside the area, and when the level or any object
    // of the stage could not be made.
    static Level* build(int areaId, int index, StageFunction buildStage);

    static Settings with(platform::Node* node) { return Settings(node); }
    // Tints the node, places it and, where it has a body, makes the body non-dynamic; the
    // caller adds it. Answers the node.
    static platform::Node* setObject(platform::Node* node, const platform::Vec2& position,
                                     const platform::Color3B& tint);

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
    platform::Sprite* box(const platform::Size& boxSize, const platform::Vec2& position,
                          Motion motion = Motion::STATIC);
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
    // The unit circle scaled to twice the radius.
    platform::Node* circle(float radius, const platform::Vec2& position, const platform::Color4F& color,
                           Motion motion = Motion::STATIC);
    // The unit circle, added, scaled to the diameter both ways, then placed and settled.
    platform::Node* circleOfDiameter(float diameter, const platform::Vec2& position, const platform::Color4F& color,
                                     Motion motion = Motion::STATIC);
    // A made node added as it is; false when it could not be made.
    bool add(platform::Node* node);
    // A painted polygon in the static grey: one fill, no border, no body. The points are
    // level coordinates.
    platform::DrawNode* decoration(const std::vector<platform::Vec2>& points, int z = DECORATION_Z);
    // A static round-tipped bold line in the static grey, as ramps are drawn.
    platform::DrawNode* rampLine(const std::vector<platform::Vec2>& points, float width);
    // A ramp's drop line from DROP_LENGTH below the end up to it.
    platform::DrawNode* dropLine(const platform::Vec2& end, float width);
    // An unseen static box, solid under a ramp, placed by its reported size.
    platform::Sprite* fillBox(const platform::Size& boxSize, const platform::Vec2& part, const platform::Vec2& point);
    // Unseen static ramp lines filling under the arc, one every second degree from the first
    // angle up to but not including the last: level at the height of each arc point, from
    // the vertical through the first point to it below 270 degrees, from it to the vertical
    // through the last point from 270 on.
    void fillLines(const platform::Vec2& centre, float radius, int fromDegrees, int toDegrees, float width,
                   int z = OBJECT_Z);
    CantTouchArea* noDrawArea(const platform::Size& areaSize, const platform::Vec2& position);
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
    static std::vector<platform::Vec2> arc(const platform::Vec2& centre, float radius, int fromDegrees, int toDegrees,
                                           int stepDegrees = 1);
    // The point of the circle at a whole angle in degrees, counter-clockwise from +x.
    static platform::Vec2 arcPoint(const platform::Vec2& centre, float radius, int degrees);
    // The corners of a rectangle in the order that leaves one side undrawn as a line: open
    // side 0 top, 1 bottom, 2 right, 3 left; empty for any other side.
    static std::vector<platform::Vec2> cornerListByOrientation(const platform::Vec2& centre, const platform::Size& size,
                                                               int orientation);
    // The upper half circle about the origin, every degree from 0 to 180: 181 points.
    static std::vector<platform::Vec2> semicircle(float radius);
    // A trident standing on a stem over the base point: a U 150 wide with arms 200 high, a
    // middle prong 300 high, the stem 100 down to a foot 100 wide; open at the foot's right end.
    static std::vector<platform::Vec2> trident(const platform::Vec2& base);
    // A 180 x 180 square about the centre with a bar 120 long in from its left side 30 above
    // the centre and one in from its right side 30 below, each drawn out and back.
    static std::vector<platform::Vec2> zigzagBox(const platform::Vec2& centre);
    // A tree of height h over the foot at 64: the trunk at x up to h + 24, three pairs of
    // branches 75 out and 30 up from joints at h/4, h/2 and 3h/4 above 24, a foot 150 wide.
    static std::vector<platform::Vec2> tree(float x, float height);

    // The point a box hangs from by the middle of its reported top.
    static const platform::Vec2 TOP_MIDDLE;
    // Ten times a rotating floor's own moment of inertia: a board that turns slowly.
    static constexpr float HEAVY_BOARD_MOMENT = 100000000.0f;

    // An area's setObject: tints, places and fixes a node, and answers it.
    using ObjectPlacer = platform::Node* (*)(platform::Node* node, const platform::Vec2& position);
    // Static boxes each of its own size at its position, made and added in order.
    void sizedBoxes(const std::vector<std::pair<platform::Size, platform::Vec2>>& parts);
    // A factory box passed through the area's setObject, then added.
    void objectBox(ObjectPlacer setObject, const platform::Size& boxSize, const platform::Vec2& position);

    // An X width across and height high about the centre whose four arm ends carry feet foot
    // long pointing outwards: one movable grey line with round tips, crossing at the centre.
    platform::DrawNode* X(const platform::Vec2& centre, float width, float height, float foot);
    // A star of six spokes about the hub as one line: from the first end to the hub, then out
    // to each further end and back. The ends are offsets from the hub.
    static std::vector<platform::Vec2> sixSpokeStar(const platform::Vec2& hub,
                                                    const std::array<platform::Vec2, 6>& ends);

    // The content size a made node reports; zero for one that could not be made.
    static platform::Size reportedSize(const platform::Node* node);
    // A static-grey disc held until the start, tinted, with its mass.
    platform::Node* weight(float radius, const platform::Vec2& position, float mass, const platform::Color3B& tint);
    // Eight movable balls of radius 20 at the cluster places about the centre; each is made,
    // tinted, massed and listed before the next.
    void cluster(const platform::Vec2& centre, float spacing);
    // Spacing above, left of, right of and below the centre, then half the spacing diagonally
    // up left, up right, down left and down right.
    static std::vector<platform::Vec2> clusterPlaces(const platform::Vec2& centre, float spacing);
    // The runs of points one after the other, as one list.
    static std::vector<platform::Vec2> chained(std::initializer_list<std::vector<platform::Vec2>> runs);
    // The star of six spokes whose top end is 160 above the hub, its others 100 out and 60
    // up or 80 down, and 92 straight down.
    static std::vector<platform::Vec2> sixSpokeStar(const platform::Vec2& hub);
    // A lift at its start, running to the end and back, each way in duration seconds.
    Lift* lift(const platform::Size& platformSize, const platform::Vec2& start, const platform::Vec2& end,
               float duration);
    // A gear made dynamic, placed, then made static: it turns on the spot.
    Gear* gear(Gear::Direction direction, float diameter, float toothSize, const platform::Color4F& color,
               const platform::Vec2& position);
    // A decimal share of a length, worked out in double and kept in single precision.
    static float share(double fraction, float length);
    // A post with branches 100 long over the base at x0: the spine from 120 up to 520, left
    // branches at 200 and 360, right ones at 280 and 440, then back down the spine to 100
    // and a base bar 200 wide.
    static std::vector<platform::Vec2> branchedPost(float x0);
    // A goblet about z: a bowl 400 wide at the rim 75 above z and 300 wide at its bottom 75
    // below z, on a stem that long down to a foot bar twice footHalfWidth wide.
    static std::vector<platform::Vec2> goblet(const platform::Vec2& z, float stem, float footHalfWidth = 100.0f);
    // The goblet's bowl filled with discs 40 apart, 7 to a row and 4 rows up from
    // z + (-130, -45), row by row; the fourth place of the bottom row is left for a ball.
    static std::vector<platform::Vec2> gobletDiscPlaces(const platform::Vec2& z);
    static platform::Vec2 gobletBallPlace(const platform::Vec2& z);
    // A movable goblet in the movable grey, in the drawn lines' category where asked, then
    // its 27 movable discs of diameter 40 tinted the movable grey, massed where a mass is
    // given (0 gives none).
    void filledGoblet(const platform::Vec2& z, float stem, float footHalfWidth, bool lineCategory, float discMass);
    // A spoked wheel about the origin: the ring point of every degree from 0 to 360, each
    // followed by the ends of its spoke, if it has one, and the ring point again. Angles
    // 30, 60, 120, 150, 210, 240, 300 and 330 have a spoke 100 long, 90 one 140 long that
    // is drawn with the x radius of a spoke 160 long; ownSpokes gives the ends of the others
    // (none for no spoke).
    static std::vector<platform::Vec2>
    spokedWheel(float radius, const std::function<std::vector<platform::Vec2>(int degrees)>& ownSpokes);
    // The wheel's points as a movable line whose mean is moved onto the axle, then a static
    // pale grey axle disc of diameter 40 and mass 5000 there.
    void wheelOnAxle(const std::vector<platform::Vec2>& wheel, const platform::Vec2& axle);
    // A Y over the post at x: arms halfWidth out to the top t from 100 below it, the post
    // down to 70, a foot as wide at footY.
    static std::vector<platform::Vec2> yStand(float x, float t, float halfWidth, float footY);
    // Five movable weights of diameter 80 and mass 1000 across the middle, 130 apart.
    void weightRow(float y);
    // The rotating floor half the level wide at a sixth of its height, turning with moment
    // 1e8, and left of it a box a quarter wide less 50, centred on a quarter of its reported
    // width.
    void lowRotatingFloor();

    // The level node's own content size, which a few stages read instead of the level size.
    platform::Size levelContentSize() const;
    // A static box enclosure about the middle of the level, moved by offset: a plate 300 wide
    // at y 20, a roof 700 wide at 360, walls 200 high on the plate's ends 130 off the middle,
    // walls 300 high under the roof's ends 330 off it, and a no-draw area over all of it from
    // the plate's top to the roof's top; a lid, when given, is placed between the boxes and
    // the no-draw area.
    void plateAndRoof(const platform::Vec2& offset, const std::function<void()>& lid = nullptr);
    // Four static steps a twelfth of the width wide, each a quarter of two thirds of the
    // height higher than the one before, from a third of the width on, spaced by their reported
    // width and standing on the floor's top at 60; then the floor, a tall block a third wide
    // and two thirds high at five sixths of the width, and a no-draw area a third high on it.
    void stepsAndBlock();
    // A hexagon 200 across and 150 high about the centre without its edge on the open side
    // (top or bottom): the two edges next to the opening end halfOpening either side of the
    // centre line. Six points.
    static std::vector<platform::Vec2> hexagonFrame(const platform::Vec2& centre, bool openAtTop, float halfOpening);

    // A stand about x: a V cup 100 wide and 100 deep with its rim at top, a stem from its
    // bottom down to y 70 and a foot bar 100 wide there.
    static std::vector<platform::Vec2> yStand(float x, float top);

    // The top of the floor wall, read from the measuring wall whether or not a floor is added.
    float floorTop() const { return _base + 2.0f; }
    // Four static steps a twelfth of the width wide rising to the right from a third of it,
    // k = 0..3 tall (k + 1) sixths of the height, side by side on the floor's top by their
    // reported size.
    void steps();
    // The static block a third of the width wide and two thirds of the height tall beside
    // the steps, centred on five sixths of the width, on the floor's top by its reported size.
    platform::Sprite* stepBlock();

    // Five static boxes of that width across the whole width with equal gaps, the outer ones
    // at the edges, alternately 60 and 160 tall from the left, standing on the bottom edge by
    // their reported size.
    void alternatingBoxRow(float boxWidth);

    // A fade-out block of that size and fade time, centred on the position, added.
    FadeOutObject* fadeOut(const platform::Size& blockSize, float seconds, const platform::Vec2& position);
    // A fade-out block whose top right corner stands at the corner.
    FadeOutObject* fadeOutByTopRight(const platform::Size& blockSize, float seconds, const platform::Vec2& corner);
    // Fade-out blocks of one fade time, one for each pair of lower left and upper right
    // corners, in list order: the size is the pair's difference, the block placed by its
    // upper right corner.
    void fadeOutBlocks(const std::vector<std::pair<platform::Vec2, platform::Vec2>>& cornerPairs, float seconds);

    // A rotating floor at the board's default moment, placed and turned to its starting
    // angle (degrees, clockwise positive) before it is added.
    RotateFloor* freeFloor(const platform::Size& boardSize, const platform::Vec2& position, float degrees = 0.0f);

private:
    // Moves the node so that the point part of its reported size stands at point.
    static void place(platform::Node* node, const platform::Vec2& part, const platform::Vec2& point);
    // Switches the body of a made node and, for a movable one, puts it on the start list.
    void settle(platform::Node* node, Motion motion);
    // Settles the node, then adds it.
    void addSettled(platform::Node* node, Motion motion);
    // False, and the stage is marked incomplete, for a node that could not be made.
    bool made(const platform::Node* node);

    Level* _level;
    bool _complete = true;
    platform::Vec2 _center;
    platform::Size _size;
    float _base;
};

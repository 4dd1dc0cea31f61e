/*
 * Builds the larger stage pieces, such as goblets, wheels, stands, stairs and fading blocks, out
 * of boxes, circles, lines and ready-made objects. Some methods are pure geometry and return
 * ordered points for one continuous line; where a shape branches, the path runs back over itself.
 * Others create bodies and hand them on through helpers such as add and box, laying them out from
 * _size, _center and floorTop(). The two groups meet in methods like filledGoblet(), which draws
 * the points of goblet() and fills the places of gobletDiscPlaces().
 */
#include "game/area/StageBuilder.h"

#include "core/PointUtils.h"
#include "game/system/Level.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/object/FadeOutObject.h"
#include "game/system/object/Lift.h"
#include "game/system/object/RotateFloor.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <cmath>

using platform::Color4F;
using platform::Node;
using platform::Size;
using platform::Vec2;

// The compound pieces the stages share, built from the primitives.

const Vec2 StageBuilder::TOP_MIDDLE {0.5f, 1.0f};

void StageBuilder::sizedBoxes(const std::vector<std::pair<Size, Vec2>>& parts)
{
    for (const auto& [boxSize, position] : parts) {
        box(boxSize, position);
    }
}

void StageBuilder::objectBox(ObjectPlacer setObject, const Size& boxSize, const Vec2& position)
{
    platform::Sprite* box = PrimitiveFactory::createBox(boxSize);
    // A box that could not be created reaches add as null without running setObject, so the placer
    // can rely on a real sprite.
    add(box != nullptr ? setObject(box, position) : nullptr);
}

// Draws both diagonals and the four feet as one unbroken line. After the lower right foot the path
// returns through the centre to the lower left, then crosses to the upper right, so parts of the
// diagonals are covered twice.
platform::DrawNode* StageBuilder::X(const Vec2& centre, float width, float height, float foot)
{
    const float left = centre.x - width / 2.0f;
    const float right = centre.x + width / 2.0f;
    const float top = centre.y + height / 2.0f;
    const float bottom = centre.y - height / 2.0f;
    return greyLine({Vec2(left - foot, top), Vec2(left, top), Vec2(right, bottom), Vec2(right + foot, bottom),
                     Vec2(right, bottom), centre, Vec2(left, bottom), Vec2(left - foot, bottom), Vec2(left, bottom),
                     Vec2(right, top), Vec2(right + foot, top)},
                    PrimitiveFactory::ROUND);
}

// Ends are offsets from the hub. Returning to the hub between tips keeps the line from joining
// neighbouring tips directly; six ends give 12 points, starting at the first tip and finishing on
// the hub.
std::vector<Vec2> StageBuilder::sixSpokeStar(const Vec2& hub, const std::array<Vec2, 6>& ends)
{
    std::vector<Vec2> points {hub + ends.front()};
    for (std::size_t i = 1; i < ends.size(); ++i) {
        points.push_back(hub);
        points.push_back(hub + ends[i]);
    }
    points.push_back(hub);
    return points;
}

// Gives a default Size for a null node, so the result of a failed creation can be measured without
// a check.
Size StageBuilder::reportedSize(const Node* node)
{
    return node != nullptr ? node->getContentSize() : Size();
}

// The disc starts in the static grey, then gets its own tint and mass; Motion::MOVABLE is what
// sets it apart from the fixed circles.
Node* StageBuilder::weight(float radius, const Vec2& position, float mass, const platform::Color3B& tint)
{
    Node* disc = circle(radius, position, STATIC_GREY, Motion::MOVABLE);
    with(disc).tint(tint).mass(mass);
    return disc;
}

void StageBuilder::cluster(const Vec2& centre, float spacing)
{
    constexpr float CLUSTER_BALL_RADIUS = 20.0f;
    constexpr float CLUSTER_BALL_MASS = 1000.0f;
    for (const Vec2& place : clusterPlaces(centre, spacing)) {
        weight(CLUSTER_BALL_RADIUS, place, CLUSTER_BALL_MASS, MOVABLE_BYTES);
    }
}

// Four places lie at full spacing on the axes and four at half spacing on the diagonals, forming a
// diamond with an empty centre. The nearest neighbours are spacing / 1.414 apart: a spacing of 60
// gives about 42.4, just clear of the 40 diameter used by cluster(), while anything under about
// 56.6 would overlap.
std::vector<Vec2> StageBuilder::clusterPlaces(const Vec2& centre, float spacing)
{
    const float half = spacing / 2.0f;
    std::vector<Vec2> places;
    for (const Vec2& offset : {Vec2(0.0f, spacing), Vec2(-spacing, 0.0f), Vec2(spacing, 0.0f), Vec2(0.0f, -spacing),
                               Vec2(-half, half), Vec2(half, half), Vec2(-half, -half), Vec2(half, -half)}) {
        places.push_back(centre + offset);
    }
    return places;
}

// Joins the runs in order and keeps repeated points at the seams. The last point of one run is
// linked to the first of the next when the result is drawn as a line.
std::vector<Vec2> StageBuilder::chained(std::initializer_list<std::vector<Vec2>> runs)
{
    std::vector<Vec2> points;
    for (const std::vector<Vec2>& run : runs) {
        points.insert(points.end(), run.begin(), run.end());
    }
    return points;
}

std::vector<Vec2> StageBuilder::sixSpokeStar(const Vec2& hub)
{
    return sixSpokeStar(hub,
                        {Vec2(0.0f, 160.0f), Vec2(-100.0f, 60.0f), Vec2(-100.0f, -80.0f), Vec2(0.0f, -92.0f),
                         Vec2(100.0f, -80.0f), Vec2(100.0f, 60.0f)});
}

Lift* StageBuilder::lift(const Size& platformSize, const Vec2& start, const Vec2& end, float duration)
{
    Lift* lift = Lift::create(platformSize, start, end, duration);
    add(lift);
    return lift;
}

// Position and the non-dynamic body are set before add, so the gear enters the level already fixed
// in place. If creation fails, the gear is returned without being configured or added.
Gear* StageBuilder::gear(Gear::Direction direction, float diameter, float toothSize, const Color4F& color,
                         const Vec2& position)
{
    Gear* gear = Gear::create(direction, diameter, true, toothSize, color, POLYGON_MATERIAL);
    if (made(gear)) {
        gear->setPosition(position);
        gear->getPhysicsBody()->setDynamic(false);
        add(gear);
    }
    return gear;
}

// Multiplies in double and narrows once at the end, so the fraction is not rounded to float before
// it is used.
float StageBuilder::share(double fraction, float length)
{
    return static_cast<float>(fraction * static_cast<double>(length));
}

// Traces a vertical spine with side branches, then drops straight from the top to a flat base at y
// 100.
std::vector<Vec2> StageBuilder::branchedPost(float x0)
{
    constexpr float SPINE_FOOT = 120.0f;
    constexpr float STEP = 80.0f;
    constexpr float BRANCH = 100.0f;
    std::vector<Vec2> points;
    for (int k = 0; k < 14; ++k) {
        float x = x0;
        // Every third point is a branch tip, at k = 2, 5, 8 and 11, alternating left and right
        // because k alternates between even and odd.
        if ((k + 1) % 3 == 0) {
            x = k % 2 == 0 ? x0 - BRANCH : x0 + BRANCH;
        }
        // The integer division gives a tip and the spine points around it the same height, so the
        // branch is level. For k = 1, 2 and 3 it yields 1, hence y 200; k = 13 yields 5, the top
        // at 520.
        points.emplace_back(x, SPINE_FOOT + STEP * static_cast<float>((k + 2) / 3));
    }
    points.insert(points.end(), {Vec2(x0, 100.0f), Vec2(x0 - BRANCH, 100.0f), Vec2(x0 + BRANCH, 100.0f)});
    return points;
}

// The path runs from the left rim down the stem, across the foot and back up to the right rim. The
// bowl is 150 high around z, and stem is measured from its bottom: z.y = 300 with a stem of 100
// puts the foot at 125.
std::vector<Vec2> StageBuilder::goblet(const Vec2& z, float stem, float footHalfWidth)
{
    const float bottom = z.y - 75.0f;
    const float foot = bottom - stem;
    return {Vec2(z.x - 200.0f, z.y + 75.0f), Vec2(z.x - 150.0f, bottom),      Vec2(z.x, bottom), Vec2(z.x, foot),
            Vec2(z.x - footHalfWidth, foot), Vec2(z.x + footHalfWidth, foot), Vec2(z.x, foot),   Vec2(z.x, bottom),
            Vec2(z.x + 150.0f, bottom),      Vec2(z.x + 200.0f, z.y + 75.0f)};
}

// Fills a grid of seven columns and four rows at a pitch of 40, bottom row first, leaving out
// index 3. That gap is (z.x - 10, z.y - 45), the point gobletBallPlace() returns, so the two must
// change together.
std::vector<Vec2> StageBuilder::gobletDiscPlaces(const Vec2& z)
{
    constexpr int COLUMNS = 7;
    constexpr int PLACES = 28;
    constexpr int BALL_PLACE = 3;
    std::vector<Vec2> places;
    for (int i = 0; i < PLACES; ++i) {
        if (i != BALL_PLACE) {
            places.emplace_back(z.x - 130.0f + 40.0f * static_cast<float>(i % COLUMNS),
                                z.y - 45.0f + 40.0f * static_cast<float>(i / COLUMNS));
        }
    }
    return places;
}

Vec2 StageBuilder::gobletBallPlace(const Vec2& z)
{
    return Vec2(z.x - 10.0f, z.y - 45.0f);
}

// The 40 diameter equals the grid pitch, so neighbouring discs just touch. A discMass of zero or
// less keeps the mass the circle was created with. The gap for the ball is left empty here.
void StageBuilder::filledGoblet(const Vec2& z, float stem, float footHalfWidth, bool lineCategory, float discMass)
{
    constexpr float DISC_DIAMETER = 40.0f;
    platform::DrawNode* bowl = greyLine(goblet(z, stem, footHalfWidth), PrimitiveFactory::ROUND);
    if (lineCategory) {
        with(bowl).lineCategory();
    }
    for (const Vec2& place : gobletDiscPlaces(z)) {
        Node* disc = circleOfDiameter(DISC_DIAMETER, place, STATIC_GREY, Motion::MOVABLE);
        with(disc).tint(MOVABLE_BYTES);
        if (discMass > 0.0f) {
            with(disc).mass(discMass);
        }
    }
}

// Walks the rim degree by degree around the origin, stepping out to a spoke and back to the same
// rim point. Both 0 and 360 are visited, which closes the ring and means ownSpokes is asked about
// that direction twice. The callback must be set and return an empty list where it wants no spoke.
std::vector<Vec2> StageBuilder::spokedWheel(float radius,
                                            const std::function<std::vector<Vec2>(int degrees)>& ownSpokes)
{
    std::vector<Vec2> points;
    for (int degrees = 0; degrees <= 360; ++degrees) {
        const Vec2 ring = arcPoint(Vec2::ZERO, radius, degrees);
        points.push_back(ring);
        std::vector<Vec2> spoke;
        // Matches 30, 60, 120, 150, 210, 240, 300 and 330; apart from 90, handled next, the right
        // angles are left to ownSpokes.
        if (degrees % 30 == 0 && degrees % 90 != 0) {
            spoke = {arcPoint(Vec2::ZERO, radius + 100.0f, degrees)};
        } else if (degrees == 90) {
            const float radians = zf::core::RADIAN(90.0f);
            spoke = {Vec2((radius + 160.0f) * std::cos(radians), (radius + 140.0f) * std::sin(radians))};
        } else {
            spoke = ownSpokes(degrees);
        }
        if (!spoke.empty()) {
            points.insert(points.end(), spoke.begin(), spoke.end());
            points.push_back(ring);
        }
    }
    return points;
}

// The wheel points are relative to the hub, so they need the move to axle; the disc is created
// there directly.
void StageBuilder::wheelOnAxle(const std::vector<Vec2>& wheel, const Vec2& axle)
{
    constexpr float AXLE_DIAMETER = 40.0f;
    constexpr float AXLE_MASS = 5000.0f;
    with(greyLine(wheel, PrimitiveFactory::ROUND)).at(axle);
    with(circleOfDiameter(AXLE_DIAMETER, axle, STATIC_GREY)).tint(PALE_GREY).mass(AXLE_MASS);
}

// The stem ends at y 70 whatever footY is, so a footY of 70 gives a level foot. The fork is
// visited twice to draw both arms in one line.
std::vector<Vec2> StageBuilder::yStand(float x, float t, float halfWidth, float footY)
{
    const Vec2 fork(x, t - 100.0f);
    return {Vec2(x - halfWidth, t),    fork, Vec2(x + halfWidth, t), fork, Vec2(x, 70.0f), Vec2(x - halfWidth, footY),
            Vec2(x + halfWidth, footY)};
}

// Five weights centred on the level, from 260 left of the middle to 260 right of it.
void StageBuilder::weightRow(float y)
{
    constexpr float RADIUS = 40.0f;
    constexpr float MASS = 1000.0f;
    // A gap of 50 and a diameter.
    constexpr float PITCH = 130.0f;
    for (int k = -2; k <= 2; ++k) {
        weight(RADIUS, Vec2(_center.x + PITCH * static_cast<float>(k), y), MASS, MOVABLE_BYTES);
    }
}

void StageBuilder::lowRotatingFloor()
{
    const float y = _size.height / 6.0f;
    rotatingFloor(Size(_center.x, 40.0f), Vec2(_center.x, y), 1e8f);
    placedBox(Size(_size.width / 4.0f - 50.0f, 40.0f), Vec2(0.25f, 0.5f), Vec2(0.0f, y));
}

Size StageBuilder::levelContentSize() const
{
    return _level->getContentSize();
}

// Boxes are placed by their centres: the plate spans y 0 to 40, the inner posts stand on it up to
// 240, and the outer posts reach from 40 to the roof's underside at 340. The lid callback may be
// empty, and runs before the no-draw area over y 40 to 380 is added.
void StageBuilder::plateAndRoof(const Vec2& offset, const std::function<void()>& lid)
{
    const float x = _center.x;
    box(Size(300.0f, 40.0f), Vec2(x, 20.0f) + offset);
    box(Size(700.0f, 40.0f), Vec2(x, 360.0f) + offset);
    const Size inner(40.0f, 200.0f);
    box(inner, Vec2(x - 130.0f, 140.0f) + offset);
    box(inner, Vec2(x + 130.0f, 140.0f) + offset);
    const Size outer(40.0f, 300.0f);
    box(outer, Vec2(x - 330.0f, 190.0f) + offset);
    box(outer, Vec2(x + 330.0f, 190.0f) + offset);
    if (lid) {
        lid();
    }
    noDrawArea(Size(700.0f, 340.0f), Vec2(x, 210.0f) + offset);
}

// The no-draw area rests on top of the block and is as wide, reaching from two thirds of the level
// height above the floor to the full height. Note that steps() reads floorTop() before floor()
// runs.
void StageBuilder::stepsAndBlock()
{
    steps();
    floor();
    stepBlock();
    noDrawArea(Size(_size.width / 3.0f, _size.height / 3.0f),
               Vec2(_size.width * 5.0f / 6.0f, floorTop() + _size.height * 2.0f / 3.0f + _size.height / 6.0f));
}

// Lists the outline from one lip of the opening round to the other, leaving a gap of twice
// halfOpening. With halfOpening 30 the gap is 60 wide; zero would close it to a point.
std::vector<Vec2> StageBuilder::hexagonFrame(const Vec2& centre, bool openAtTop, float halfOpening)
{
    const float x = centre.x;
    const float y = centre.y;
    // The open side's height, then the closed side's.
    const float open = openAtTop ? y + 75.0f : y - 75.0f;
    const float closed = openAtTop ? y - 75.0f : y + 75.0f;
    return {Vec2(x - halfOpening, open), Vec2(x - 100.0f, y), Vec2(x - 50.0f, closed),
            Vec2(x + 50.0f, closed),     Vec2(x + 100.0f, y), Vec2(x + halfOpening, open)};
}

std::vector<Vec2> StageBuilder::yStand(float x, float top)
{
    return yStand(x, top, 50.0f, 70.0f);
}

// Four stairs rising to two thirds of the level height, the height of stepBlock(). In a level 600
// high they are 100, 200, 300 and 400 tall.
void StageBuilder::steps()
{
    const float width = _size.width / 12.0f;
    for (int k = 0; k < 4; ++k) {
        const float height = _size.height * 2.0f / 3.0f * static_cast<float>(k + 1) / 4.0f;
        // Side by side by the reported width, one more than the body's.
        const float left = _size.width / 3.0f + static_cast<float>(k) * (width + 1.0f);
        placedBox(Size(width, height), BOTTOM_LEFT, Vec2(left, floorTop()));
    }
}

platform::Sprite* StageBuilder::stepBlock()
{
    return placedBox(Size(_size.width / 3.0f, _size.height * 2.0f / 3.0f), BOTTOM_MIDDLE,
                     Vec2(_size.width * 5.0f / 6.0f, floorTop()));
}

// Spreads five boxes over the full width with four equal gaps. A width of 1100 and boxes of 100
// give gaps of 150 and centres 250 apart. Boxes wider than a fifth of the level make the gap
// negative and overlap.
void StageBuilder::alternatingBoxRow(float boxWidth)
{
    constexpr int COUNT = 5;
    const float gap = (_size.width - COUNT * boxWidth) / (COUNT - 1);
    for (int i = 0; i < COUNT; ++i) {
        const float x = _center.x + static_cast<float>(i - COUNT / 2) * (boxWidth + gap);
        placedBox(Size(boxWidth, i % 2 == 0 ? 60.0f : 160.0f), BOTTOM_MIDDLE, Vec2(x, 0.0f));
    }
}

// The position is set after a successful add; otherwise the pointer is returned without being
// moved.
FadeOutObject* StageBuilder::fadeOut(const Size& blockSize, float seconds, const Vec2& position)
{
    FadeOutObject* block = FadeOutObject::create(blockSize, seconds);
    if (add(block)) {
        block->setPosition(position);
    }
    return block;
}

// The zero position is temporary: place() then aligns the block by its top right corner.
FadeOutObject* StageBuilder::fadeOutByTopRight(const Size& blockSize, float seconds, const Vec2& corner)
{
    FadeOutObject* block = fadeOut(blockSize, seconds, Vec2::ZERO);
    place(block, TOP_RIGHT, corner);
    return block;
}

// Each pair must be lower left, then upper right, or the size turns negative. Corners (100, 200)
// and (180, 240) give an 80 by 40 block.
void StageBuilder::fadeOutBlocks(const std::vector<std::pair<Vec2, Vec2>>& cornerPairs, float seconds)
{
    for (const auto& [lowerLeft, upperRight] : cornerPairs) {
        fadeOutByTopRight(Size(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y), seconds, upperRight);
    }
}

// Degrees follow the node's rotation units, and both position and angle are set before the board
// is added.
RotateFloor* StageBuilder::freeFloor(const Size& boardSize, const Vec2& position, float degrees)
{
    RotateFloor* floor = RotateFloor::create(boardSize);
    if (made(floor)) {
        floor->setPosition(position);
        floor->setRotation(degrees);
        add(floor);
    }
    return floor;
}

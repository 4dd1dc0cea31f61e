/*
 * Draws small named pictures, such as a bell or a teapot, from a few circles, rectangles, lines
 * and polygons. The kind selects a routine from a table, and the routine draws through a pen that
 * converts fractions of the target box into canvas pixels. Each routine receives a main and an
 * accent paint, so one design can appear in different colours. Shapes are blended in call order,
 * so the order within a routine decides what lies on top, and overlaps blend twice if a paint is
 * translucent.
 */
#include "tools/assets/DecorationPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace assets {

namespace {

constexpr float PI = 3.14159265f;

// Draws in unit coordinates: (0, 0) is the box's top-left corner, (1, 1) its bottom-right;
// radii and widths are fractions of the box's shorter side.
class UnitPen {
public:
    // In a 200x100 box the scale is 100, so a radius of 0.1 is 10 pixels while u = 0.5 lies 100
    // pixels from the left. Positions stretch with the box, but circles stay round.
    UnitPen(Canvas& canvas, const Bounds& box) : _canvas(canvas), _box(box), _scale(std::min(box.width, box.height))
    {
    }

    void rect(float u, float v, float w, float h, float radius, const Paint& paint)
    {
        // Width and height follow the box's own sides, so a rectangle stretches with it; only the
        // corner radius uses the shorter side.
        _canvas.fill(Shape::roundedRect(x(u), y(v), w * _box.width, h * _box.height, radius * _scale), paint);
    }
    void circle(float u, float v, float radius, const Paint& paint)
    {
        _canvas.fill(Shape::circle(x(u), y(v), radius * _scale), paint);
    }
    void ring(float u, float v, float radius, float width, const Paint& paint)
    {
        // The stroke runs inwards, so `radius` is the outer edge: radius 0.2 with width 0.08
        // leaves a hole of radius 0.12.
        _canvas.strokeInside(Shape::circle(x(u), y(v), radius * _scale), paint, width * _scale);
    }
    void line(float u1, float v1, float u2, float v2, float width, const Paint& paint)
    {
        _canvas.fill(Shape::line(x(u1), y(v1), x(u2), y(v2), width * _scale), paint);
    }
    void poly(std::initializer_list<std::pair<float, float>> points, const Paint& paint)
    {
        std::vector<std::pair<float, float>> pixels;
        for (const auto& [u, v] : points) {
            pixels.emplace_back(x(u), y(v));
        }
        _canvas.fill(Shape::polygon(std::move(pixels)), paint);
    }
    // A star of `points` tips around (u, v), the inner corners at `inner` of the radius.
    void star(float u, float v, float radius, int points, float inner, const Paint& paint)
    {
        std::vector<std::pair<float, float>> pixels;
        for (int corner = 0; corner < 2 * points; ++corner) {
            // Tips and inner corners alternate, starting straight up because y grows downwards.
            // Five tips make ten corners, 36 degrees apart.
            const float angle = -PI / 2.0f + PI * static_cast<float>(corner) / static_cast<float>(points);
            const float length = (corner % 2 == 0 ? radius : radius * inner) * _scale;
            // The offset is added in pixels after the centre is mapped, so a star keeps its
            // proportions in a box that is not square.
            pixels.emplace_back(x(u) + length * std::cos(angle), y(v) + length * std::sin(angle));
        }
        _canvas.fill(Shape::polygon(std::move(pixels)), paint);
    }
    void heart(float u, float v, float size, const Paint& paint)
    {
        // Two lobes and a triangle pointing down. The lobe centres are 0.48 of the size apart with
        // radii of 0.26, so in a square box they overlap slightly and leave no gap in the middle.
        circle(u - 0.24f * size, v - 0.1f * size, 0.26f * size, paint);
        circle(u + 0.24f * size, v - 0.1f * size, 0.26f * size, paint);
        poly({{u - 0.49f * size, v - 0.02f * size}, {u + 0.49f * size, v - 0.02f * size}, {u, v + 0.5f * size}},
             paint);
    }

private:
    // Nothing limits u and v to 0..1: values beyond that land outside the box, and only the canvas
    // edge clips them.
    float x(float u) const { return _box.x + u * _box.width; }
    float y(float v) const { return _box.y + v * _box.height; }

    // Held by reference, so the pen must not outlive the canvas.
    Canvas& _canvas;
    Bounds _box;
    float _scale;
};

Paint solid(float r, float g, float b, float a = 1.0f)
{
    return Paint::solid({r, g, b, a});
}

const Paint WHITE = solid(1.0f, 1.0f, 1.0f);
const Paint DARK = solid(0.18f, 0.2f, 0.2f);
// Laid over a colour, this keeps 82% of it and so darkens any paint without knowing what it is.
const Paint SHADE = solid(0.0f, 0.0f, 0.0f, 0.18f);

using Routine = std::function<void(UnitPen&, const Paint&, const Paint&)>;

// The table is built on the first call and shared afterwards. Its keys are the names draw()
// accepts, and a repeated key would be ignored in favour of the first. Routines keep their
// coordinates within the unit box and hold no state, so a new decoration needs only a new entry.
const std::map<std::string, Routine>& routines()
{
    static const std::map<std::string, Routine> table {
        {"bell",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.5f, 0.06f}, {0.76f, 0.3f}, {0.8f, 0.7f}, {0.96f, 0.84f}, {0.04f, 0.84f}, {0.2f, 0.7f},
                       {0.24f, 0.3f}},
                      main);
             // The clapper spans v 0.74 to 0.98 and so crosses the rim at 0.84; it comes after the
             // body to stay visible.
             pen.circle(0.5f, 0.86f, 0.12f, accent);
             pen.circle(0.5f, 0.08f, 0.07f, accent);
         }},
        {"figure",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.18f, 0.42f, 0.64f, 0.56f, 0.3f, main);
             // The head reaches down to v 0.52, well into the body that starts at 0.42, so the two
             // join without a gap.
             pen.circle(0.5f, 0.28f, 0.24f, main);
             pen.rect(0.18f, 0.62f, 0.64f, 0.08f, 0.0f, accent);
             pen.circle(0.41f, 0.26f, 0.04f, DARK);
             pen.circle(0.59f, 0.26f, 0.04f, DARK);
         }},
        {"star",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // The centre sits below the middle because the lower tips reach less far than the top
             // one: the star spans about v 0.06 to 0.93.
             pen.star(0.5f, 0.54f, 0.48f, 5, 0.45f, main);
             // The main star's inner corners lie at 0.48 * 0.45 = 0.216, so this one of radius 0.2
             // stays inside it.
             pen.star(0.5f, 0.54f, 0.2f, 5, 0.45f, accent);
         }},
        {"shuriken",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // Four tips with deep inner corners, at 0.48 * 0.3 = 0.144 from the centre, which
             // still leaves room for the disc of 0.08.
             pen.star(0.5f, 0.5f, 0.48f, 4, 0.3f, main);
             pen.circle(0.5f, 0.5f, 0.08f, accent);
         }},
        {"sock",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.3f, 0.16f, 0.4f, 0.6f, 0.0f, main);
             // The foot overlaps the leg between v 0.6 and 0.76, so together they read as one L
             // shape.
             pen.rect(0.3f, 0.6f, 0.64f, 0.36f, 0.18f, main);
             pen.rect(0.26f, 0.04f, 0.48f, 0.16f, 0.06f, accent);
         }},
        {"cane",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // Each segment starts where the previous one ends, bending the shaft into a hook.
             pen.line(0.62f, 0.3f, 0.62f, 0.94f, 0.2f, main);
             pen.line(0.62f, 0.3f, 0.5f, 0.08f, 0.2f, main);
             pen.line(0.5f, 0.08f, 0.3f, 0.2f, 0.2f, main);
             pen.line(0.3f, 0.2f, 0.3f, 0.34f, 0.2f, main);
             // The stripes run from u 0.55 to 0.69, centred on the shaft at 0.62.
             for (float v : {0.42f, 0.6f, 0.78f}) {
                 pen.line(0.55f, v, 0.69f, v - 0.06f, 0.06f, accent);
             }
         }},
        {"present",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.04f, 0.24f, 0.92f, 0.72f, 0.04f, main);
             pen.rect(0.43f, 0.24f, 0.14f, 0.72f, 0.0f, accent);
             pen.rect(0.04f, 0.5f, 0.92f, 0.12f, 0.0f, accent);
             // The two loops touch at u 0.5, above the upright ribbon, and dip to v 0.28, just
             // over the box's top edge at 0.24.
             pen.circle(0.38f, 0.16f, 0.12f, accent);
             pen.circle(0.62f, 0.16f, 0.12f, accent);
         }},
        {"sleigh",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.06f, 0.2f}, {0.3f, 0.2f}, {0.36f, 0.46f}, {0.94f, 0.46f}, {0.86f, 0.76f}, {0.14f, 0.76f}},
                      main);
             pen.line(0.06f, 0.92f, 0.96f, 0.92f, 0.08f, accent);
             // The struts join the body's lower edge at v 0.76 to the runner at 0.92.
             pen.line(0.28f, 0.76f, 0.28f, 0.92f, 0.06f, accent);
             pen.line(0.74f, 0.76f, 0.74f, 0.92f, 0.06f, accent);
         }},
        {"candle",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.28f, 0.34f, 0.44f, 0.64f, 0.04f, main);
             pen.line(0.5f, 0.34f, 0.5f, 0.26f, 0.04f, DARK);
             // The flame's lower tip at v 0.28 covers the end of the wick, which rises to 0.26, so
             // it must be drawn after it.
             pen.poly({{0.5f, 0.02f}, {0.64f, 0.18f}, {0.5f, 0.28f}, {0.36f, 0.18f}}, accent);
         }},
        {"maki",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // Discs go from largest to smallest, each leaving a rim of the one below: 0.08 of
             // accent, then 0.22 of white. In reverse order the largest would hide the others.
             pen.circle(0.5f, 0.5f, 0.48f, accent);
             pen.circle(0.5f, 0.5f, 0.4f, WHITE);
             pen.circle(0.5f, 0.5f, 0.18f, main);
         }},
        {"sushi",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.08f, 0.42f, 0.84f, 0.54f, 0.25f, WHITE);
             pen.rect(0.02f, 0.12f, 0.96f, 0.42f, 0.2f, main);
             // The band runs from the top of the upper piece at v 0.12 to the bottom of the white
             // one at 0.96, so it comes last to wrap both.
             pen.rect(0.42f, 0.12f, 0.16f, 0.84f, 0.0f, accent);
         }},
        {"fan",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.5f, 0.9f}, {0.02f, 0.4f}, {0.14f, 0.18f}, {0.32f, 0.06f}, {0.5f, 0.02f}, {0.68f, 0.06f},
                       {0.86f, 0.18f}, {0.98f, 0.4f}},
                      main);
             for (float u : {0.14f, 0.32f, 0.5f, 0.68f, 0.86f}) {
                 pen.line(0.5f, 0.9f, u, 0.12f, 0.02f, accent);
             }
             // Covers the point where all five ribs meet.
             pen.circle(0.5f, 0.88f, 0.06f, accent);
         }},
        {"mountain",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.02f, 0.96f}, {0.36f, 0.12f}, {0.64f, 0.12f}, {0.98f, 0.96f}}, main);
             // The cap shares the summit corners with the mountain. At v 0.38 the left slope lies
             // at about u 0.255, so the cap's corner at 0.26 follows it closely; the lower edge
             // zigzags like a snow line.
             pen.poly({{0.26f, 0.38f}, {0.36f, 0.12f}, {0.64f, 0.12f}, {0.74f, 0.38f}, {0.6f, 0.32f}, {0.5f, 0.4f},
                       {0.4f, 0.32f}},
                      accent);
         }},
        {"gate",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.18f, 0.14f, 0.12f, 0.84f, 0.0f, main);
             pen.rect(0.7f, 0.14f, 0.12f, 0.84f, 0.0f, main);
             pen.poly({{0.0f, 0.04f}, {1.0f, 0.04f}, {0.94f, 0.16f}, {0.06f, 0.16f}}, main);
             // The crossbar spans u 0.1 to 0.9, passing each pillar by 0.08.
             pen.rect(0.1f, 0.3f, 0.8f, 0.08f, 0.0f, accent);
         }},
        {"bridge",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // The outline follows the deck's upper edge to the right and returns along the lower
             // one, each point 0.16 further down, so the vertical thickness stays even.
             pen.poly({{0.0f, 0.7f}, {0.2f, 0.5f}, {0.5f, 0.42f}, {0.8f, 0.5f}, {1.0f, 0.7f}, {1.0f, 0.86f},
                       {0.8f, 0.66f}, {0.5f, 0.58f}, {0.2f, 0.66f}, {0.0f, 0.86f}},
                      main);
             pen.line(0.04f, 0.4f, 0.2f, 0.24f, 0.06f, accent);
             pen.line(0.2f, 0.24f, 0.8f, 0.24f, 0.06f, accent);
             pen.line(0.8f, 0.24f, 0.96f, 0.4f, 0.06f, accent);
             // The outer posts end on the deck's edge at v 0.5; the middle one runs into the deck,
             // whose top is at 0.42 there.
             for (float u : {0.2f, 0.5f, 0.8f}) {
                 pen.line(u, 0.24f, u, 0.5f, 0.05f, accent);
             }
         }},
        {"rice_ball",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.5f, 0.04f}, {0.96f, 0.92f}, {0.04f, 0.92f}}, main);
             // The strip ends at v 0.92, level with the triangle's base.
             pen.rect(0.3f, 0.62f, 0.4f, 0.3f, 0.0f, accent);
         }},
        {"origami",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.5f, 0.04f}, {0.96f, 0.6f}, {0.5f, 0.96f}, {0.04f, 0.6f}}, main);
             // Darkens only the left half, so a single main paint shows two facets with the fold
             // at u 0.5.
             pen.poly({{0.5f, 0.04f}, {0.5f, 0.96f}, {0.04f, 0.6f}}, SHADE);
             pen.line(0.5f, 0.04f, 0.5f, 0.96f, 0.02f, accent);
         }},
        {"bamboo",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.22f, 0.08f}, {0.38f, 0.02f}, {0.38f, 0.7f}, {0.22f, 0.7f}}, main);
             pen.poly({{0.42f, 0.0f}, {0.58f, 0.0f}, {0.58f, 0.7f}, {0.42f, 0.7f}}, main);
             pen.poly({{0.62f, 0.02f}, {0.78f, 0.08f}, {0.78f, 0.7f}, {0.62f, 0.7f}}, main);
             // Drawn last so that it covers the stalks' lower ends, which stop at v 0.7 behind it.
             pen.rect(0.12f, 0.62f, 0.76f, 0.36f, 0.06f, accent);
         }},
        {"tower",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // One polygon makes both legs: the point at (0.5, 0.36) cuts the gap between them up
             // into the shape.
             pen.poly({{0.46f, 0.0f}, {0.54f, 0.0f}, {0.96f, 1.0f}, {0.76f, 1.0f}, {0.5f, 0.36f}, {0.24f, 1.0f},
                       {0.04f, 1.0f}},
                      main);
             // At v 0.44 the legs' outer edges lie at about u 0.275 and 0.725, so the bar bridges
             // the gap without sticking out.
             pen.rect(0.3f, 0.44f, 0.4f, 0.05f, 0.0f, accent);
             pen.rect(0.16f, 0.72f, 0.68f, 0.05f, 0.0f, accent);
         }},
        {"flower",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             for (int petal = 0; petal < 5; ++petal) {
                 const float angle = -PI / 2.0f + 2.0f * PI * static_cast<float>(petal) / 5.0f;
                 // Petals sit 72 degrees apart, starting at the top, and overlap their neighbours.
                 // They leave a small hole in the middle that the accent disc hides. Unlike a
                 // star's corners, these offsets stretch with the box.
                 pen.circle(0.5f + 0.26f * std::cos(angle), 0.5f + 0.26f * std::sin(angle), 0.22f, main);
             }
             pen.circle(0.5f, 0.5f, 0.14f, accent);
         }},
        {"cup",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // The handle is a full ring drawn first; the body, reaching to u 0.74, then covers
             // its left part and leaves a loop.
             pen.ring(0.76f, 0.48f, 0.18f, 0.06f, main);
             pen.rect(0.1f, 0.2f, 0.64f, 0.74f, 0.16f, main);
             pen.rect(0.14f, 0.24f, 0.56f, 0.12f, 0.06f, accent);
         }},
        {"teapot",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // Spout and handle come before the body, which hides the ends that run into it.
             pen.line(0.2f, 0.56f, 0.04f, 0.36f, 0.1f, main);
             pen.ring(0.82f, 0.56f, 0.16f, 0.06f, main);
             pen.circle(0.48f, 0.6f, 0.36f, main);
             pen.rect(0.3f, 0.16f, 0.36f, 0.12f, 0.06f, accent);
             pen.circle(0.48f, 0.12f, 0.06f, accent);
         }},
        {"umbrella",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.line(0.5f, 0.4f, 0.5f, 0.9f, 0.05f, accent);
             pen.line(0.5f, 0.9f, 0.62f, 0.9f, 0.05f, accent);
             // The canopy reaches down to v 0.46 and covers the top of the stick, which starts at
             // 0.4.
             pen.poly({{0.02f, 0.46f}, {0.12f, 0.24f}, {0.3f, 0.1f}, {0.5f, 0.06f}, {0.7f, 0.1f}, {0.88f, 0.24f},
                       {0.98f, 0.46f}},
                      main);
         }},
        {"heart",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             // At this size the heart reaches from u 0.02 to 0.98 in a square box, with its tip at
             // v 0.98.
             pen.heart(0.5f, 0.5f, 0.96f, main);
             pen.circle(0.3f, 0.34f, 0.08f, accent);
         }},
        {"balloon",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.line(0.5f, 0.7f, 0.44f, 0.98f, 0.02f, accent);
             pen.circle(0.5f, 0.38f, 0.36f, main);
             // The knot covers the start of the string at v 0.7 and overlaps the balloon, which
             // ends at 0.74.
             pen.poly({{0.5f, 0.7f}, {0.56f, 0.78f}, {0.44f, 0.78f}}, main);
         }},
        {"key",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.ring(0.5f, 0.22f, 0.2f, 0.08f, main);
             // The shaft begins at v 0.42, exactly where the ring's outer edge ends (0.22 + 0.2).
             pen.line(0.5f, 0.42f, 0.5f, 0.94f, 0.12f, main);
             pen.line(0.5f, 0.78f, 0.68f, 0.78f, 0.1f, main);
             pen.line(0.5f, 0.92f, 0.68f, 0.92f, 0.1f, main);
             pen.circle(0.5f, 0.22f, 0.06f, accent);
         }},
        {"envelope",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.04f, 0.16f, 0.92f, 0.68f, 0.04f, main);
             // The two lines meet at (0.5, 0.54) to form the flap, and the heart below begins at
             // about that height.
             pen.line(0.06f, 0.2f, 0.5f, 0.54f, 0.04f, accent);
             pen.line(0.5f, 0.54f, 0.94f, 0.2f, 0.04f, accent);
             pen.heart(0.5f, 0.6f, 0.18f, accent);
         }},
        {"lock",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.ring(0.5f, 0.36f, 0.26f, 0.08f, accent);
             // Covers the ring from v 0.4 down, so only an arch remains as the shackle.
             pen.rect(0.14f, 0.4f, 0.72f, 0.56f, 0.08f, main);
             pen.circle(0.5f, 0.62f, 0.07f, DARK);
             pen.line(0.5f, 0.64f, 0.5f, 0.8f, 0.06f, DARK);
         }},
        {"fruit",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.06f, 0.3f}, {0.94f, 0.3f}, {0.8f, 0.7f}, {0.5f, 0.96f}, {0.2f, 0.7f}}, main);
             // The two circles round off the polygon's top; they touch at u 0.5 and reach out to
             // its corners at 0.06 and 0.94.
             pen.circle(0.28f, 0.34f, 0.22f, main);
             pen.circle(0.72f, 0.34f, 0.22f, main);
             pen.star(0.5f, 0.16f, 0.16f, 5, 0.4f, accent);
         }},
        {"donut",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.ring(0.5f, 0.5f, 0.48f, 0.3f, main);
             // The icing covers radii 0.28 to 0.4 on a body that covers 0.18 to 0.48, so the main
             // paint shows on both sides.
             pen.ring(0.5f, 0.5f, 0.4f, 0.12f, accent);
         }},
        {"ring",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.ring(0.5f, 0.6f, 0.38f, 0.08f, main);
             // The gem's lower tip at v 0.32 overlaps the band, whose top edge is at 0.22, so it
             // appears set into it.
             pen.poly({{0.36f, 0.08f}, {0.64f, 0.08f}, {0.72f, 0.18f}, {0.5f, 0.32f}, {0.28f, 0.18f}}, accent);
         }},
        {"cake",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.06f, 0.58f, 0.88f, 0.38f, 0.06f, main);
             pen.rect(0.2f, 0.3f, 0.6f, 0.3f, 0.06f, main);
             // The white strips follow both tiers, so this one also covers the 0.02 by which the
             // upper tier reaches into the lower.
             pen.rect(0.06f, 0.58f, 0.88f, 0.08f, 0.04f, WHITE);
             pen.rect(0.2f, 0.3f, 0.6f, 0.07f, 0.03f, WHITE);
             pen.circle(0.5f, 0.2f, 0.1f, accent);
         }},
        {"arrow",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.line(0.12f, 0.5f, 0.8f, 0.5f, 0.08f, main);
             // The head starts at u 0.74 and hides the end of the shaft at 0.8.
             pen.poly({{1.0f, 0.5f}, {0.74f, 0.2f}, {0.74f, 0.8f}}, accent);
             pen.poly({{0.0f, 0.24f}, {0.2f, 0.5f}, {0.0f, 0.76f}, {0.14f, 0.5f}}, accent);
         }},
        {"bow",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.poly({{0.5f, 0.5f}, {0.04f, 0.14f}, {0.04f, 0.86f}}, main);
             pen.poly({{0.5f, 0.5f}, {0.96f, 0.14f}, {0.96f, 0.86f}}, main);
             // Covers the single point where the two triangles meet.
             pen.circle(0.5f, 0.5f, 0.12f, accent);
         }},
        {"bar",
         [](UnitPen& pen, const Paint& main, const Paint& accent) {
             pen.rect(0.04f, 0.04f, 0.92f, 0.92f, 0.06f, main);
             // Two splits in each direction give three by three pieces, and the lines stop 0.04
             // short of the bar's edges.
             for (float split : {0.35f, 0.65f}) {
                 pen.line(split, 0.08f, split, 0.92f, 0.03f, accent);
                 pen.line(0.08f, split, 0.92f, split, 0.03f, accent);
             }
         }},
    };
    return table;
}

} // namespace

void DecorationPainter::draw(Canvas& canvas, const std::string& kind, const Paint& main, const Paint& accent,
                             const Bounds& box)
{
    const auto routine = routines().find(kind);
    // The name must match a key exactly; an unknown one throws before anything is drawn.
    if (routine == routines().end()) {
        throw std::invalid_argument("unknown decoration '" + kind + "'");
    }
    UnitPen pen(canvas, box);
    routine->second(pen, main, accent);
}

} // namespace assets

#include "tools/stage_solver/StrokeSearch.h"

#include "game/area/hint/TutorialGesture.h"
#include "game/system/Ball.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;

namespace {

constexpr float PI = 3.14159265f;
constexpr int CURVE_POINTS = 24;
// A further stroke starts that many frames after the one before ends at most, or, when it
// waits for the one before to settle, between those two.
constexpr float LATEST_NEXT_STROKE = 150.0f;
constexpr float LATEST_SETTLED_STROKE = 450.0f;
// A pen point this far off a piece stays clear of it: half the pen's width and a little.
constexpr float PEN_CLEARANCE = 9.0f;
// A lever rests on the top of a solid at most that far beside the ball it throws.
constexpr float LEVER_REACH = 400.0f;
// A push follows the catch or the push before it that many frames after at most.
constexpr float LATEST_PUSH = 40.0f;
// After a starting tap the strokes wait that long, while balls in the air fall to rest.
constexpr float EARLIEST_AFTER_TAP = 40.0f;
constexpr float LATEST_AFTER_TAP = 150.0f;
// A candidate drawn mostly over no-draw areas is drawn anew that many times at most.
constexpr int REDRAWS = 20;
// Strokes placed by the settled stage start that many frames after it settled at most.
constexpr float LATEST_AFTER_SETTLING = 30.0f;

Vec2 lerp(const Vec2& from, const Vec2& to, float t)
{
    return from + (to - from) * t;
}

Vec2 turned(const Vec2& vector, float angle)
{
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// Where the ledge ends on the given side.
float edgeOf(const platform::Rect& ledge, float side)
{
    return side > 0.0f ? ledge.getMaxX() : ledge.getMinX();
}

} // namespace

StrokeSearch::StrokeSearch(StageLayout start, std::optional<Settled> settled, std::vector<HintStroke> hint,
                           unsigned int seed)
    : _start(std::move(start)), _settled(std::move(settled)), _hint(std::move(hint)), _random(seed)
{
}

FingerStroke StrokeSearch::startingTap(const Vec2& blue)
{
    FingerStroke tap;
    tap.path = {blue};
    tap.startFrame = FIRST_FRAME;
    return tap;
}

std::vector<StrokeSearch::HintStroke> StrokeSearch::hintStrokes(int stageNumber)
{
    std::vector<HintStroke> strokes;
    const TutorialGesture* gesture = TutorialGesture::forStage(stageNumber);
    if (gesture == nullptr) {
        return strokes;
    }
    using Kind = TutorialGesture::Step::Kind;
    Vec2 nib = gesture->start;
    bool drawing = true;
    strokes.push_back({{nib}, 0});
    float lifted = 0.0f;
    for (const TutorialGesture::Step& step : gesture->moves) {
        if (!drawing) {
            lifted += step.duration;
        }
        std::vector<Vec2>& path = strokes.back().path;
        switch (step.kind) {
        case Kind::LINE:
            nib = step.point;
            if (drawing) {
                path.push_back(nib);
            }
            break;
        case Kind::CURVE:
            for (int i = 1; drawing && i <= CURVE_POINTS; ++i) {
                const float t = static_cast<float>(i) / CURVE_POINTS;
                const float u = 1.0f - t;
                path.push_back(nib * (u * u * u) + step.control1 * (3.0f * u * u * t) +
                               step.control2 * (3.0f * u * t * t) + step.point * (t * t * t));
            }
            nib = step.point;
            break;
        case Kind::CIRCLE:
            for (int degrees = 0; drawing && degrees < TutorialGesture::CIRCLE_POINTS; degrees += 10) {
                const float radians = static_cast<float>(degrees) * PI / 180.0f;
                nib = step.point + Vec2(std::cos(radians), std::sin(radians)) * step.radius;
                path.push_back(nib);
            }
            break;
        case Kind::LIFT:
            drawing = false;
            break;
        case Kind::SHOW:
            if (!drawing) {
                drawing = true;
                strokes.push_back({{nib}, static_cast<unsigned int>(lifted * 60.0f + 0.5f)});
                lifted = 0.0f;
            }
            break;
        case Kind::WAIT:
        case Kind::UPRIGHT:
        case Kind::HIDE:
            break;
        }
    }
    return strokes;
}

StrokeSearch::Candidate StrokeSearch::shakenHint(float shake, const Warp& warp)
{
    Candidate candidate;
    candidate.family = "hint";
    Vec2 middle;
    int points = 0;
    for (const HintStroke& hinted : _hint) {
        for (const Vec2& point : hinted.path) {
            middle = middle + point;
            ++points;
        }
    }
    middle = middle * (1.0f / static_cast<float>(std::max(points, 1)));
    unsigned int start = FIRST_FRAME;
    for (const HintStroke& hinted : _hint) {
        FingerStroke stroke;
        for (const Vec2& point : hinted.path) {
            const Vec2 placed = middle + warp.offset + turned(point - middle, warp.angle) * warp.scale;
            stroke.path.push_back(inDrawableArea(placed + Vec2(uniform(-shake, shake), uniform(-shake, shake))));
        }
        if (!candidate.strokes.empty()) {
            const float lifted = static_cast<float>(hinted.liftedFrames) + uniform(-shake, shake);
            start = candidate.strokes.back().endFrame() + 1 + static_cast<unsigned int>(std::max(0.0f, lifted));
        }
        stroke.startFrame = start;
        candidate.strokes.push_back(stroke);
    }
    return candidate;
}

StrokeSearch::Candidate StrokeSearch::warpedHint()
{
    Warp warp;
    warp.offset = Vec2(uniform(-60.0f, 60.0f), uniform(-60.0f, 60.0f));
    warp.angle = uniform(-0.25f, 0.25f);
    warp.scale = uniform(0.8f, 1.25f);
    Candidate candidate = shakenHint(uniform(0.0f, 4.0f), warp);
    candidate.family = "hint-warp";
    return candidate;
}

StrokeSearch::Candidate StrokeSearch::catchAndPush()
{
    Candidate candidate;
    if (!_hint.empty() && chance(0.5f)) {
        candidate = shakenHint(uniform(0.0f, 15.0f), Warp());
        candidate.family = "hint-push";
    } else {
        candidate.strokes.push_back(drawnFrom(catchBetweenBalls(), FIRST_FRAME));
        candidate.family = "catch-push";
    }
    // Most tries push both balls, the others one of them.
    const float which = uniform(0.0f, 1.0f);
    std::vector<std::pair<Vec2, Vec2>> pushes;
    if (which < 0.7f || which >= 0.85f) {
        pushes.emplace_back(_layout->blue, _layout->pink);
    }
    if (which < 0.85f) {
        pushes.emplace_back(_layout->pink, _layout->blue);
    }
    for (const auto& [ball, other] : pushes) {
        const unsigned int start =
            candidate.strokes.back().endFrame() + 1 + static_cast<unsigned int>(uniform(0.0f, LATEST_PUSH));
        candidate.strokes.push_back(drawnFrom(pusher(ball, other), start));
    }
    return candidate;
}

// A ramp from just past the edge of a ball's ledge down and away, so that its top lies no
// higher than the ledge, or from under a ball still above its ledge down to the edge; some
// end in an upturn that throws the ball. Most are followed by a pusher behind the ball.
StrokeSearch::Candidate StrokeSearch::rampOffLedge()
{
    Candidate candidate;
    candidate.family = "ledge-ramp";
    const bool blue = chance(0.5f);
    const Vec2& ball = blue ? _layout->blue : _layout->pink;
    const Vec2& other = blue ? _layout->pink : _layout->blue;
    const std::optional<platform::Rect> ledge = _layout->ledgeUnder(ball);
    if (!ledge) {
        candidate.family = "ramp";
        candidate.strokes.push_back(drawnFrom(rampUnder(ball), FIRST_FRAME));
        return candidate;
    }
    const float side = (other.x >= ball.x) == chance(0.8f) ? 1.0f : -1.0f;
    const Vec2 top(edgeOf(*ledge, side) + side * uniform(PEN_CLEARANCE, 40.0f),
                   ledge->getMaxY() - uniform(0.0f, 50.0f));
    const float length = uniform(80.0f, 500.0f);
    const Vec2 bottom = top + Vec2(side * length, -uniform(0.1f, 1.2f) * length);
    std::vector<Vec2> ramp = {top, bottom};
    // A ball still falling onto its ledge may land on a ramp above the ledge that runs down
    // to the edge.
    const float fall = ball.y - Ball::RADIUS - PEN_CLEARANCE - (ledge->getMaxY() + PEN_CLEARANCE);
    if (fall > PEN_CLEARANCE && chance(0.5f)) {
        const Vec2 under(ball.x - side * uniform(0.0f, 150.0f),
                         ball.y - Ball::RADIUS - PEN_CLEARANCE - uniform(0.0f, fall));
        ramp = {under, Vec2(edgeOf(*ledge, side), ledge->getMaxY() + PEN_CLEARANCE + uniform(0.0f, 20.0f))};
    }
    if (chance(0.4f)) {
        ramp.push_back(ramp.back() + Vec2(side * uniform(40.0f, 200.0f), uniform(20.0f, 200.0f)));
    }
    candidate.strokes.push_back(drawnFrom(ramp, FIRST_FRAME));
    if (chance(0.6f)) {
        const unsigned int start =
            candidate.strokes.back().endFrame() + 1 + static_cast<unsigned int>(uniform(0.0f, LATEST_PUSH));
        candidate.strokes.push_back(drawnFrom(pusher(ball, ball + Vec2(side, 0.0f)), start));
    }
    return candidate;
}

// A lever resting on the top of a solid beside a ball, mostly on a corner, its short end
// under the ball: as a ramp propped there, or as a catapult with a heavy scribble dropped on
// its long end once it has settled, which throws the ball up, also over walls higher than
// where it starts.
StrokeSearch::Candidate StrokeSearch::lever()
{
    Candidate candidate;
    const Vec2 ball = aBall();
    std::vector<Vec2> pivots;
    for (const platform::Rect& solid : _layout->solids) {
        const float nearest = std::clamp(ball.x, solid.getMinX(), solid.getMaxX());
        if (std::abs(nearest - ball.x) >= LEVER_REACH) {
            continue;
        }
        for (const float x : {solid.getMinX(), solid.getMaxX()}) {
            if (std::abs(x - ball.x) < LEVER_REACH) {
                pivots.emplace_back(x, solid.getMaxY());
            }
        }
        if (chance(0.4f)) {
            const float reach = std::min(solid.getMaxX(), ball.x + LEVER_REACH);
            pivots.emplace_back(uniform(std::max(solid.getMinX(), ball.x - LEVER_REACH), reach), solid.getMaxY());
        }
    }
    const Vec2 pivot = pivots.empty()
        ? ball - Vec2(uniform(-LEVER_REACH, LEVER_REACH), uniform(40.0f, 200.0f))
        : pivots[std::uniform_int_distribution<std::size_t>(0, pivots.size() - 1)(_random)];
    const Vec2 shortEnd = ball + Vec2(uniform(-30.0f, 30.0f), -(Ball::RADIUS + PEN_CLEARANCE + uniform(0.0f, 30.0f)));
    const Vec2 overPivot = pivot + Vec2(0.0f, PEN_CLEARANCE + 2.0f);
    const Vec2 longEnd = shortEnd + (overPivot - shortEnd) * uniform(1.0f, 3.0f);
    candidate.strokes.push_back(drawnFrom({shortEnd, longEnd}, FIRST_FRAME));
    candidate.family = "propped-ramp";
    if (chance(0.4f)) {
        return candidate;
    }
    const unsigned int start =
        candidate.strokes.back().endFrame() + 1 + static_cast<unsigned int>(uniform(20.0f, LATEST_SETTLED_STROKE));
    candidate.strokes.push_back(
        drawnFrom(scribbleOver(longEnd + Vec2(uniform(-40.0f, 40.0f), uniform(30.0f, 250.0f))), start));
    candidate.family = "catapult";
    return candidate;
}

StrokeSearch::Candidate StrokeSearch::afterStartingTap(Candidate candidate, float earliest, float latest)
{
    const FingerStroke tap = startingTap(_start.blue);
    const unsigned int delay = tap.endFrame() + static_cast<unsigned int>(uniform(earliest, latest)) - FIRST_FRAME;
    for (FingerStroke& stroke : candidate.strokes) {
        stroke.startFrame += delay;
    }
    candidate.strokes.insert(candidate.strokes.begin(), tap);
    candidate.startedByTap = true;
    return candidate;
}

float StrokeSearch::uniform(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(_random);
}

bool StrokeSearch::chance(float probability)
{
    return uniform(0.0f, 1.0f) < probability;
}

Vec2 StrokeSearch::inDrawableArea(Vec2 point) const
{
    return StageLayout::inDrawableSpan(point);
}

FingerStroke StrokeSearch::drawnFrom(std::vector<Vec2> path, unsigned int startFrame) const
{
    for (Vec2& point : path) {
        point = inDrawableArea(point);
    }
    return {std::move(path), startFrame};
}

Vec2 StrokeSearch::anywhere()
{
    return {uniform(StageLayout::LEFT, StageLayout::RIGHT), uniform(StageLayout::BOTTOM, StageLayout::TOP)};
}

Vec2 StrokeSearch::aBall()
{
    return chance(0.5f) ? _layout->blue : _layout->pink;
}

StrokeSearch::Candidate StrokeSearch::next()
{
    Candidate candidate = anyCandidate();
    for (int redraw = 0; redraw < REDRAWS && !mostlyDrawable(candidate); ++redraw) {
        candidate = anyCandidate();
    }
    return candidate;
}

// Every stroke but a tap has at least half its finger's points outside the no-draw areas.
bool StrokeSearch::mostlyDrawable(const Candidate& candidate) const
{
    return std::all_of(candidate.strokes.begin(), candidate.strokes.end(), [this](const FingerStroke& stroke) {
        const std::vector<platform::InputScript::Event> events = stroke.events();
        const auto drawn =
            std::count_if(events.begin(), events.end(),
                          [this](const platform::InputScript::Event& event) { return _start.drawable(event.point); });
        return stroke.path.size() < 2 || 2 * drawn >= static_cast<long>(events.size());
    });
}

StrokeSearch::Candidate StrokeSearch::anyCandidate()
{
    // The hint as given, then after a starting tap, then shaken among the others.
    if (!_hint.empty() && (_hintTries < 2 || chance(0.3f))) {
        const bool tapFirst = _hintTries == 1 || (_hintTries > 1 && chance(0.5f));
        const bool warped = _hintTries > 1 && chance(0.5f);
        const float shake = _hintTries < 2 ? 0.0f : uniform(0.0f, 30.0f);
        ++_hintTries;
        const Candidate hinted = warped ? warpedHint() : shakenHint(shake, Warp());
        return tapFirst ? afterStartingTap(hinted, EARLIEST_AFTER_TAP, LATEST_AFTER_TAP) : hinted;
    }
    // Strokes placed by where the balls and pieces came to rest after the starting tap, drawn
    // once they have.
    if (_settled && chance(0.25f)) {
        _layout = &_settled->layout;
        Candidate candidate = drawn();
        _layout = &_start;
        const float settled = static_cast<float>(_settled->frame);
        candidate = afterStartingTap(candidate, settled, settled + LATEST_AFTER_SETTLING);
        candidate.drawnOnSettledStage = true;
        return candidate;
    }
    const Candidate candidate = drawn();
    return chance(0.2f) ? afterStartingTap(candidate, EARLIEST_AFTER_TAP, LATEST_AFTER_TAP) : candidate;
}

StrokeSearch::Candidate StrokeSearch::drawn()
{
    if (chance(0.15f)) {
        return catchAndPush();
    }
    if (chance(0.12f)) {
        return rampOffLedge();
    }
    if (chance(0.10f)) {
        return lever();
    }
    Candidate candidate;
    const float strokes = uniform(0.0f, 1.0f);
    const int count = strokes < 0.65f ? 1 : (strokes < 0.9f ? 2 : 3);
    unsigned int start = FIRST_FRAME;
    for (int i = 0; i < count; ++i) {
        const FingerStroke stroke = drawnFrom(oneShape(&candidate.family), start);
        const float wait =
            chance(0.6f) ? uniform(0.0f, LATEST_NEXT_STROKE) : uniform(LATEST_NEXT_STROKE, LATEST_SETTLED_STROKE);
        start = stroke.endFrame() + 1 + static_cast<unsigned int>(wait);
        candidate.strokes.push_back(stroke);
    }
    if (count > 1) {
        candidate.family = count == 2 ? "pair" : "three";
    }
    return candidate;
}

std::vector<Vec2> StrokeSearch::oneShape(const char** family)
{
    const float pick = uniform(0.0f, 1.0f);
    if (pick < 0.10f) {
        *family = "segment";
        return segment();
    }
    if (pick < 0.22f) {
        *family = "ramp";
        return rampUnder(aBall());
    }
    if (pick < 0.35f) {
        *family = "pusher";
        const bool blue = chance(0.5f);
        return pusher(blue ? _layout->blue : _layout->pink, blue ? _layout->pink : _layout->blue);
    }
    if (pick < 0.43f) {
        if (!_layout->switches.empty() && chance(0.5f)) {
            *family = "switch-ramp";
            return rampToSwitch();
        }
        *family = "bridge";
        return bridge();
    }
    if (pick < 0.51f) {
        *family = "ledge-bridge";
        return bridgeBetweenLedges();
    }
    if (pick < 0.60f) {
        *family = "bent";
        return bent();
    }
    if (pick < 0.69f) {
        *family = "curve";
        return curve();
    }
    if (pick < 0.77f) {
        *family = "funnel";
        return funnel();
    }
    if (pick < 0.85f) {
        *family = "weight";
        return weight();
    }
    if (pick < 0.93f) {
        *family = "heavy";
        return heavyScribble();
    }
    *family = "heavy-pusher";
    return heavyPusher();
}

std::vector<Vec2> StrokeSearch::segment()
{
    const Vec2 from = anywhere();
    const float angle = uniform(0.0f, 2.0f * PI);
    const float length = uniform(40.0f, 700.0f);
    return {from, from + Vec2(std::cos(angle), std::sin(angle)) * length};
}

// A slope under the ball leaning either way, the ball resting on it or above it.
std::vector<Vec2> StrokeSearch::rampUnder(const Vec2& ball)
{
    const Vec2 under = ball + Vec2(uniform(-80.0f, 80.0f), -uniform(28.0f, 140.0f));
    const float slope = uniform(-1.2f, 1.2f);
    const float left = uniform(40.0f, 400.0f);
    const float right = uniform(40.0f, 400.0f);
    return {under + Vec2(-left, -slope * left), under + Vec2(right, slope * right)};
}

// A near-upright stroke on the ball's far side from the other ball, falling against it; half
// of those behind a ball on a ledge stand on the ledge.
std::vector<Vec2> StrokeSearch::pusher(const Vec2& ball, const Vec2& other)
{
    const float away = other.x >= ball.x ? -1.0f : 1.0f;
    Vec2 foot = ball + Vec2(away * uniform(26.0f, 120.0f), uniform(-30.0f, 60.0f));
    const std::optional<platform::Rect> ledge = _layout->ledgeUnder(ball);
    if (ledge && chance(0.5f)) {
        foot = Vec2(ball.x + away * (Ball::RADIUS + PEN_CLEARANCE + uniform(2.0f, 60.0f)),
                    ledge->getMaxY() + PEN_CLEARANCE + uniform(0.0f, 20.0f));
    }
    const float height = uniform(40.0f, 320.0f);
    const float lean = uniform(-0.6f, 0.6f) * height;
    return {foot + Vec2(lean, height), foot};
}

std::vector<Vec2> StrokeSearch::bridge()
{
    const Vec2 from = _layout->blue + Vec2(uniform(-60.0f, 60.0f), uniform(-90.0f, 30.0f));
    const Vec2 to = _layout->pink + Vec2(uniform(-60.0f, 60.0f), uniform(-90.0f, 30.0f));
    return {from, to};
}

// A slope from under a ball down to just over a switch: only a ball presses one.
std::vector<Vec2> StrokeSearch::rampToSwitch()
{
    const platform::Rect& target =
        _layout->switches[std::uniform_int_distribution<std::size_t>(0, _layout->switches.size() - 1)(_random)];
    const Vec2 from = aBall() + Vec2(uniform(-60.0f, 60.0f), -(Ball::RADIUS + PEN_CLEARANCE + uniform(0.0f, 60.0f)));
    const Vec2 to(target.getMidX() + uniform(-60.0f, 60.0f), target.getMaxY() + PEN_CLEARANCE + uniform(0.0f, 60.0f));
    return {from, to};
}

// A stroke lying on both balls' ledges across the gap between them, its ends over each
// ledge's edge that faces the other ball.
std::vector<Vec2> StrokeSearch::bridgeBetweenLedges()
{
    const std::optional<platform::Rect> blueLedge = _layout->ledgeUnder(_layout->blue);
    const std::optional<platform::Rect> pinkLedge = _layout->ledgeUnder(_layout->pink);
    if (!blueLedge || !pinkLedge || blueLedge->origin == pinkLedge->origin) {
        return bridge();
    }
    const float towardsPink = _layout->pink.x >= _layout->blue.x ? 1.0f : -1.0f;
    const Vec2 from(edgeOf(*blueLedge, towardsPink) - towardsPink * uniform(0.0f, 60.0f),
                    blueLedge->getMaxY() + PEN_CLEARANCE + uniform(0.0f, 30.0f));
    const Vec2 to(edgeOf(*pinkLedge, -towardsPink) + towardsPink * uniform(0.0f, 60.0f),
                  pinkLedge->getMaxY() + PEN_CLEARANCE + uniform(0.0f, 30.0f));
    return {from, to};
}

std::vector<Vec2> StrokeSearch::bent()
{
    const Vec2 middle = lerp(_layout->blue, _layout->pink, uniform(-0.3f, 1.3f)) +
        Vec2(uniform(-150.0f, 150.0f), uniform(-200.0f, 150.0f));
    const float first = uniform(0.0f, 2.0f * PI);
    const float turn = uniform(0.4f, 2.6f) * (chance(0.5f) ? 1.0f : -1.0f);
    const Vec2 start = middle + Vec2(std::cos(first), std::sin(first)) * uniform(40.0f, 350.0f);
    const Vec2 end = middle + Vec2(std::cos(first + PI + turn), std::sin(first + PI + turn)) * uniform(40.0f, 350.0f);
    return {start, middle, end};
}

// A cubic curve from near one ball to near the other or past it.
std::vector<Vec2> StrokeSearch::curve()
{
    const bool fromBlue = chance(0.5f);
    const Vec2 from =
        (fromBlue ? _layout->blue : _layout->pink) + Vec2(uniform(-120.0f, 120.0f), uniform(-120.0f, 120.0f));
    const Vec2 to =
        (fromBlue ? _layout->pink : _layout->blue) + Vec2(uniform(-200.0f, 200.0f), uniform(-150.0f, 100.0f));
    const Vec2 control1 = lerp(from, to, 0.33f) + Vec2(uniform(-250.0f, 250.0f), uniform(-250.0f, 250.0f));
    const Vec2 control2 = lerp(from, to, 0.66f) + Vec2(uniform(-250.0f, 250.0f), uniform(-250.0f, 250.0f));
    std::vector<Vec2> points;
    for (int i = 0; i <= CURVE_POINTS; ++i) {
        const float t = static_cast<float>(i) / CURVE_POINTS;
        const float u = 1.0f - t;
        points.push_back(from * (u * u * u) + control1 * (3.0f * u * u * t) + control2 * (3.0f * u * t * t) +
                         to * (t * t * t));
    }
    return points;
}

// A V open upwards under a ball or between the balls.
std::vector<Vec2> StrokeSearch::funnel()
{
    const Vec2 centre = chance(0.5f) ? aBall() : lerp(_layout->blue, _layout->pink, uniform(0.0f, 1.0f));
    const Vec2 bottom = centre + Vec2(uniform(-100.0f, 100.0f), -uniform(30.0f, 250.0f));
    const float width = uniform(40.0f, 300.0f);
    const float height = uniform(30.0f, 250.0f);
    return {bottom + Vec2(-width, height), bottom, bottom + Vec2(width * uniform(0.5f, 1.5f), height)};
}

// A V or a straight catch below both balls, its ends by their sides towards each other.
std::vector<Vec2> StrokeSearch::catchBetweenBalls()
{
    const bool blueLeft = _layout->blue.x <= _layout->pink.x;
    const Vec2& left = blueLeft ? _layout->blue : _layout->pink;
    const Vec2& right = blueLeft ? _layout->pink : _layout->blue;
    const Vec2 leftEnd = left + Vec2(uniform(0.0f, 80.0f), -uniform(20.0f, 140.0f));
    const Vec2 rightEnd = right + Vec2(-uniform(0.0f, 80.0f), -uniform(20.0f, 140.0f));
    if (chance(0.4f)) {
        return {leftEnd, rightEnd};
    }
    const Vec2 bottom = lerp(leftEnd, rightEnd, uniform(0.3f, 0.7f)) +
        Vec2(0.0f, std::min(leftEnd.y, rightEnd.y) - std::max(leftEnd.y, rightEnd.y) - uniform(20.0f, 200.0f));
    return {leftEnd, bottom, rightEnd};
}

// A small closed scribble somewhere above a ball or anywhere: it falls as a lump.
std::vector<Vec2> StrokeSearch::weight()
{
    const Vec2 centre = chance(0.6f) ? aBall() + Vec2(uniform(-200.0f, 200.0f), uniform(40.0f, 300.0f)) : anywhere();
    const float radius = uniform(14.0f, 60.0f);
    const float turns = uniform(1.0f, 2.5f);
    const int points = static_cast<int>(turns * 12.0f);
    std::vector<Vec2> path;
    for (int i = 0; i <= points; ++i) {
        const float angle = 2.0f * PI * turns * static_cast<float>(i) / static_cast<float>(points);
        path.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return path;
}

// A moving piece or a ball's box.
platform::Rect StrokeSearch::heavyTarget()
{
    const std::vector<platform::Rect>& targets = _layout->movables;
    const Vec2 ball = aBall();
    return !targets.empty() && chance(0.75f)
        ? targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(_random)]
        : platform::Rect(ball.x - Ball::RADIUS, ball.y - Ball::RADIUS, 2.0f * Ball::RADIUS, 2.0f * Ball::RADIUS);
}

// A dense zigzag in a small box over a moving piece or a ball: the pen's mass grows
// with the line's length, so the lump falls heavier than any plain stroke and tips or
// presses what it lands on, off its middle as often as on it.
std::vector<Vec2> StrokeSearch::heavyScribble()
{
    const platform::Rect target = heavyTarget();
    return scribbleOver(
        Vec2(uniform(target.getMinX(), target.getMaxX()), target.getMaxY() + PEN_CLEARANCE + uniform(5.0f, 150.0f)));
}

// A tall dense zigzag standing beside a moving piece or a ball and leaning towards
// it: it topples against it as a heavy pusher.
std::vector<Vec2> StrokeSearch::heavyPusher()
{
    const platform::Rect target = heavyTarget();
    const float side = chance(0.5f) ? 1.0f : -1.0f;
    const Vec2 foot(edgeOf(target, side) + side * (PEN_CLEARANCE + uniform(0.0f, 60.0f)),
                    target.getMinY() + PEN_CLEARANCE + uniform(0.0f, 0.5f) * target.size.height);
    const float height = uniform(100.0f, 350.0f);
    const Vec2 top = foot + Vec2(-side * uniform(0.0f, 0.6f) * height, height);
    return scribbleAlong(foot, top, uniform(20.0f, 60.0f), static_cast<int>(height / uniform(12.0f, 30.0f)));
}

// A zigzag of a few to many rows in a small box whose bottom middle is given.
std::vector<Vec2> StrokeSearch::scribbleOver(const Vec2& bottom)
{
    const float width = uniform(30.0f, 140.0f);
    const float height = uniform(24.0f, 110.0f);
    return scribbleAlong(bottom, bottom + Vec2(0.0f, height), width, static_cast<int>(uniform(3.0f, 14.0f)));
}

// Rows across the axis from one end to the other, the width long, joined end to end.
std::vector<Vec2> StrokeSearch::scribbleAlong(const Vec2& from, const Vec2& to, float width, int rows)
{
    const Vec2 axis = to - from;
    const Vec2 across = Vec2(-axis.y, axis.x) * (width / std::max(axis.length(), 1.0f));
    std::vector<Vec2> path;
    for (int row = 0; row <= rows; ++row) {
        const float side = row % 2 == 0 ? -0.5f : 0.5f;
        path.push_back(from + axis * (static_cast<float>(row) / static_cast<float>(std::max(rows, 1))) + across * side);
    }
    return path;
}

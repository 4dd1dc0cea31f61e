/*
 * Holds the tutorial gesture for each stage as data and turns it into actions that wobble a node,
 * move it along a path and hide it. The flow starts at forStage(), which looks up an entry of the
 * table from makeGestures(); createWobbleAction() and createStrokeAction() then expand its turn
 * groups and steps into action sequences. The duration and end point methods walk the same data
 * without building actions, so a change to how a step plays must be repeated there. The actions do
 * not place the node, so it has to stand at the gesture's start before the stroke runs.
 */
#include "game/area/hint/TutorialGesture.h"

#include "core/PointUtils.h"
#include "platform/scene/actions/BezierTo.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeTo.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;
using Step = TutorialGesture::Step;
using Kind = TutorialGesture::Step::Kind;
using TurnGroup = TutorialGesture::TurnGroup;

namespace {

// In degrees, as the rotation actions take them.
constexpr float WOBBLE_ANGLE = 10.0f;

// The braces fill Step in declaration order, so reordering its fields would silently mix up the
// point and the control points, which share a type. Values a kind does not use stay at zero, and
// zero durations add nothing to the totals.
Step makeStep(Kind kind, float duration = 0.0f, const Vec2& point = {}, const Vec2& control1 = {},
              const Vec2& control2 = {}, float radius = 0.0f)
{
    return {kind, duration, point, control1, control2, radius};
}

// Restores full opacity at once. It leaves the rotation alone, so after a lift the node keeps its
// tilt unless upright() is used too.
Step show()
{
    return makeStep(Kind::SHOW);
}
// Turns the node back to zero degrees with no duration, undoing the tilt left by a lift.
Step upright()
{
    return makeStep(Kind::UPRIGHT);
}
Step waitFor(float duration)
{
    return makeStep(Kind::WAIT, duration);
}
// The argument is the fade time alone. The turn that plays alongside has its own fixed duration,
// so the step can last longer than this value; stepDuration() accounts for that.
Step lift(float fade)
{
    return makeStep(Kind::LIFT, fade);
}
// The target is an absolute position, not an offset from the previous point.
Step line(float x, float y, float duration)
{
    return makeStep(Kind::LINE, duration, {x, y});
}

// Both control points come first and the end point last, all absolute. In the first table entry
// the node goes from (250, 250) to (870, 250), pulled down by controls at y 125.
Step curve(float x1, float y1, float x2, float y2, float x, float y, float duration)
{
    return makeStep(Kind::CURVE, duration, {x, y}, {x1, y1}, {x2, y2});
}

// Takes the centre rather than a target. The path begins at the rightmost point, so the preceding
// position should be (cx + radius, cy) to avoid a jump: stage 19 starts at (790, 360) with centre
// 565 and radius 225. The duration is the sum of the small moves appendCircle() makes.
Step circle(float cx, float cy, float radius)
{
    return makeStep(Kind::CIRCLE, TutorialGesture::CIRCLE_POINTS * TutorialGesture::CIRCLE_STEP_DURATION, {cx, cy}, {},
                    {}, radius);
}

// k pairs of a turn by -10 and a turn by +10, each lasting d.
std::vector<TurnGroup> wobble(float duration, int pairs)
{
    TurnGroup group {duration, {}};
    for (int i = 0; i < pairs; ++i) {
        group.angles.push_back(-WOBBLE_ANGLE);
        group.angles.push_back(WOBBLE_ANGLE);
    }
    return {group};
}

// The angles are relative turns played one after another, so unlike wobble() the node may end up
// tilted by their sum.
std::vector<TurnGroup> turns(float duration, std::vector<float> angles)
{
    return {{duration, std::move(angles)}};
}

// Adds a second group with its own speed, played after the first. Three turns at 0.3 followed by
// three at 0.35 last 1.95 seconds.
std::vector<TurnGroup> turns(float duration, std::vector<float> angles, float laterDuration,
                             std::vector<float> laterAngles)
{
    return {{duration, std::move(angles)}, {laterDuration, std::move(laterAngles)}};
}

// An empty list makes createWobbleAction() return null. Like the other vectors here it is filled
// during static initialisation and copied when the table is first built, so forStage() must not be
// called from another file's static initialiser, which could run earlier.
const std::vector<TurnGroup> NO_WOBBLE;

// Shared by stages 33 and 36.
const std::vector<Step> TWO_ROOMS = {line(720, 260, 0.3f), line(720, 380, 0.3f), line(570, 380, 0.3f),
                                     line(570, 570, 0.3f), line(220, 570, 0.5f), line(220, 130, 0.6f),
                                     line(780, 130, 0.6f)};
// Shared by stages 5 and 8.
const std::vector<Step> SHORT_SLIDE = {curve(216, 420, 154, 384, 76, 370, 0.4f)};
// The turns add up to +10, so the stroke begins with the node tilted by ten degrees from where it
// was.
const std::vector<float> TURNS_UP_10 = {-10, 10, 10, -10, 10};
// Sums to -10. Followed by TURNS_UP_DOWN, as in stage 53, the tilt cancels out.
const std::vector<float> TURNS_DOWN_UP = {-10, 10, -10};
// Sums to +10, the opposite of TURNS_DOWN_UP.
const std::vector<float> TURNS_UP_DOWN = {10, -10, 10};

// An entry's position is its stage number, counting from 1, so inserting or removing one in the
// middle shifts the stages after it. The values are start, wobble, moves and final lift time. A
// lift() followed by a line and show() carries the node unseen to a second stroke, as in stage 9.
// Stage 10 has NO_LIFT, so it goes from its last curve straight to hiding.
std::vector<TutorialGesture> makeGestures()
{
    return {
        {{250, 250}, wobble(0.2f, 2), {curve(415, 125, 700, 125, 870, 250, 0.6f)}, 0.5f},
        {{200, 90}, wobble(0.2f, 5), {line(200, 315, 0.6f), line(600, 90, 0.6f), line(230, 90, 0.6f)}, 0.2f},
        {{340, 450}, wobble(0.2f, 5), {curve(290, 380, 240, 340, 150, 345, 0.4f)}, 0.2f},
        {{155, 71}, wobble(0.2f, 2), {line(155, 381, 0.4f), line(622, 271, 0.6f)}, 0.5f},
        {{260, 470}, wobble(0.2f, 5), SHORT_SLIDE, 0.2f},
        {{360, 320},
         NO_WOBBLE,
         {waitFor(0.4f), lift(0.2f), line(770, 320, 0.4f), upright(), show(), waitFor(0.4f)},
         0.2f},
        {{420, 70}, wobble(0.2f, 5), {line(420, 220, 0.4f), line(770, 130, 0.6f)}, 0.2f},
        {{260, 470}, wobble(0.2f, 5), SHORT_SLIDE, 0.2f},
        {{400, 590},
         wobble(0.2f, 5),
         {curve(350, 540, 290, 500, 210, 490, 0.4f), lift(0.2f), line(940, 370, 0.4f), show(), line(810, 110, 0.6f),
          line(940, 110, 0.2f), line(940, 370, 0.5f)},
         0.2f},
        {{300, 190},
         wobble(0.2f, 5),
         {curve(470, 100, 660, -20, 840, 190, 0.8f), lift(0.2f), line(350, 550, 0.4f), show(),
          curve(350, 500, 250, 460, 170, 450, 0.4f), lift(0.2f), line(780, 550, 0.4f), show(),
          curve(830, 500, 890, 460, 990, 450, 0.4f)},
         TutorialGesture::NO_LIFT},
        {{330, 180}, wobble(0.2f, 5), {line(800, 180, 0.6f)}, 0.2f},
        {{940, 340},
         wobble(0.2f, 5),
         {line(810, 70, 0.5f), line(940, 70, 0.4f), line(940, 340, 0.4f), lift(0.2f), line(610, 510, 0.4f), show(),
          curve(560, 450, 500, 420, 420, 400, 0.4f)},
         0.2f},
        {{210, 300}, wobble(0.2f, 5), {line(260, 250, 0.2f), line(1080, 250, 0.8f)}, 0.2f},
        {{140, 520},
         wobble(0.2f, 5),
         {curve(160, 430, 240, 360, 320, 340, 0.4f), curve(400, 360, 500, 430, 560, 450, 0.4f),
          curve(650, 430, 740, 360, 820, 340, 0.4f), curve(900, 360, 980, 430, 1000, 520, 0.4f)},
         0.2f},
        {{320, 520},
         wobble(0.2f, 5),
         {line(210, 470, 0.2f), line(210, 280, 0.4f), line(920, 100, 1), line(920, 310, 0.4f), line(800, 350, 0.2f)},
         0.2f},
        {{220, 320},
         wobble(0.2f, 5),
         {line(120, 320, 0.2f), line(120, 230, 0.4f), line(1000, 230, 1), line(1000, 320, 0.4f), line(900, 320, 0.2f)},
         0.2f},
        {{160, 310}, wobble(0.2f, 5), {line(1000, 310, 1), line(1000, 250, 0.2f), line(840, 250, 0.3f)}, 0.2f},
        {{190, 320},
         wobble(0.2f, 5),
         {line(790, 320, 0.8f), lift(0.2f), line(320, 560, 0.4f), show(), curve(280, 500, 210, 470, 130, 460, 0.4f)},
         0.2f},
        {{790, 360}, wobble(0.2f, 4), {circle(565, 360, 225)}, 0.2f},
        {{290, 370}, wobble(0.2f, 5), {line(700, 170, 0.8f)}, 0.2f},
        {{920, 530},
         wobble(0.2f, 8),
         {line(790, 260, 0.4f), line(920, 260, 0.4f), line(920, 530, 0.4f), lift(0.2f), line(230, 320, 0.4f), show(),
          line(370, 70, 0.6f), line(230, 70, 0.4f), line(230, 320, 0.4f)},
         0.2f},
        {{280, 280}, wobble(0.2f, 5), {line(410, 200, 0.2f), line(870, 200, 0.8f)}, 0.2f},
        {{850, 320}, wobble(0.2f, 5), {line(710, 50, 0.4f), line(850, 50, 0.4f), line(850, 320, 0.4f)}, 0.2f},
        {{250, 370}, wobble(0.2f, 5), {line(560, 580, 0.6f), line(890, 370, 0.6f)}, 0.2f},
        {{230, 370}, wobble(0.2f, 2), {curve(320, 385, 390, 420, 430, 470, 0.6f)}, 0.5f},
        {{160, 100}, wobble(0.2f, 2), {curve(220, 170, 240, 250, 240, 330, 0.6f)}, 0.5f},
        {{90, 110},
         wobble(0.2f, 2),
         {line(160, 110, 0.2f), curve(160, 110, 190, 160, 200, 230, 0.45f), line(230, 480, 0.6f)},
         0.5f},
        {{90, 360}, wobble(0.2f, 2), {line(790, 360, 1)}, 0.5f},
        {{130, 370}, wobble(0.2f, 2), {curve(200, 400, 250, 450, 280, 530, 0.6f)}, 0.5f},
        {{30, 70}, wobble(0.2f, 2), {line(110, 390, 0.6f), line(570, 250, 0.6f)}, 0.5f},
        {{130, 400}, wobble(0.2f, 2), {curve(210, 440, 260, 500, 280, 560, 0.6f)}, 0.5f},
        {{80, 400}, wobble(0.2f, 2), {curve(140, 440, 200, 490, 220, 560, 0.6f)}, 0.5f},
        {{520, 260}, wobble(0.3f, 5), TWO_ROOMS, 0.5f},
        {{230, 480}, turns(0.2f, TURNS_UP_10), {line(230, 380, 0.3f), line(680, 380, 1), line(680, 300, 0.3f)}, 0.5f},
        {{40, 100}, wobble(0.2f, 2), {curve(80, 140, 110, 180, 130, 230, 0.6f)}, 0.5f},
        {{520, 260}, wobble(0.3f, 5), TWO_ROOMS, 0.5f},
        {{80, 320}, wobble(0.2f, 2), {curve(170, 340, 240, 380, 270, 420, 0.6f)}, 0.5f},
        {{30, 190}, wobble(0.2f, 2), {line(30, 510, 0.6f), line(200, 190, 0.6f), line(30, 190, 0.6f)}, 0.5f},
        {{110, 520}, wobble(0.2f, 2), {line(250, 620, 0.6f), line(140, 500, 0.6f), line(280, 590, 0.6f)}, 0.5f},
        {{130, 110}, wobble(0.2f, 2), {curve(200, 120, 270, 160, 320, 210, 0.6f)}, 0.5f},
        {{240, 120},
         turns(0.2f, TURNS_UP_10),
         {line(240, 350, 0.6f), curve(450, 240, 710, 240, 910, 350, 0.6f), line(910, 120, 0.6f)},
         0.5f},
        {{180, 110},
         turns(0.2f, TURNS_UP_10),
         {line(180, 290, 0.6f), line(780, 230, 0.6f), line(780, 120, 0.6f)},
         0.5f},
        {{90, 330},
         turns(0.25f, {-10, 10, 10, 10, -10, 10}),
         {line(30, 330, 0.2f), line(30, 240, 0.25f), line(1100, 240, 1.2f), line(1100, 330, 0.25f),
          line(1050, 330, 0.2f)},
         0.5f},
        {{270, 420}, wobble(0.2f, 2), {line(570, 480, 0.6f), line(870, 420, 0.6f)}, 0.5f},
        {{50, 240},
         turns(0.37f, {-10, 10, -10, 10, 10, 10}),
         {line(270, 240, 0.6f), line(270, 290, 0.2f), line(870, 290, 0.9f), line(870, 240, 0.2f),
          line(1090, 240, 0.6f)},
         0.5f},
        {{795, 520}, wobble(0.2f, 4), {circle(735, 520, 60)}, 0.2f},
        {{220, 230}, wobble(0.3f, 3), {line(900, 230, 0.8f), line(900, 110, 0.4f), line(220, 110, 0.8f)}, 0.5f},
        {{410, 80}, wobble(0.2f, 2), {line(910, 340, 0.6f), line(910, 80, 0.6f), line(410, 80, 0.6f)}, 0.5f},
        // 49 to 96
        {{480, 560}, wobble(0.2f, 1), {line(520, 590, 0.4f)}, 0.5f},
        {{80, 410}, wobble(0.3f, 3), {line(170, 350, 0.3f), line(950, 350, 1.2f), line(1040, 410, 0.3f)}, 0.5f},
        {{530, 280},
         wobble(0.35f, 4),
         {line(390, 410, 0.6f), line(390, 200, 0.6f), line(730, 200, 0.6f), line(730, 410, 0.6f), line(610, 280, 0.6f)},
         0.5f},
        {{340, 130}, wobble(0.2f, 2), {line(780, 130, 0.8f)}, 0.5f},
        {{530, 210},
         turns(0.3f, TURNS_DOWN_UP, 0.35f, TURNS_UP_DOWN),
         {curve(470, 290, 460, 390, 470, 500, 0.6f), curve(530, 580, 580, 590, 610, 580, 0.5f),
          curve(670, 500, 680, 390, 650, 290, 0.6f), line(605, 210, 0.3f)},
         0.5f},
        {{30, 440},
         turns(0.4f, {-10, 10, -10, 10, -10}, 0.3f, {10}),
         {line(30, 590, 0.5f), line(800, 590, 0.8f), line(800, 60, 0.8f)},
         0.5f},
        {{190, 520},
         turns(0.3f, TURNS_DOWN_UP, 0.35f, TURNS_UP_DOWN),
         {curve(180, 500, 170, 480, 150, 460, 0.3f), curve(140, 480, 100, 490, 105, 520, 0.3f),
          curve(110, 550, 120, 570, 165, 575, 0.3f), curve(190, 560, 200, 550, 210, 500, 0.3f),
          curve(200, 480, 200, 450, 150, 430, 0.3f), curve(110, 450, 70, 460, 70, 500, 0.3f),
          curve(75, 560, 110, 590, 150, 610, 0.3f)},
         0.5f},
        {{360, 510}, wobble(0.25f, 1), {line(410, 550, 0.5f)}, 0.5f},
        {{50, 80}, wobble(0.3f, 2), {line(50, 270, 0.5f), line(800, 120, 0.9f)}, 0.5f},
        {{40, 70},
         turns(0.3f, {-10, 10, -10, 10, -10}, 0.2f, {10}),
         {line(40, 350, 0.5f), curve(180, 180, 360, 170, 530, 200, 0.6f), line(530, 70, 0.5f)},
         0.5f},
        {{170, 450}, turns(0.2f, TURNS_DOWN_UP), {curve(250, 450, 320, 500, 360, 550, 0.6f)}, 0.5f},
        {{350, 410},
         wobble(0.3f, 3),
         {line(780, 410, 0.5f), line(780, 340, 0.5f), line(600, 340, 0.5f), line(600, 410, 0.5f)},
         0.5f},
        {{1100, 410}, wobble(0.3f, 3), {line(1100, 620, 0.7f), line(890, 410, 0.7f)}, 0.5f},
        {{240, 480}, wobble(0.3f, 3), {line(470, 620, 0.7f), line(760, 340, 0.7f)}, 0.5f},
        {{190, 310}, wobble(0.3f, 3), {line(230, 280, 0.3f), line(890, 280, 1.3f), line(930, 310, 0.3f)}, 0.5f},
        {{870, 350}, wobble(0.3f, 3), {line(870, 610, 0.7f), line(640, 350, 0.7f)}, 0.5f},
        {{190, 450}, wobble(0.3f, 3), {line(320, 340, 0.5f), line(1000, 340, 1.2f)}, 0.5f},
        {{840, 310},
         wobble(0.3f, 3),
         {line(920, 310, 0.5f), line(920, 70, 0.5f), line(840, 70, 0.5f), line(840, 310, 0.5f)},
         0.5f},
        {{200, 200}, wobble(0.3f, 3), {line(370, 200, 0.5f), line(370, 370, 0.5f), line(860, 370, 0.9f)}, 0.5f},
        {{380, 360}, wobble(0.3f, 3), {line(380, 610, 0.5f), line(740, 610, 0.5f), line(740, 70, 1)}, 0.5f},
        {{70, 60}, wobble(0.3f, 3), {line(70, 140, 0.3f), line(530, 140, 0.8f), line(530, 70, 0.3f)}, 0.5f},
        {{70, 350}, wobble(0.3f, 3), {line(70, 510, 0.5f), line(630, 430, 1.1f)}, 0.5f},
        {{70, 70}, wobble(0.3f, 3), {line(70, 260, 0.5f), curve(70, 260, 410, 150, 720, 210, 1)}, 0.5f},
        {{60, 70}, wobble(0.3f, 3), {line(60, 340, 1), line(570, 270, 1)}, 0.5f},
        {{200, 310},
         wobble(0.3f, 4),
         {line(70, 310, 0.5f), line(70, 480, 0.4f), curve(70, 480, 300, 470, 450, 450, 0.7f),
          curve(600, 440, 800, 290, 840, 90, 0.7f)},
         0.5f},
        {{280, 420},
         wobble(0.3f, 5),
         {line(620, 620, 0.8f), line(1020, 620, 0.8f), line(1020, 370, 0.8f), line(840, 280, 0.5f)},
         0.5f},
        {{30, 460}, wobble(0.3f, 5), {line(70, 360, 0.5f), line(520, 360, 1), line(520, 200, 0.6f)}, 0.5f},
        {{270, 390}, wobble(0.3f, 5), {line(370, 330, 0.5f), line(760, 330, 1), line(860, 390, 0.5f)}, 0.5f},
        {{740, 360}, wobble(0.3f, 5), {line(840, 320, 0.5f), line(1090, 430, 1), line(1120, 520, 0.5f)}, 0.5f},
        {{240, 280},
         wobble(0.3f, 5),
         {line(350, 210, 0.5f), line(350, 80, 0.5f), line(780, 80, 1), line(780, 200, 0.5f), line(890, 280, 0.5f)},
         0.5f},
        {{20, 190}, wobble(0.3f, 5), {line(90, 90, 0.5f), line(270, 520, 1), line(250, 530, 0.2f)}, 0.5f},
        {{740, 600}, wobble(0.3f, 3), {curve(740, 600, 800, 500, 900, 520, 1.3f)}, 0.5f},
        {{940, 490},
         turns(0.3f, TURNS_DOWN_UP, 0.35f, TURNS_UP_DOWN),
         {curve(940, 490, 830, 530, 940, 570, 0.5f), curve(990, 530, 1000, 470, 940, 460, 0.5f),
          curve(810, 490, 830, 530, 870, 580, 0.5f), curve(940, 610, 1000, 580, 1020, 530, 0.5f)},
         0.5f},
        {{430, 190}, wobble(0.3f, 4), {line(560, 190, 1)}, 0.5f},
        {{290, 70}, wobble(0.3f, 3), {line(290, 620, 1), curve(370, 450, 430, 370, 520, 300, 1)}, 0.5f},
        {{840, 70}, wobble(0.3f, 4), {line(910, 120, 1), line(950, 70, 1)}, 0.5f},
        {{580, 70},
         wobble(0.3f, 4),
         {line(580, 220, 0.7f), curve(580, 220, 780, 190, 900, 260, 0.9f), line(900, 70, 1)},
         0.5f},
        {{890, 540}, wobble(0.3f, 4), {line(1080, 70, 1), line(1100, 140, 0.4f)}, 0.5f},
        {{640, 370}, wobble(0.3f, 4), {line(640, 470, 0.5f), line(930, 470, 0.6f)}, 0.5f},
        {{230, 480}, wobble(0.3f, 4), {curve(230, 280, 220, 80, 510, 70, 1.1f), line(20, 70, 1.2f)}, 0.5f},
        {{480, 510}, wobble(0.3f, 4), {line(520, 550, 1)}, 0.5f},
        {{380, 90},
         wobble(0.3f, 4),
         {line(380, 530, 1), line(470, 530, 0.3f), line(470, 350, 0.3f), line(550, 350, 0.3f)},
         0.5f},
        {{90, 70},
         wobble(0.3f, 4),
         {line(90, 440, 0.6f), line(430, 360, 0.6f), line(980, 360, 0.8f), line(780, 260, 0.4f)},
         0.5f},
        {{410, 360},
         wobble(0.3f, 5),
         {line(250, 430, 0.4f), line(250, 30, 0.8f), line(860, 30, 1), line(860, 430, 0.8f), line(700, 360, 0.4f)},
         0.5f},
        {{110, 450},
         wobble(0.3f, 4),
         {line(200, 380, 0.3f), line(860, 380, 1), line(860, 280, 0.3f), line(420, 280, 0.9f), line(420, 160, 0.6f)},
         0.5f},
        {{530, 360},
         wobble(0.3f, 4),
         {line(130, 580, 0.6f), line(130, 70, 0.8f), line(1010, 70, 1), line(1010, 610, 0.8f), line(600, 360, 0.6f)},
         0.5f},
        {{380, 420}, wobble(0.3f, 2), {curve(480, 340, 620, 320, 720, 400, 1)}, 0.5f},
        {{70, 400},
         wobble(0.3f, 4),
         {line(550, 400, 0.6f), line(550, 370, 0.2f), line(300, 370, 0.4f), line(300, 60, 0.6f), line(1100, 60, 1)},
         0.5f},
    };
}

// Fade and turn run together, so the action lasts as long as the slower one. RotateTo aims at an
// absolute angle, so the node ends at LIFT_ANGLE whatever tilt the wobble left.
platform::FiniteTimeAction* createLift(float fade)
{
    return platform::Spawn::create(
        platform::FadeTo::create(fade, 0),
        platform::RotateTo::create(TutorialGesture::LIFT_TURN_DURATION, TutorialGesture::LIFT_ANGLE));
}

// Approximates the circle with short straight moves, one per degree, counter-clockwise from the
// right. For centre (565, 360) and radius 225, degree 0 is (790, 360) and degree 90 is (565, 585).
// The first move aims at the starting point itself, so it takes time without moving a node that is
// already there.
void appendCircle(const Step& step, std::vector<platform::FiniteTimeAction*>& actions)
{
    for (int degrees = 0; degrees < TutorialGesture::CIRCLE_POINTS; ++degrees) {
        const float radians = zf::core::RADIAN(static_cast<float>(degrees));
        const Vec2 point(step.point.x + step.radius * std::cos(radians),
                         step.point.y + step.radius * std::sin(radians));
        actions.push_back(platform::MoveTo::create(TutorialGesture::CIRCLE_STEP_DURATION, point));
    }
}

// Translates one step into actions at the end of the list. Most kinds append one action, while
// CIRCLE appends a whole run. The switch has no default, so a new Kind needs a case here or it
// would add nothing to the stroke.
void appendStep(const Step& step, std::vector<platform::FiniteTimeAction*>& actions)
{
    switch (step.kind) {
    case Kind::SHOW:
        // Duration zero makes the change instant, which is why stepDuration() can report zero for
        // this kind.
        actions.push_back(platform::FadeTo::create(0.0f, 255));
        break;
    case Kind::LINE:
        actions.push_back(platform::MoveTo::create(step.duration, step.point));
        break;
    case Kind::CURVE:
        // The end point goes last, after the two controls, the reverse of the order in which Step
        // stores them.
        actions.push_back(platform::BezierTo::create(step.duration, {step.control1, step.control2, step.point}));
        break;
    case Kind::LIFT:
        actions.push_back(createLift(step.duration));
        break;
    case Kind::WAIT:
        actions.push_back(platform::DelayTime::create(step.duration));
        break;
    case Kind::UPRIGHT:
        actions.push_back(platform::RotateTo::create(0.0f, 0.0f));
        break;
    case Kind::HIDE:
        actions.push_back(platform::Hide::create());
        break;
    case Kind::CIRCLE:
        appendCircle(step, actions);
        break;
    }
}

// A lift plays two actions in parallel, so its length is the longer of the fade and the fixed
// turn. The other kinds report their stored duration, which is zero for SHOW, UPRIGHT and HIDE,
// matching their immediate actions.
float stepDuration(const Step& step)
{
    return step.kind == Kind::LIFT ? std::max(step.duration, TutorialGesture::LIFT_TURN_DURATION) : step.duration;
}

} // namespace

// Stage numbers start at 1, so stage 1 reads index 0. Zero, negative numbers and stages past the
// end of the table give null, which the caller has to check.
const TutorialGesture* TutorialGesture::forStage(int stageNumber)
{
    // Built on the first call and kept until the program ends, so returned pointers stay valid and
    // the same stage yields the same object.
    static const std::vector<TutorialGesture> gestures = makeGestures();
    if (stageNumber < 1 || stageNumber > static_cast<int>(gestures.size())) {
        return nullptr;
    }
    return &gestures[static_cast<std::size_t>(stageNumber - 1)];
}

// Flattens the groups into one sequence of relative turns, starting from the node's current
// rotation. Without any turns, as in stage 6, the result is null rather than an empty sequence, so
// the caller must test it before running it.
platform::FiniteTimeAction* TutorialGesture::createWobbleAction() const
{
    std::vector<platform::FiniteTimeAction*> actions;
    for (const TurnGroup& group : wobble) {
        for (float angle : group.angles) {
            actions.push_back(platform::RotateBy::create(group.duration, angle));
        }
    }
    return actions.empty() ? nullptr : platform::Sequence::createWithActions(actions);
}

// Frames the moves with an initial show and a final hide, so the sequence has content even if
// moves is empty. Inside the member functions lift and wobble mean the fields, which hide the
// helper functions of the same names; that is why the closing lift goes through makeStep().
platform::FiniteTimeAction* TutorialGesture::createStrokeAction() const
{
    std::vector<platform::FiniteTimeAction*> actions;
    appendStep(show(), actions);
    for (const Step& step : moves) {
        appendStep(step, actions);
    }
    // NO_LIFT is a marker compared exactly, not a duration. Any other value, zero included, adds a
    // closing lift with its turn.
    if (lift != NO_LIFT) {
        appendStep(makeStep(Kind::LIFT, lift), actions);
    }
    appendStep(makeStep(Kind::HIDE), actions);
    return platform::Sequence::createWithActions(actions);
}

// Must match createWobbleAction(), where each angle takes the full group duration. For
// wobble(0.2f, 5) that is ten turns and 2 seconds; with no angles the total is zero.
float TutorialGesture::getWobbleDuration() const
{
    float total = 0.0f;
    for (const TurnGroup& group : wobble) {
        total += group.duration * static_cast<float>(group.angles.size());
    }
    return total;
}

// Adds up what createStrokeAction() plays; the opening show and the closing hide take no time.
// Stage 10 has no closing lift but two in its moves, so it lasts 2.4 seconds plus twice the longer
// of 0.2 and LIFT_TURN_DURATION.
float TutorialGesture::getStrokeDuration() const
{
    float total = lift != NO_LIFT ? std::max(lift, LIFT_TURN_DURATION) : 0.0f;
    for (const Step& step : moves) {
        total += stepDuration(step);
    }
    return total;
}

// Finds the final position by letting each moving step overwrite the one before, starting from
// start. Waits, lifts and visibility steps do not move the node and are passed over. Stage 11
// gives (800, 180), and a gesture without moves gives its start.
Vec2 TutorialGesture::getEndPoint() const
{
    Vec2 end = start;
    for (const Step& step : moves) {
        if (step.kind == Kind::LINE || step.kind == Kind::CURVE) {
            end = step.point;
        } else if (step.kind == Kind::CIRCLE) {
            // A full turn ends where the circle began, apart from float rounding. For stage 19
            // this is 565 + 225 = 790 at height 360, the same as its start.
            end = step.point +
                Vec2(step.radius * std::cos(zf::core::RADIAN(360.0f)),
                     step.radius * std::sin(zf::core::RADIAN(360.0f)));
        }
    }
    return end;
}

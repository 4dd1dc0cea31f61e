#pragma once

#include "tools/stage_solver/FingerStroke.h"
#include "tools/stage_solver/StageLayout.h"

#include "platform/base/Vec2.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

// Seeded random strokes of the kinds these puzzles are solved with, placed by the balls:
// straight and bent strokes, ramps under a ball, pushers beside it, bridges and curves
// between the balls, funnels and dropped weights, and two or three of them where the later
// ones are drawn while the world runs, and a catch between the balls followed by strokes
// that push the balls off their rests towards it. A hinted stage's hint strokes come first,
// then shaken a little among the others, also as the catch, or moved, turned and scaled as a
// whole. Where a ball rests on a ledge, ramps start past the ledge's edge (a line on the
// ledge itself is a step the resting ball cannot climb), pushers stand on the ledge behind
// it and bridges join the balls' ledges, and slopes lead a ball onto a switch. Heavy
// scribbles fall onto the moving pieces or topple against them, or fall onto the long end
// of a lever that throws a ball; the lever alone is a ramp propped on a solid. Some tries
// start the stage with a tap on a ball first, which draws nothing, and draw once the balls
// have fallen, some of them placed by where the balls and pieces came to rest.
class StrokeSearch {
public:
    struct Candidate {
        const char* family = "";
        // The first stroke is a tap on the blue ball: it draws nothing and starts the stage.
        bool startedByTap = false;
        // The strokes after the tap are placed by where the stage settled after it.
        bool drawnOnSettledStage = false;
        std::vector<FingerStroke> strokes;
    };

    // One stroke of a stage's hint: its path and the frames the hint's pen is lifted before it.
    struct HintStroke {
        std::vector<platform::Vec2> path;
        unsigned int liftedFrames = 0;
    };

    // The stage after the starting tap once the balls have come to rest: its layout then and
    // the frame.
    struct Settled {
        StageLayout layout;
        unsigned int frame = 0;
    };

    // The settled stage may be unknown, the hint empty.
    StrokeSearch(StageLayout start, std::optional<Settled> settled, std::vector<HintStroke> hint, unsigned int seed);
    StrokeSearch(const StrokeSearch&) = delete;
    StrokeSearch& operator=(const StrokeSearch&) = delete;

    // The tap on the blue ball that starts some tries.
    static FingerStroke startingTap(const platform::Vec2& blue);

    // The strokes the stage's hint draws; none for a stage without a hint.
    static std::vector<HintStroke> hintStrokes(int stageNumber);

    // A candidate whose drawn strokes lie mostly outside the no-draw areas, where the search
    // finds one within a few redraws.
    Candidate next();

    // The first stroke's start: the opening has run by then.
    static constexpr unsigned int FIRST_FRAME = 31;

private:
    float uniform(float low, float high);
    bool chance(float probability);
    platform::Vec2 inDrawableArea(platform::Vec2 point) const;
    // The path, kept within the drawable area, drawn from that frame on.
    FingerStroke drawnFrom(std::vector<platform::Vec2> path, unsigned int startFrame) const;
    platform::Vec2 anywhere();
    // One ball, either.
    platform::Vec2 aBall();
    std::vector<platform::Vec2> oneShape(const char** family);
    // A move, turn and scale of the whole hint about its middle.
    struct Warp {
        platform::Vec2 offset;
        float angle = 0.0f;
        float scale = 1.0f;
    };
    Candidate shakenHint(float shake, const Warp& warp);
    Candidate warpedHint();
    Candidate catchAndPush();
    Candidate rampOffLedge();
    Candidate lever();
    Candidate anyCandidate();
    bool mostlyDrawable(const Candidate& candidate) const;
    // A starting tap, the candidate's strokes beginning earliest to latest frames after it.
    Candidate afterStartingTap(Candidate candidate, float earliest, float latest);
    // One to three strokes of any kind, or a catch and push, a ramp off a ledge or a lever.
    Candidate drawn();

    std::vector<platform::Vec2> segment();
    std::vector<platform::Vec2> rampUnder(const platform::Vec2& ball);
    std::vector<platform::Vec2> pusher(const platform::Vec2& ball, const platform::Vec2& other);
    std::vector<platform::Vec2> bridge();
    std::vector<platform::Vec2> bridgeBetweenLedges();
    // The stage must have a switch.
    std::vector<platform::Vec2> rampToSwitch();
    platform::Rect heavyTarget();
    std::vector<platform::Vec2> heavyScribble();
    std::vector<platform::Vec2> heavyPusher();
    std::vector<platform::Vec2> scribbleOver(const platform::Vec2& bottom);
    std::vector<platform::Vec2> scribbleAlong(const platform::Vec2& from, const platform::Vec2& to, float width,
                                              int rows);
    std::vector<platform::Vec2> bent();
    std::vector<platform::Vec2> curve();
    std::vector<platform::Vec2> funnel();
    std::vector<platform::Vec2> weight();
    std::vector<platform::Vec2> catchBetweenBalls();

    StageLayout _start;
    std::optional<Settled> _settled;
    // The layout the strokes are placed by: the start's or the settled stage's.
    const StageLayout* _layout = &_start;
    std::vector<HintStroke> _hint;
    int _hintTries = 0;
    std::mt19937 _random;
};

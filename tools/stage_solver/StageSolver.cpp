#include "tools/stage_solver/StageSolver.h"

#include "tools/stage_solver/FingerStroke.h"
#include "tools/stage_solver/SolutionScript.h"
#include "tools/stage_solver/StageLayout.h"
#include "tools/stage_solver/StagePlay.h"
#include "tools/stage_solver/StrokeSearch.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

double cpuSecondsUsed()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

bool clears(int stageNumber, const std::vector<platform::InputScript::Event>& events)
{
    std::unique_ptr<StagePlay> play = StagePlay::open(stageNumber);
    return play != nullptr && play->play(events).outcome == StagePlay::Outcome::CLEARED;
}

// The stage after the starting tap alone, once the balls have rested; unknown when it ends
// the play.
std::optional<StrokeSearch::Settled> settledAfterTap(int stageNumber, const platform::Vec2& blue)
{
    std::unique_ptr<StagePlay> play = StagePlay::open(stageNumber);
    if (play == nullptr) {
        return std::nullopt;
    }
    const StagePlay::Result result = play->play(StrokeSearch::startingTap(blue).events());
    if (result.outcome != StagePlay::Outcome::TIMED_OUT) {
        return std::nullopt;
    }
    return StrokeSearch::Settled {StageLayout::of(play->level()), result.frames};
}

} // namespace

StageSolver::Answer StageSolver::solve(int stageNumber, double cpuSeconds, unsigned int seed, int round)
{
    Answer answer;
    std::unique_ptr<StagePlay> first = StagePlay::open(stageNumber);
    if (first == nullptr) {
        return answer;
    }
    StageLayout start = StageLayout::of(first->level());
    first.reset();
    std::optional<StrokeSearch::Settled> settled = settledAfterTap(stageNumber, start.blue);
    StrokeSearch search(std::move(start), std::move(settled), StrokeSearch::hintStrokes(stageNumber),
                        (seed * 7919u + static_cast<unsigned int>(stageNumber)) * 104729u +
                            static_cast<unsigned int>(round));
    const double deadline = cpuSecondsUsed() + cpuSeconds;
    while (answer.tries < TRIES_PER_ROUND && cpuSecondsUsed() < deadline) {
        const StrokeSearch::Candidate candidate = search.next();
        std::vector<platform::InputScript::Event> touches;
        for (const FingerStroke& stroke : candidate.strokes) {
            const std::vector<platform::InputScript::Event> events = stroke.events();
            touches.insert(touches.end(), events.begin(), events.end());
        }
        // What is played is what the script keeps, its decimals rounded.
        const std::string script = SolutionScript::write(stageNumber, touches);
        platform::InputScript kept;
        std::string error;
        if (!kept.parse(script, &error)) {
            continue;
        }
        ++answer.tries;
        if (clears(stageNumber, kept.getEvents()) && clears(stageNumber, kept.getEvents())) {
            answer.solved = true;
            answer.family = std::string(candidate.startedByTap ? "tap-" : "") +
                (candidate.drawnOnSettledStage ? "settled-" : "") + candidate.family;
            answer.script = script;
            return answer;
        }
    }
    return answer;
}

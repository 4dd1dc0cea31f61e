/*
 * Runs one round of the search for a stage: it plays tries until one clears twice or the tries or
 * the CPU time run out. A try is either drawn new by the search or changed from a kept near miss
 * by the mutator. Both kinds take the same path: strokes to touches, touches to script, script
 * parsed back and played in a newly opened scene. Tries that do not solve the stage are offered to
 * misses, through which the caller can feed a later round.
 */
#include "tools/stage_solver/StageSolver.h"

#include "tools/stage_solver/FingerStroke.h"
#include "tools/stage_solver/SolutionScript.h"
#include "tools/stage_solver/StageLayout.h"
#include "tools/stage_solver/StagePlay.h"
#include "tools/stage_solver/StrokeMutator.h"
#include "tools/stage_solver/StrokeSearch.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Processor time and not wall time, so other jobs on the machine do not eat into a stage's budget.
double cpuSecondsUsed()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

StagePlay::Result played(int stageNumber, const std::vector<platform::InputScript::Event>& events)
{
    std::unique_ptr<StagePlay> play = StagePlay::open(stageNumber);
    return play != nullptr ? play->play(events) : StagePlay::Result();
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
    // A play that cleared or failed leaves no resting stage to draw on.
    if (result.outcome != StagePlay::Outcome::TIMED_OUT) {
        return std::nullopt;
    }
    // The layout has to be taken while this play is still open, as the level belongs to its scene.
    return StrokeSearch::Settled {StageLayout::of(play->level()), result.frames};
}

std::string familyOf(const StrokeSearch::Candidate& candidate)
{
    // A family "arc" with both flags set becomes "tap-settled-arc".
    return std::string(candidate.startedByTap ? "tap-" : "") + (candidate.drawnOnSettledStage ? "settled-" : "") +
        candidate.family;
}

// The miss's family, named once however many changes it went through.
std::string guidedFamily(const std::string& family)
{
    const std::string guided = StageSolver::GUIDED;
    // Searching backwards from position 0 can match at the very start only, so this is a prefix
    // test.
    return family.rfind(guided, 0) == 0 ? family : guided + family;
}

} // namespace

StageSolver::Answer StageSolver::solve(int stageNumber, double cpuSeconds, unsigned int seed, int round,
                                       NearMisses* misses)
{
    Answer answer;
    std::unique_ptr<StagePlay> first = StagePlay::open(stageNumber);
    if (first == nullptr) {
        return answer;
    }
    StageLayout start = StageLayout::of(first->level());
    first.reset();
    std::optional<StrokeSearch::Settled> settled = settledAfterTap(stageNumber, start.blue);
    // Seed 1, stage 2 and round 3 give 7921 * 104729 + 3 = 829558412. Larger products wrap, which
    // is well defined for unsigned numbers.
    const unsigned int roundSeed = (seed * 7919u + static_cast<unsigned int>(stageNumber)) * 104729u +
        static_cast<unsigned int>(round);
    // Has to be built before start is moved into the search below. The changed seed gives it a
    // random sequence apart from the others.
    StrokeMutator mutator(start, roundSeed ^ 0x9e3779b9u);
    std::mt19937 choosing(roundSeed);
    StrokeSearch search(std::move(start), std::move(settled), StrokeSearch::hintStrokes(stageNumber), roundSeed);
    const double deadline = cpuSecondsUsed() + cpuSeconds;
    // Draws and tries are counted separately, since a script that does not parse uses up a draw
    // but no try. The time is checked between tries, so the last one may run past the deadline.
    for (int draw = 0; answer.tries < TRIES_PER_ROUND && cpuSecondsUsed() < deadline; ++draw) {
        NearMisses::Miss trial;
        // Round 0 draws new tries only. Later rounds alternate: draws 0, 2 and 4 are new, while 1,
        // 3 and 5 change a miss if one is kept.
        if (round > 0 && draw % 2 == 1 && !misses->best().empty()) {
            // The nearer misses are changed more often.
            std::uniform_int_distribution<std::size_t> pick(0, misses->best().size() - 1);
            // The smaller of two picks favours the front of the list: of four misses the first is
            // taken with chance 7/16, the last with 1/16.
            const NearMisses::Miss& parent = misses->best()[std::min(pick(choosing), pick(choosing))];
            trial.family = guidedFamily(parent.family);
            // A changed try stays in its parent's lineage, so it takes the parent's place only by
            // coming nearer.
            trial.lineage = parent.lineage;
            trial.strokes = mutator.mutated(parent.strokes);
        } else {
            StrokeSearch::Candidate candidate = search.next();
            trial.family = familyOf(candidate);
            // Unique in the stage's search: a round draws far fewer than a million tries.
            trial.lineage = (static_cast<unsigned int>(round) << 20) + static_cast<unsigned int>(draw);
            trial.strokes = std::move(candidate.strokes);
        }
        std::vector<platform::InputScript::Event> touches;
        for (const FingerStroke& stroke : trial.strokes) {
            const std::vector<platform::InputScript::Event> events = stroke.events();
            // Strokes are joined in their order, and the play needs rising frames, so a later
            // stroke must not start before an earlier one has ended.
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
        const StagePlay::Result result = played(stageNumber, kept.getEvents());
        // A clear counts only if a second play of the same events clears too; that second play
        // runs only after a first clear and adds no try.
        if (result.outcome == StagePlay::Outcome::CLEARED &&
            played(stageNumber, kept.getEvents()).outcome == StagePlay::Outcome::CLEARED) {
            answer.solved = true;
            answer.family = trial.family;
            answer.script = script;
            return answer;
        }
        trial.gap = result.closestGap;
        misses->offer(std::move(trial));
    }
    return answer;
}

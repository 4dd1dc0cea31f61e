// How near a play of the first stage comes to a clear: the least gap between the balls'
// edges over the play, none once they meet. The balls start 500 apart, centre to centre.
#include "tools/stage_solver/StagePlay.h"
#include "tools/stage_solver/StrokeSearch.h"
#include "tests/tools/stage_solver/StageWorldSuite.h"

#include "game/system/Ball.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/desktop/InputScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Vec2;

namespace {

constexpr int STAGE = 1;

struct GapCase {
    const char* what;
    // The strokes drawn; none plays the stage's kept solution.
    std::vector<FingerStroke> strokes;
    StagePlay::Outcome outcome;
    // The least gap lies between these.
    float least;
    float most;
};

class StagePlayTest : public StageWorldSuite {
protected:
    static std::vector<platform::InputScript::Event> eventsOf(const std::vector<FingerStroke>& strokes)
    {
        std::vector<platform::InputScript::Event> events;
        for (const FingerStroke& stroke : strokes) {
            const std::vector<platform::InputScript::Event> drawn = stroke.events();
            events.insert(events.end(), drawn.begin(), drawn.end());
        }
        if (strokes.empty()) {
            platform::InputScript script;
            std::string error;
            EXPECT_TRUE(script.loadFile(std::string(PLINKORA_SOLUTIONS_DIR) + "/stage_001.input", &error)) << error;
            events = script.getEvents();
        }
        return events;
    }
};

TEST_F(StagePlayTest, ThePlaysLeastGapBetweenTheBallsTellsHowNearItCame)
{
    const GapCase cases[] = {
        {"a tap: the balls fall straight down, no nearer", {StrokeSearch::startingTap(Vec2(318.0f, 420.0f))},
         StagePlay::Outcome::TIMED_OUT, 456.0f, 456.0f},
        {"a shallow valley from under the blue ball: it rolls part of the way",
         {{{Vec2(250.0f, 380.0f), Vec2(450.0f, 360.0f), Vec2(550.0f, 380.0f)}, 31}}, StagePlay::Outcome::TIMED_OUT,
         310.0f, 330.0f},
        {"the kept solution: the balls meet", {}, StagePlay::Outcome::CLEARED, 0.0f, 0.5f},
    };
    for (const GapCase& gapCase : cases) {
        {
            std::unique_ptr<StagePlay> play = StagePlay::open(STAGE);
            ASSERT_NE(play, nullptr);
            const StagePlay::Result result = play->play(eventsOf(gapCase.strokes));
            EXPECT_EQ(result.outcome, gapCase.outcome) << gapCase.what;
            EXPECT_GE(result.closestGap, gapCase.least) << gapCase.what;
            EXPECT_LE(result.closestGap, gapCase.most) << gapCase.what;
        }
        platform::AutoreleasePool::getInstance().drain();
    }
}

} // namespace

/*
 * Checks how the festival manager derives stage states from the current pack and the player's
 * progress, and how it counts the display data's seconds down to its observers. The tests put a
 * pack or display data into the manager, let frames run where time matters, and compare states or
 * recorded steps. The manager is a singleton reached through getInstance, while the observers live
 * on the test's stack, so they have to be removed before a test returns or the manager would keep
 * dangling pointers.
 */
#include "festival/data/FestivalRemainData.h"
#include "festival/data/FestivalRemainDataObserver.h"
#include "player/data/UserData.h"
#include "tests/festival/FestivalFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using festival_test::FestivalFixture;

namespace {

// Writes down every step it is told, and runs an action on the first one.
class RecordingObserver : public FestivalRemainDataObserver {
public:
    // Copies both counts out during the call, so that the comparisons made later do not depend on
    // the remain object still holding the same values.
    void onRemainDataChanged(int festivalId, FestivalRemainData* remain) override
    {
        steps.emplace_back(remain->getBeginSec(), remain->getEndSec());
        ids.push_back(festivalId);
        if (onStep) {
            // The callable is moved to a local before it runs, so it stays alive even if the
            // action assigns a new onStep.
            auto action = std::move(onStep);
            action();
        }
    }

    // Begin and end seconds in the order they were told; the entry at the same position in ids is
    // the festival of that step.
    std::vector<std::pair<unsigned, unsigned>> steps;
    std::vector<int> ids;
    std::function<void()> onStep;
};

class FestivalManagerTest : public FestivalFixture {
protected:
    static FestivalManager* festivals() { return FestivalManager::getInstance(); }

    // Display data of festival 4 with the given counts; that 4 is the id the observers are
    // expected to be told.
    static FestivalDisplayData* display(unsigned begin, unsigned end)
    {
        rapidjson::Document json;
        json.Parse(("{\"festival_id\":4,\"status\":1,\"remain\":{\"begin_sec\":" + std::to_string(begin) +
                    ",\"end_sec\":" + std::to_string(end) + "}}")
                       .c_str());
        return FestivalDisplayData::create(json);
    }
};

// The bound is the number of the last listed id, not the highest one: {"3", "1"} leaves stage 2
// locked. It is compared as a number, so "12" opens 9 and 10, and "03" counts as 3. Ids that are
// empty, zero or not wholly numeric stay locked.
TEST_F(FestivalManagerTest, StagesOpenUpToTheNumberOfTheLastListedStage)
{
    const struct {
        std::vector<std::string> unlocked;
        std::vector<std::pair<std::string, festival::stage::State>> states;
    } cases[] = {
        {{"1", "2", "3"},
         {{"3", festival::stage::UNLOCKED},
          {"03", festival::stage::UNLOCKED},
          {"4", festival::stage::LOCKED},
          {"10", festival::stage::LOCKED},
          {"", festival::stage::LOCKED},
          {"2x", festival::stage::LOCKED},
          {"0", festival::stage::LOCKED}}},
        {{"3", "1"}, {{"1", festival::stage::UNLOCKED}, {"2", festival::stage::LOCKED}}},
        {{}, {{"1", festival::stage::LOCKED}}},
        {{"12"},
         {{"9", festival::stage::UNLOCKED}, {"10", festival::stage::UNLOCKED}, {"65", festival::stage::LOCKED}}},
    };
    for (const auto& c : cases) {
        browse(c.unlocked);
        for (const auto& [id, state] : c.states) {
            EXPECT_EQ(festivals()->getState(id), state) << "stage " << id << " of " << c.unlocked.size();
        }
    }
    // Without a current pack the queries must still answer: locked, not cleared, none counted.
    festivals()->setCurrentPackData(nullptr);
    EXPECT_EQ(festivals()->getState("1"), festival::stage::LOCKED);
    EXPECT_FALSE(festivals()->isClear("1"));
    EXPECT_EQ(festivals()->getClearedCount(), 0);
}

// Stage n is bit n - 1 of the festival's word, and festival 4 has the word at index 3. Clearing
// "3" and "5" gives 4 + 16 = 20, while "seven" sets no bit. Stage 5 lies above the bound of 3, so
// it reads as locked, yet it is still counted as cleared.
TEST_F(FestivalManagerTest, ClearsAreBitsOfTheFestivalsWordAndLockedWinsOverCleared)
{
    browse({"1", "2", "3"});
    festivals()->clear("3");
    festivals()->clear("5");
    festivals()->clear("seven");
    EXPECT_EQ(festivals()->getState("3"), festival::stage::CLEARED);
    EXPECT_EQ(festivals()->getState("5"), festival::stage::LOCKED) << "a cleared stage above the bound";
    EXPECT_EQ(festivals()->getClearedCount(), 2);
    const UserData::Words64 words = manager->getUserData()->getFestivalProgress();
    // A fatal check, because words[3] below would otherwise be read past the end.
    ASSERT_GE(words.size(), 4u);
    EXPECT_EQ(words[3], (1ull << 2) | (1ull << 4));
}

// The begin count runs out first and the end count waits for it: from (2, 3) the first step told
// is (1, 3), and the end count moves only after (0, 3). That makes five steps, so seven seconds
// leave room for an unwanted sixth to show.
TEST_F(FestivalManagerTest, TheCountdownTellsEachSecondUntilBothCountsAreZero)
{
    RecordingObserver observer;
    festivals()->addObserver(&observer);
    festivals()->setDisplayData(display(2, 3));
    runFor(7.0f);
    EXPECT_EQ(observer.steps, (std::vector<std::pair<unsigned, unsigned>> {{1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(observer.ids, std::vector<int>(5, 4));

    observer.steps.clear();
    festivals()->setDisplayData(display(0, 0));
    runFor(3.0f);
    EXPECT_EQ(observer.steps.size(), 1u) << "one step, then the countdown stops";
    festivals()->removeObserver(&observer);
}

TEST_F(FestivalManagerTest, NewDataWithinASecondLeavesOneCountdownThatSceneChangesDoNotStop)
{
    RecordingObserver observer;
    festivals()->addObserver(&observer);
    festivals()->setDisplayData(display(0, 100));
    runFor(0.5f);
    festivals()->setDisplayData(display(0, 50));
    director->replaceScene(platform::Scene::create());
    runFor(3.5f);
    // Starting at 49 shows that no step came from the replaced count of 100, and three steps in
    // 3.5 s that a single countdown is running.
    EXPECT_EQ(observer.steps, (std::vector<std::pair<unsigned, unsigned>> {{0, 49}, {0, 48}, {0, 47}}));

    festivals()->setDisplayData(nullptr);
    runFor(2.0f);
    EXPECT_EQ(observer.steps.size(), 3u) << "no display data, no countdown";
    festivals()->removeObserver(&observer);
}

TEST_F(FestivalManagerTest, ObserversMayComeAndGoWhileTheyAreTold)
{
    RecordingObserver first;
    RecordingObserver second;
    RecordingObserver late;
    festivals()->addObserver(&first);
    festivals()->addObserver(&second);
    festivals()->addObserver(&second);
    // Runs inside the first observer's first call, so the manager's list changes while it is being
    // walked.
    first.onStep = [&] {
        festivals()->removeObserver(&second);
        festivals()->addObserver(&late);
    };
    festivals()->setDisplayData(display(0, 10));
    runFor(2.5f);
    EXPECT_EQ(first.steps.size(), 2u);
    // The second observer was registered twice, so the single removal has to take out both
    // registrations.
    EXPECT_TRUE(second.steps.empty()) << "removed before its turn, never called";
    EXPECT_EQ(late.steps.size(), 1u) << "added during a step, told from the next one";

    festivals()->removeObserver(&late);
    festivals()->addObserver(&second);
    festivals()->addObserver(&second);
    const std::size_t before = first.steps.size();
    runFor(1.0f);
    EXPECT_EQ(second.steps.size(), 2 * (first.steps.size() - before)) << "registered twice, told twice a step";
    // Keeps the comparison above from passing as 0 == 0 when no step was told at all.
    EXPECT_GT(first.steps.size(), before);
    festivals()->removeObserver(&first);
    festivals()->removeObserver(&second);
}

} // namespace

#pragma once

#include "tests/game/area/StoryStageLines.h"

#include "game/system/BeltConveyor.h"

// Stages past the hinted ones carry no hint layer; the rest of the comparison is the same.
namespace story_stage_lines {

// The signed speeds of a level's belts in adding order: a belt made the other way runs back.
inline std::vector<int> beltSpeeds(Level* level)
{
    std::vector<int> speeds;
    for (Node* child : level->getChildren()) {
        if (auto* belt = dynamic_cast<BeltConveyor*>(child)) {
            speeds.push_back(belt->getSpeed());
        }
    }
    return speeds;
}

inline void expectUnhintedStageMatches(const StageLines& expected)
{
    const std::string name = stageName(expected.area, expected.index);
    Level* level = AreaSelector::getStageInArea({expected.area, expected.index});
    ASSERT_NE(level, nullptr) << name;
    expectNear(level->getBalls()[0]->getPosition(), expected.blue, name + " blue");
    expectNear(level->getBalls()[1]->getPosition(), expected.pink, name + " pink");
    EXPECT_EQ(level->getTutorial(), nullptr) << name;

    std::vector<Node*> objects = stageObjects(level);
    std::stable_sort(objects.begin(), objects.end(),
                     [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    std::vector<Thing> things = expected.things;
    std::stable_sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) { return a.z < b.z; });
    ASSERT_EQ(objects.size(), things.size()) << name;
    // Nothing of these stages waits for the start.
    EXPECT_TRUE(level->getStartDynamicNodes().empty()) << name;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        expectThing(objects[i], things[i], {}, name + " object " + std::to_string(i));
    }
}

} // namespace story_stage_lines

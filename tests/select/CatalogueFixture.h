#pragma once

#include "select/standin/StageCraftManager.h"
#include "tests/player/PlayerFixture.h"

#include <string>
#include <vector>

namespace select_test {

// n user-stage records with the ids prefix0, prefix1, ...
inline StageCraftManager::StageList records(int count, const std::string& prefix = "s")
{
    StageCraftManager::StageList list(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        list[static_cast<std::size_t>(i)].stageId = prefix + std::to_string(i);
        list[static_cast<std::size_t>(i)].structure = "{}";
    }
    return list;
}

// A new player and an empty catalogue whose served lists reach its cache through an
// answered request.
class CatalogueFixture : public player_test::PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        StageCraftManager::destroyInstance();
        catalogue = StageCraftManager::getInstance();
    }

    void TearDown() override
    {
        StageCraftManager::destroyInstance();
        PlayerFixture::TearDown();
    }

    // Requests the folder once from offset 0 and runs the frame that answers it.
    craft::ValidationResult load(Folder::Type folder)
    {
        catalogue->setServiceAvailable(true);
        catalogue->resetRemoteSerarchOffset(folder);
        craft::ValidationResult answer = craft::FAILURE;
        bool answered = false;
        catalogue->getRemoteStages(folder, [&](craft::ValidationResult result) {
            answer = result;
            answered = true;
        });
        runFrames(1);
        EXPECT_TRUE(answered);
        return answer;
    }

    void loadStages(Folder::Type folder, int count)
    {
        catalogue->serveStages(folder, records(count));
        load(folder);
    }

    StageCraftManager* catalogue = nullptr;
};

} // namespace select_test

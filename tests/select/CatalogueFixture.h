#pragma once

#include "craft/service/StageCraftManager.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/StageServiceFixture.h"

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

// Puts the records in the store where the folder's request finds them, in the same
// order: the newest, a builder's or the popular stages published (each popular stage by
// a builder of its own unless it names one), the favourites and own stages of the player,
// which replace those the player had.
inline void serveStages(game_service::StageServiceStore& store, const std::string& playerId, Folder::Type folder,
                        const StageCraftManager::StageList& stages, const std::string& builderId = "builder")
{
    if (folder == Folder::MYSTAGE) {
        store.removeStagesOf(playerId);
    }
    if (folder == Folder::FAVORITE) {
        for (const std::string& id : store.favoritesOf(playerId)) {
            store.setFavorite(playerId, id, false);
        }
    }
    int position = 0;
    for (stage::remote::Information record : stages) {
        if (folder == Folder::MYSTAGE) {
            record.user.userId = playerId;
        } else {
            record.status = stage::remote::PUBLISHED;
            if (record.user.userId.empty()) {
                record.user.userId = folder == Folder::BUILDER ? "builder-" + std::to_string(position) : builderId;
            }
        }
        ++position;
        const bool like = record.like;
        const bool favorite = record.favorite || folder == Folder::FAVORITE;
        const std::string id = store.addStage({record, 0});
        if (like) {
            store.setLike(playerId, id);
        }
        if (favorite) {
            store.setFavorite(playerId, id, true);
        }
    }
}

// Published stages of one level area (1 maniac to 5 easy), in order.
inline void serveLevelArea(game_service::StageServiceStore& store, int area, const StageCraftManager::StageList& stages)
{
    for (stage::remote::Information record : stages) {
        record.status = stage::remote::PUBLISHED;
        record.user.userId = "builder";
        store.addStage({record, area});
    }
}

// A catalogue on the test web service for a player fixture (Base).
template <typename Base>
class WithCatalogue : public test_support::WithStageService<Base> {
protected:
    using Service = test_support::WithStageService<Base>;

    void SetUp() override
    {
        Service::SetUp();
        catalogue = StageCraftManager::getInstance();
    }

    // Requests the folder once from offset 0 and waits for the answer.
    craft::ValidationResult load(Folder::Type folder)
    {
        catalogue->resetRemoteSerarchOffset(folder);
        craft::ValidationResult answer = craft::FAILURE;
        bool answered = false;
        catalogue->getRemoteStages(folder, [&](craft::ValidationResult result) {
            answer = result;
            answered = true;
        });
        EXPECT_TRUE(this->runFramesUntil([&answered] { return answered; }));
        return answer;
    }

    void serveStages(Folder::Type folder, const StageCraftManager::StageList& stages)
    {
        select_test::serveStages(this->store, Service::PLAYER_ID, folder, stages);
    }

    void loadStages(Folder::Type folder, int count)
    {
        serveStages(folder, records(count));
        load(folder);
    }

    StageCraftManager* catalogue = nullptr;
};

using CatalogueFixture = WithCatalogue<player_test::PlayerFixture>;

} // namespace select_test

#pragma once

#include "craft/service/PlayerInformation.h"

#include <string>
#include <utility>

namespace stage {
namespace remote {

// The publication state of a user-made stage and of a save.
enum Status : int {
    PRIVATE = 0,
    PUBLISHED = 1,
};

// The web service's record of one user-made stage. An empty stage id or an empty
// structure means that the record holds no stage.
struct Information {
    Information() = default;
    Information(std::string stageId, int status, int likeCount, bool like, bool favorite, int publishElapsedSeconds,
                int successCount, int challengeCount, const std::string& structure, const player::Information& user)
        : stageId(std::move(stageId)), status(status), likeCount(likeCount), like(like), favorite(favorite),
          publishElapsedSeconds(publishElapsedSeconds), successCount(successCount), challengeCount(challengeCount),
          structure(structure), user(user)
    {
    }
    Information(const std::string& stageId, int status, int likeCount, bool like, bool favorite,
                int publishElapsedSeconds, int successCount, int challengeCount, const std::string& structure)
        : Information(stageId, status, likeCount, like, favorite, publishElapsedSeconds, successCount, challengeCount,
                      structure, player::Information())
    {
    }
    explicit Information(const std::string& structure) : structure(structure) {}

    std::string stageId;
    // A Status as the service sent it; only PUBLISHED counts as published.
    int status = PRIVATE;
    int likeCount = 0;
    // The state for the player whose id the fetching request carried.
    bool like = false;
    bool favorite = false;
    int publishElapsedSeconds = 0;
    // Plays that cleared the stage, and all plays.
    int successCount = 0;
    int challengeCount = 0;
    // The stage JSON text, parsed only when the stage is played or edited.
    std::string structure;
    player::Information user;
};

} // namespace remote
} // namespace stage

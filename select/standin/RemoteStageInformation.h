#pragma once

#include "select/standin/PlayerInformation.h"

#include <string>

namespace stage {
namespace remote {

enum Status : int {
    PRIVATE = 0,
    PUBLISHED = 1,
};

// The web service's record of one user-made stage. An empty stage id means that a card
// holds no stage; an empty structure marks an empty record.
struct Information {
    std::string stageId;
    Status status = PRIVATE;
    int likeCount = 0;
    bool liked = false;
    bool favourite = false;
    // Seconds since the stage was published.
    int publishElapsedSeconds = 0;
    // Plays that cleared the stage, and all plays.
    int successCount = 0;
    int challengeCount = 0;
    // The stage JSON text.
    std::string structure;
    player::Information author;
};

} // namespace remote
} // namespace stage

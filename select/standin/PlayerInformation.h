#pragma once

#include <string>

namespace player {

// The web service's record of one stage builder.
struct Information {
    std::string userId;
    std::string name;
    std::string countryCode;
    int stageCount = 0;
    int totalLikeCount = 0;
    int totalFavoriteCount = 0;
};

} // namespace player

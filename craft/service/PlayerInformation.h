#pragma once

#include <string>

namespace player {

// The web service's record of one stage builder.
struct Information {
    Information() = default;
    Information(const std::string& userId, const std::string& name, const std::string& countryCode, int stageCount,
                int totalLikeCount, int totalFavoriteCount)
        : userId(userId), name(name), countryCode(countryCode), stageCount(stageCount), totalLikeCount(totalLikeCount),
          totalFavoriteCount(totalFavoriteCount)
    {
    }

    std::string userId;
    std::string name;
    std::string countryCode;
    // As the service counts them.
    int stageCount = 0;
    int totalLikeCount = 0;
    int totalFavoriteCount = 0;
};

} // namespace player

#pragma once

#include <string>

// Links to user-made stages on the game's web site.
class CraftStageLink {
public:
    CraftStageLink() = delete;

    // Whether a server id may enter links and storage keys: letters, digits, '-' and '_'.
    static bool isSafeId(const std::string& stageId);
    // The site's stage page for the id; empty for an id that is not safe.
    static std::string url(const std::string& stageId);
};

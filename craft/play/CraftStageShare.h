#pragma once

#include "select/standin/SharePopup.h"

#include <string>

// Opens the share popup for a user-made stage: its picture, the stage link and the
// game's tags.
class CraftStageShare {
public:
    CraftStageShare() = delete;

    // The share text's key, the tags and the link of the stage; no link for an unsafe id.
    static zf::core::ShareContent content(const std::string& textKey, const std::string& stageId);
    // The stage built from its JSON as the preview; none when it cannot be built.
    static void showStageSharePopup(const std::string& builderId, const std::string& stageId,
                                    const std::string& stageJson);
};

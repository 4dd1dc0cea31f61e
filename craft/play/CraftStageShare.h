#pragma once

#include "core/bridge/ShareContent.h"

#include <string>

// The share content of a user-made stage: its text, the stage link and the game's tags.
class CraftStageShare {
public:
    CraftStageShare() = delete;

    // No link for an unsafe id.
    static zf::core::ShareContent content(const std::string& textKey, const std::string& stageId);
};

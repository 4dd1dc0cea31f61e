#pragma once

#include "craft/service/PlayerInformation.h"

#include <functional>

// The builder information flow: fetches the builder's stages, then shows the builder's
// board; its stages choice opens the hub on them.
class CraftUserInformationPopupProcedure {
public:
    static constexpr float HUB_TRANSITION_SECONDS = 0.6f;
    using CloseCallback = std::function<void()>;

    CraftUserInformationPopupProcedure() = delete;

    // The callback runs when the board is closed without going to the stages.
    static void process(const player::Information& builder, const CloseCallback& onClose);
};

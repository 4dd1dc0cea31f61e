#pragma once

#include "craft/play/CraftDeepLinkResultType.h"

#include <functional>
#include <string>

class StageData;

// Turns the id of a stage link into a play: checks the id and the player, fetches the
// stage, then starts the play or tells why it cannot start.
class CraftUtil {
public:
    // The characters a stage link's id may hold.
    static constexpr const char* ID_CHARACTERS = "-0123456789 \t";
    static constexpr float PLAY_TRANSITION_SECONDS = 0.6f;
    // Answers from this status up are the service's trouble, not the id's.
    static constexpr int SERVER_ERROR_STATUS = 500;

    using OutcomeCallback = std::function<void(craft::deep_link::result::Type outcome)>;
    using AssessCallback =
        std::function<void(const std::string& stageId, craft::deep_link::result::Type outcome, StageData* stage)>;

    CraftUtil() = delete;

    // The callback, when set, hears the outcome once, before the play or the dialog starts.
    static void tryToPlayCraftStageWithStageId(const std::string& stageId, const OutcomeCallback& callback);
    // The stored link id is cleared first. Local outcomes answer at once, the service's
    // on a later frame; stage data only with SUCCESS.
    static void fetchAndAssess(const std::string& stageId, const AssessCallback& callback);
};

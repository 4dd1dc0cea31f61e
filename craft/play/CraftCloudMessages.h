#pragma once

#include <string>

// The user-stage messages published to the push topics (play logs and stage reports)
// and the published stages' pictures sent to object storage. Nothing is reported back.
class CraftCloudMessages {
public:
    enum LogType : int {
        CHALLENGE = 0,
        SUCCESS = 1,
    };

    static constexpr const char* PLAY_CACHE_KEY = "craft_play_cache";
    static constexpr const char* CLEAR_CACHE_KEY = "craft_clear_cache";
    static constexpr long long SECONDS_PER_DAY = 24 * 60 * 60;

    CraftCloudMessages() = delete;

    // Whether a "challenge" or a "success" log may go out now: once per stage id and
    // day; a yes is remembered at once.
    static bool canSendCraftGameLog(const std::string& stageId);
    static bool canSendCraftClearLog(const std::string& stageId);

    // {"stageId", "type": "challenge" or "success"} to the log topic.
    static void sendCraftLog(const std::string& stageId, LogType type);
    // {"stage_id", "type": "undefined", "unique_user_id"} to the report topic.
    static void sendBanReport(const std::string& stageId, const std::string& userId);
    // The picture under "users/<user id>/stages/<stage id>.png"; nothing for an id that
    // is not made of letters, digits, '-' and '_'.
    static void uploadCraftStageImage(const std::string& userId, const std::string& stageId,
                                      const std::string& filePath);
};

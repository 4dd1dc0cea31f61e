#pragma once

#include <string>

// The user-stage messages published to the push topics: play logs and stage reports.
// Nothing is reported back.
class CraftCloudMessages {
public:
    enum LogType : int {
        CHALLENGE = 0,
        SUCCESS = 1,
    };

    CraftCloudMessages() = delete;

    // {"stageId", "type": "challenge" or "success"} to the log topic.
    static void sendCraftLog(const std::string& stageId, LogType type);
    // {"stage_id", "type": "undefined", "unique_user_id"} to the report topic.
    static void sendBanReport(const std::string& stageId, const std::string& userId);
};

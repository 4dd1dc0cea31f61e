#pragma once

#include "platform/bridge/AndroidLog.h"

#include <string>

// Whether the engine's assertion report named this function since the log was cleared.
inline bool assertionReported(const std::string& function)
{
    for (const platform::AndroidLog::Line& line : platform::AndroidLog::getInstance().getLines()) {
        if (line.priority == platform::AndroidLog::PRIORITY_ERROR &&
            line.text.find("function:" + function + " ") != std::string::npos) {
            return true;
        }
    }
    return false;
}

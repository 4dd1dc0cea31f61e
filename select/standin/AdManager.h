#pragma once

#include "select/standin/CoreAdManager.h"

#include <functional>

// The game's reward videos, until the online services are built: no video is ever
// watched, so every request is answered at once with false.
class AdManager : public zf::core::AdManager {
public:
    static AdManager* getInstance();

    void showVideo(const std::function<void(bool watched)>& callback);

private:
    AdManager() = default;
};

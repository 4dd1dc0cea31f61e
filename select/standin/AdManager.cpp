#include "select/standin/AdManager.h"

AdManager* AdManager::getInstance()
{
    static AdManager instance;
    return &instance;
}

void AdManager::showVideo(const std::function<void(bool watched)>& callback)
{
    if (callback) {
        callback(false);
    }
}

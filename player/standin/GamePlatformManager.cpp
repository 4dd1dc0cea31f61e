/*
 * Asks the Java side for the player's id, name and connection state and opens its achievements
 * screen; nothing is cached here, so each question costs a call through JNI and gets the answer of
 * that moment.
 */
#include "player/standin/GamePlatformManager.h"

#include "core/JNIUtils.h"

namespace zf {
namespace core {

GamePlatformManager* GamePlatformManager::getInstance()
{
    static GamePlatformManager instance;
    return &instance;
}

std::string GamePlatformManager::getId() const { return JNIUtils::callStaticStringMethod(CLASS_NAME, "getId"); }

bool GamePlatformManager::isConnected() const { return JNIUtils::callStaticBoolMethod(CLASS_NAME, "isConnected"); }

std::string GamePlatformManager::getName() const { return JNIUtils::callStaticStringMethod(CLASS_NAME, "getName"); }

void GamePlatformManager::showAchievements() const { JNIUtils::callStaticVoidMethod(CLASS_NAME, "displayAchievements"); }

} // namespace core
} // namespace zf

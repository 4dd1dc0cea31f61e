/*
 * Forwards sign-in, leaderboard and achievement requests to static Java methods. Sign-in and
 * sign-out each have a slot for one waiting callback, filled before Java is called and emptied by
 * the native's answer on the engine thread. The other calls keep no state here.
 */
#include "core/bridge/GamePlatformManager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"

namespace zf {
namespace core {

namespace {

void nativeCallbackConnect(platform::JNIEnv*, platform::jobject, bool connected)
{
    SafeCallback::run([connected] { GamePlatformManager::getInstance()->onConnect(connected); });
}

void nativeCallbackDisconnect(platform::JNIEnv*, platform::jobject, bool disconnected)
{
    SafeCallback::run([disconnected] { GamePlatformManager::getInstance()->onDisconnect(disconnected); });
}

} // namespace

GamePlatformManager* GamePlatformManager::getInstance()
{
    static GamePlatformManager instance;
    return &instance;
}

bool GamePlatformManager::isConnected() const
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "isConnected");
}

void GamePlatformManager::connect(const std::function<void(bool)>& callback)
{
    // The slot is filled and the native registered before signIn, so even an immediate answer
    // finds both. disconnect keeps the same order.
    _connectCallback.set(callback);
    // GameDataManager registers its natives on the same Java class, so the native names must
    // differ between the two managers.
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeConnectCallback", JNIUtils::NativeMethodSignature::BOOLEAN,
                                     &nativeCallbackConnect);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "signIn");
}

void GamePlatformManager::disconnect(const std::function<void(bool)>& callback)
{
    _disconnectCallback.set(callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeDisconnectCallback", JNIUtils::NativeMethodSignature::BOOLEAN,
                                     &nativeCallbackDisconnect);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "signOut");
}

void GamePlatformManager::showRanking(const std::string& leaderboardId)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "displayLeaderboard", leaderboardId);
}

void GamePlatformManager::sendScore(const std::string& leaderboardId, int score)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "submitScoreLeaderboard", leaderboardId, score);
}

void GamePlatformManager::showAchievements()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "displayAchievements");
}

void GamePlatformManager::unlockAchievement(const std::string& id, float)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "unlockAchievement", id);
}

void GamePlatformManager::unlockAchievements(const std::map<std::string, float>& progressById)
{
    // Each entry is a separate Java call, and an empty map makes none. The progress does not
    // filter anything: entries with 0 and 100 are both sent.
    for (const auto& [id, progress] : progressById) {
        unlockAchievement(id, progress);
    }
}

std::string GamePlatformManager::getId() const
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getId");
}

std::string GamePlatformManager::getName() const
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getName");
}

void GamePlatformManager::onConnect(bool connected)
{
    // The slot is emptied before the callback runs, so the callback may call connect again; a
    // second answer without a new request does nothing.
    _connectCallback.answer(connected);
}

void GamePlatformManager::onDisconnect(bool disconnected)
{
    _disconnectCallback.answer(disconnected);
}

} // namespace core
} // namespace zf

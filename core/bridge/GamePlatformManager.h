#pragma once

#include "core/Uncopyable.h"
#include "core/bridge/PendingCallback.h"

#include <functional>
#include <map>
#include <string>

namespace zf {
namespace core {

// The game platform's sign-in, player, achievements and leaderboards on the Java side.
// Queries ask the Java side each time; sign-in and sign-out answer later, once, on the
// engine thread. Engine thread only.
class GamePlatformManager : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils";

    static GamePlatformManager* getInstance();
    virtual ~GamePlatformManager() = default;

    // False when the Java side does not answer.
    bool isConnected() const;
    // The callback replaces a waiting one and gets whether the player is signed in.
    void connect(const std::function<void(bool)>& callback);
    void disconnect(const std::function<void(bool)>& callback);

    void showRanking(const std::string& leaderboardId);
    void sendScore(const std::string& leaderboardId, int score);
    void showAchievements();
    // The progress is not passed on: the Java side unlocks.
    void unlockAchievement(const std::string& id, float progress);
    // One unlock per entry, in id order.
    void unlockAchievements(const std::map<std::string, float>& progressById);

    // "" when the Java side does not answer.
    std::string getId() const;
    std::string getName() const;
    bool isSigninSuccess() const { return true; }

    // The answers, on the engine thread.
    void onConnect(bool connected);
    void onDisconnect(bool disconnected);

private:
    GamePlatformManager() = default;

    PendingCallback<bool> _connectCallback;
    PendingCallback<bool> _disconnectCallback;
};

} // namespace core
} // namespace zf

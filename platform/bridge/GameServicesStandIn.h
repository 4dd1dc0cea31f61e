#pragma once

#include "platform/bridge/StandIn.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// "google/GooglePlayGameServicesUtils": sign-in, achievements, leaderboards and saved games.
class GameServicesStandIn : public StandIn {
public:
    explicit GameServicesStandIn(const Context& context);

    // Asked again at every isConnected call.
    void setConnected(bool connected);
    bool isConnected() const;
    void setPlayerId(const std::string& id);
    void setPlayerName(const std::string& name);
    // Answers to signIn / signOut through nativeConnectCallback / nativeDisconnectCallback.
    // A true sign-in answer connects, a false one disconnects; a true sign-out answer disconnects.
    void setConnectAnswer(const ScriptedAnswer<bool>& answer);
    void setDisconnectAnswer(const ScriptedAnswer<bool>& answer);
    // Answer to syncData through nativeSyncFinishedCallback(name, flag).
    void setSyncAnswer(const ScriptedAnswer<bool>& answer);

    // Saved games by name; saveData copies the caller's bytes before returning.
    void setSavedData(const std::string& name, const std::string& bytes);
    std::optional<std::string> getSavedData(const std::string& name) const;
    // Fires nativeDataChangedExternallyCallback with the names.
    void notifyChangedExternally(const StringList& names);

    std::vector<std::string> getUnlockedAchievements() const;

private:
    mutable std::mutex _mutex;
    bool _connected = false;
    std::string _playerId;
    std::string _playerName;
    ScriptedAnswer<bool> _connectAnswer = ScriptedAnswer<bool>::atOnce(true);
    ScriptedAnswer<bool> _disconnectAnswer = ScriptedAnswer<bool>::atOnce(true);
    ScriptedAnswer<bool> _syncAnswer = ScriptedAnswer<bool>::atOnce(true);
    std::map<std::string, std::string> _savedData;
    // The buffer loadData last handed out; stays valid until the next loadData.
    std::string _loadedBuffer;
    std::vector<std::string> _unlockedAchievements;
};

} // namespace platform

#pragma once

#include "platform/bridge/StandIn.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// "google/GooglePlayGameServicesUtils": sign-in, achievements, leaderboards and saved games.
class GameServicesStandIn : public StandIn {
public:
    // Seconds of stand-in time between two attempts to write games whose write failed.
    static constexpr float WRITE_RETRY_SECONDS = 2.0f;

    explicit GameServicesStandIn(const Context& context);
    // A last attempt at the games still unwritten.
    ~GameServicesStandIn() override;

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

    // Keeps saved games in the folder, one file per game named after it, percent-encoded:
    // loads every game found there, then writes or deletes a game's file at every change.
    // A file that cannot be read is skipped. A failed write is logged and reported through
    // the savingFailed hook; the game changes in memory and its newest bytes are written
    // again at the next save and every WRITE_RETRY_SECONDS until they are on disk. Without
    // a folder saved games live in memory only.
    void setStorageFolder(const std::string& folder);
    // The file name of a game: bytes outside [A-Za-z0-9_.-] and a leading "." become
    // "%XX", so a name cannot leave the folder. Empty for the empty name.
    static std::string fileNameOf(const std::string& name);

    // Saved games by name; saveData copies the caller's bytes before returning.
    void setSavedData(const std::string& name, const std::string& bytes);
    std::optional<std::string> getSavedData(const std::string& name) const;
    // Fires nativeDataChangedExternallyCallback with the names.
    void notifyChangedExternally(const StringList& names);

    // Each id once, in the order of its first unlock.
    std::vector<std::string> getUnlockedAchievements() const;

private:
    void loadStoredGames();
    // False when the file could not be written.
    bool storeGame(const std::string& name, const std::string& bytes) const;
    // Writes the games not yet on disk; true when none is left. The mutex is held.
    bool writeUnwrittenGames();
    // Writes them again later while some are left. The mutex is held.
    void scheduleRetryIfUnwritten();
    void deleteStoredGame(const std::string& name) const;
    // The game's file in the storage folder; empty without a folder or a name.
    std::string storedPathOf(const std::string& name) const;

    mutable std::mutex _mutex;
    bool _connected = false;
    std::string _playerId;
    std::string _playerName;
    ScriptedAnswer<bool> _connectAnswer = ScriptedAnswer<bool>::atOnce(true);
    ScriptedAnswer<bool> _disconnectAnswer = ScriptedAnswer<bool>::atOnce(true);
    ScriptedAnswer<bool> _syncAnswer = ScriptedAnswer<bool>::atOnce(true);
    std::map<std::string, std::string> _savedData;
    // Games whose newest bytes are in _savedData but not in their file.
    std::set<std::string> _unwrittenGames;
    bool _retryScheduled = false;
    // With a trailing slash; empty without a storage folder.
    std::string _storageFolder;
    // The buffer loadData last handed out; stays valid until the next loadData.
    std::string _loadedBuffer;
    std::vector<std::string> _unlockedAchievements;
};

} // namespace platform

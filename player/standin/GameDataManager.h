#pragma once

#include "core/Uncopyable.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zf {
namespace core {

// The bridge to the game platform's saved games, with the least the save-data keeper
// needs until the platform bridges are built.
class GameDataManager : private Uncopyable {
public:
    static GameDataManager* getInstance();

    void setSaveSyncFrequency(int frequency);
    void saveData(const std::string& name, const std::string& data, bool flag);
    // Empty when the service has nothing under the name.
    std::string loadData(const std::string& name);
    // Keeps one callback per name, dropping a waiting one; the service's answer runs it
    // once on the engine thread.
    void sync(const std::string& name, const std::function<void(bool)>& callback);
    // The service's answer, on the engine thread; a name with no waiting callback is ignored.
    void syncFinished(const std::string& name, bool flag);
    // Keeps the callback (replacing an earlier one); the names of save slots that changed
    // on another device reach it in a later frame on the engine thread.
    void registerChangedExternallyCallback(const std::function<void(const std::vector<std::string>&)>& callback);
    void dataChangedExternally(const std::vector<std::string>& names);

private:
    GameDataManager() = default;

    std::map<std::string, std::function<void(bool)>> _syncCallbacks;
    std::function<void(const std::vector<std::string>&)> _changedExternallyCallback;
};

} // namespace core
} // namespace zf

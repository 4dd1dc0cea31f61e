#pragma once

#include "core/Uncopyable.h"

#include <functional>
#include <map>
#include <string>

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

private:
    GameDataManager() = default;

    std::map<std::string, std::function<void(bool)>> _syncCallbacks;
};

} // namespace core
} // namespace zf

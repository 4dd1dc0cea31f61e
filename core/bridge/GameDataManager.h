#pragma once

#include "core/Uncopyable.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zf {
namespace core {

// The game platform's saved games on the Java side: named byte blobs saved, loaded,
// synchronised and reported as changed elsewhere. Nothing is cached here. Engine thread only.
class GameDataManager : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils";

    using ChangedExternallyCallback = std::function<void(const std::vector<std::string>&)>;

    static GameDataManager* getInstance();
    virtual ~GameDataManager() = default;

    void setSaveSyncFrequency(int frequency);
    // The Java side sees the bytes of `data` only during the call.
    void saveData(const std::string& name, const std::string& data, bool flag);
    // "" when there is nothing under the name or the Java side does not answer.
    std::string loadData(const std::string& name);
    // One waiting callback per name: a new one drops the earlier one of that name.
    void sync(const std::string& name, const std::function<void(bool)>& callback);
    void removeData(const std::string& name);
    // Replaces an earlier callback; it stays until unregistered.
    void registerChangedExternallyCallback(const ChangedExternallyCallback& callback);
    void unregisterChangedExternallyCallback();

    // The answers, on the engine thread.
    void onSyncFinished(const std::string& name, bool flag);
    void onChangedExternally(const std::vector<std::string>& names);

private:
    GameDataManager() = default;

    ChangedExternallyCallback _changedExternallyCallback;
    std::map<std::string, std::function<void(bool)>> _syncCallbacks;
};

} // namespace core
} // namespace zf

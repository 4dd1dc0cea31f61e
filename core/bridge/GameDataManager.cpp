/*
 * Passes saved games to and from Java as named blobs of bytes. Saving, loading and removing are
 * direct calls, while a sync answers later: its callback waits in a map under the save's name
 * until the native brings that name back. Reports of outside changes go to a single callback that
 * stays registered. Both natives copy their arguments and continue on the engine thread.
 */
#include "core/bridge/GameDataManager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"
#include "core/bridge/NativeText.h"

#include <utility>

namespace zf {
namespace core {

namespace {

void nativeCallbackOnSyncFinished(platform::JNIEnv*, platform::jobject, platform::jstring name, bool flag)
{
    // The text is copied while the native call still runs, because the work may run after Java has
    // taken its string back.
    SafeCallback::run(
        [saveName = NativeText::copy(name), flag] { GameDataManager::getInstance()->onSyncFinished(saveName, flag); });
}

void nativeCallbackOnDataChangedExternally(platform::JNIEnv*, platform::jobject, const platform::StringList& names)
{
    SafeCallback::run([copied = std::vector<std::string>(names.begin(), names.end())] {
        GameDataManager::getInstance()->onChangedExternally(copied);
    });
}

} // namespace

GameDataManager* GameDataManager::getInstance()
{
    static GameDataManager instance;
    return &instance;
}

void GameDataManager::setSaveSyncFrequency(int frequency)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setSaveSyncFrequency", frequency);
}

void GameDataManager::saveData(const std::string& name, const std::string& data, bool flag)
{
    // Pointer and length travel together, so zero bytes inside the data are kept.
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "saveData", name,
                                   JNIUtils::Bytes(data.data(), static_cast<int>(data.size())), flag);
}

std::string GameDataManager::loadData(const std::string& name)
{
    const JNIUtils::Bytes bytes = JNIUtils::callStaticBytesMethod(CLASS_NAME, "loadData", name);
    // No pointer, or a length of zero or less, counts as no data; a string must not be built from
    // either.
    if (bytes.first == nullptr || bytes.second <= 0) {
        return {};
    }
    return std::string(bytes.first, static_cast<std::size_t>(bytes.second));
}

void GameDataManager::sync(const std::string& name, const std::function<void(bool)>& callback)
{
    // emplace leaves an existing entry as it is, so without the erase a second sync of the same
    // name would keep the old callback.
    _syncCallbacks.erase(name);
    _syncCallbacks.emplace(name, callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeSyncFinishedCallback",
                                     JNIUtils::NativeMethodSignature::STRING_BOOLEAN, &nativeCallbackOnSyncFinished);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "syncData", name);
}

void GameDataManager::removeData(const std::string& name)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "removeData", name);
}

void GameDataManager::registerChangedExternallyCallback(const ChangedExternallyCallback& callback)
{
    _changedExternallyCallback = callback;
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeDataChangedExternallyCallback",
                                     JNIUtils::NativeMethodSignature::STRING_ARRAY,
                                     &nativeCallbackOnDataChangedExternally);
}

void GameDataManager::unregisterChangedExternallyCallback()
{
    // The native stays registered; later reports reach onChangedExternally and end at its check
    // for an empty callback.
    _changedExternallyCallback = nullptr;
}

void GameDataManager::onSyncFinished(const std::string& name, bool flag)
{
    const auto it = _syncCallbacks.find(name);
    // A name with no waiting entry, such as a second answer to one sync, is ignored.
    if (it == _syncCallbacks.end()) {
        return;
    }
    // Taken out of the map before the call, so the callback may sync the same name again without
    // its new entry being erased here.
    const std::function<void(bool)> callback = std::move(it->second);
    _syncCallbacks.erase(it);
    if (callback) {
        callback(flag);
    }
}

void GameDataManager::onChangedExternally(const std::vector<std::string>& names)
{
    if (_changedExternallyCallback) {
        // A copy: the callback may replace itself.
        const ChangedExternallyCallback callback = _changedExternallyCallback;
        callback(names);
    }
}

} // namespace core
} // namespace zf

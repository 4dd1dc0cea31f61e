/*
 * Passes save data to and from a Java class over JNI and brings its answers back. sync and
 * registerChangedExternallyCallback each register a native function, which hands the answer
 * through SafeCallback to the singleton, and that runs the stored callback. Sync callbacks are
 * kept by slot name and used once; the one for outside changes stays until replaced.
 */
#include "player/standin/GameDataManager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"

#include <utility>

namespace zf {
namespace core {

namespace {

constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils";

void onSyncFinished(platform::JNIEnv*, platform::jobject, platform::jstring name, bool flag)
{
    // Copied into a string that the lambda owns, since the Java text need not outlast this call; a
    // null name becomes the empty one.
    const std::string slot = name != nullptr ? name : "";
    SafeCallback::run([slot, flag] { GameDataManager::getInstance()->syncFinished(slot, flag); });
}

void onDataChangedExternally(platform::JNIEnv*, platform::jobject, const platform::StringList& names)
{
    const std::vector<std::string> slots(names.begin(), names.end());
    SafeCallback::run([slots] { GameDataManager::getInstance()->dataChangedExternally(slots); });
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
    // The length goes along with the pointer, so the data may contain zero bytes.
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "saveData", name,
                                   JNIUtils::Bytes(data.data(), static_cast<int>(data.size())), flag);
}

std::string GameDataManager::loadData(const std::string& name)
{
    const JNIUtils::Bytes bytes = JNIUtils::callStaticBytesMethod(CLASS_NAME, "loadData", name);
    if (bytes.first == nullptr || bytes.second <= 0) {
        return {};
    }
    return std::string(bytes.first, static_cast<std::size_t>(bytes.second));
}

void GameDataManager::sync(const std::string& name, const std::function<void(bool)>& callback)
{
    // Bound at every call so that the answer reaches whichever Java side is installed now.
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeSyncFinishedCallback",
                                     JNIUtils::NativeMethodSignature::STRING_BOOLEAN, &onSyncFinished);
    // Stored before the request goes out, so that an answer finds its callback however soon it
    // comes.
    _syncCallbacks[name] = callback;
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "syncData", name);
}

void GameDataManager::syncFinished(const std::string& name, bool flag)
{
    const auto it = _syncCallbacks.find(name);
    if (it == _syncCallbacks.end()) {
        return;
    }
    // Moved out and erased before it runs, so a callback that calls sync again for the same name
    // does not lose its new entry.
    const std::function<void(bool)> callback = std::move(it->second);
    _syncCallbacks.erase(it);
    if (callback) {
        callback(flag);
    }
}

void GameDataManager::registerChangedExternallyCallback(
    const std::function<void(const std::vector<std::string>&)>& callback)
{
    _changedExternallyCallback = callback;
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeDataChangedExternallyCallback",
                                     JNIUtils::NativeMethodSignature::STRING_ARRAY, &onDataChangedExternally);
}

void GameDataManager::dataChangedExternally(const std::vector<std::string>& names)
{
    if (_changedExternallyCallback) {
        _changedExternallyCallback(names);
    }
}

} // namespace core
} // namespace zf

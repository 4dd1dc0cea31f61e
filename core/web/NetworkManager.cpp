/*
 * Carries connection changes from Java to the registered observers, while getCurrentStatus asks
 * Java directly and caches nothing. A change arrives on a Java thread and goes through
 * SafeCallback before it reaches the manager. The mutex guards only the making, finding and
 * deleting of the manager; the observer list has no lock and relies on being used from one thread.
 */
#include "core/web/NetworkManager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"
#include "core/web/NetworkStatusObserver.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

namespace zf {
namespace core {

namespace {

constexpr const char* UTILS_CLASS = "jp/co/zofarin/libzfcore/util/NetworkUtils";
constexpr const char* RECEIVER_CLASS = "jp/co/zofarin/libzfcore/network/NetworkChangeReceiver";

// Called by the Java side on a thread of its own.
void onReceiveNetworkStatus(platform::JNIEnv*, platform::jobject, std::int32_t status)
{
    // The manager is looked up when the task runs, so a notice that waits across destroyInstance
    // reaches the new manager, not a deleted one.
    SafeCallback::run([status] { NetworkManager::getInstance()->informToObservers(status); });
}

} // namespace

namespace {

std::mutex instanceMutex;

std::unique_ptr<NetworkManager>& instanceSlot()
{
    static std::unique_ptr<NetworkManager> instance;
    return instance;
}

} // namespace

NetworkManager* NetworkManager::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    std::unique_ptr<NetworkManager>& instance = instanceSlot();
    if (!instance) {
        // Runs the constructor with the mutex held, so the constructor must not call getInstance,
        // which would lock it again.
        instance.reset(new NetworkManager());
    }
    return instance.get();
}

void NetworkManager::destroyInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    // Registered observers are not carried over to the next manager.
    instanceSlot().reset();
}

NetworkManager::NetworkManager()
{
    JNIUtils::registerNativeCallBack(RECEIVER_CLASS, "onReceiveNetworkStatus", JNIUtils::NativeMethodSignature::INT,
                                     &onReceiveNetworkStatus);
}

Network::Status NetworkManager::getCurrentStatus() const
{
    return JNIUtils::callStaticIntMethod(UTILS_CLASS, "getCurrentStatus");
}

void NetworkManager::addObserver(NetworkStatusObserver* observer)
{
    if (std::find(_observers.begin(), _observers.end(), observer) == _observers.end()) {
        _observers.push_back(observer);
    }
}

void NetworkManager::removeObserver(NetworkStatusObserver* observer)
{
    _observers.erase(std::remove(_observers.begin(), _observers.end(), observer), _observers.end());
}

void NetworkManager::informToObservers(Network::Status status)
{
    for (NetworkStatusObserver* observer : _observers) {
        observer->didChangeStatus(status);
    }
}

} // namespace core
} // namespace zf

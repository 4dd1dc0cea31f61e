#pragma once

#include "core/Uncopyable.h"
#include "core/bridge/PendingCallback.h"
#include "core/bridge/RegionType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zf {
namespace core {
namespace aws {

// The cloud push service on the Java side: endpoints, topic subscriptions and messages.
// One manager per region; every call sends the region's name first and every answer
// comes back with it. Each kind of answer has one slot: a call with a callback fills it,
// a call without one leaves a waiting callback in place, and the next answer of that kind
// empties it. Engine thread only.
class SNSManager : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/aws/SNSManager";

    using ErrorCallback = std::function<void(const std::string& error)>;
    using ErrorIdCallback = std::function<void(const std::string& error, const std::string& id)>;

    // The manager of region UNKNOWN.
    static SNSManager* getInstance();
    // Created on the first request of its region.
    static SNSManager* getInstance(RegionType region);

    RegionType getRegion() const { return _region; }

    void createEndpoint(const std::string& platformApplicationId, const std::string& token, const std::string& userData,
                        const ErrorIdCallback& callback);
    void setEndpointAttributes(const std::string& endpointId, const std::string& attributes,
                               const ErrorCallback& callback);
    void subscribe(const std::string& topicId, const std::string& endpointId, const ErrorIdCallback& callback);
    void unsubscribe(const std::string& subscriptionId, const ErrorCallback& callback);
    void publishWithStructure(const std::string& targetId, const std::string& message, const std::string& structure,
                              const ErrorIdCallback& callback);
    // The structure "".
    void publishText(const std::string& targetId, const std::string& message, const ErrorIdCallback& callback);
    // The structure "json": one message per delivery protocol.
    void publishJson(const std::string& targetId, const std::string& message, const ErrorIdCallback& callback);

    // The answers, on the engine thread; dropped when their slot is empty.
    void onCreateEndpoint(const std::string& error, const std::string& endpointId);
    void onSetEndpointAttributes(const std::string& error);
    void onSubscribe(const std::string& error, const std::string& subscriptionId);
    void onUnsubscribe(const std::string& error);
    void onPublish(const std::string& error, const std::string& messageId);

private:
    explicit SNSManager(RegionType region) : _region(region) {}

    static std::map<RegionType, std::unique_ptr<SNSManager>>& instances();

    PendingCallback<const std::string&, const std::string&> _createEndpointCallback;
    PendingCallback<const std::string&> _setEndpointAttributesCallback;
    PendingCallback<const std::string&, const std::string&> _subscribeCallback;
    PendingCallback<const std::string&> _unsubscribeCallback;
    PendingCallback<const std::string&, const std::string&> _publishCallback;
    const RegionType _region;
};

} // namespace aws
} // namespace core
} // namespace zf

#pragma once

#include "core/Uncopyable.h"

#include <map>
#include <string>

namespace zf {
namespace core {
namespace aws {

// Custom events of the cloud analytics service on the Java side. An event crosses as five
// strings: its type, then the attribute names, attribute values, metric names and metric
// values, each entry followed by "," in name order, unescaped. Engine thread only.
class AWSAnalyticsManager : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/aws/AWSAnalyticsManager";

    using Attributes = std::map<std::string, std::string>;
    using Metrics = std::map<std::string, int>;

    static AWSAnalyticsManager* getInstance();

    void setUp(const std::string& applicationId, const std::string& identityPoolId);

    // An empty attribute or metric name adds no entry.
    void submitEvents(const std::string& eventType);
    void submitEvents(const std::string& eventType, const std::string& attributeName,
                      const std::string& attributeValue);
    void submitEvents(const std::string& eventType, const std::string& metricName, int metricValue);
    void submitEvents(const std::string& eventType, const std::string& attributeName, const std::string& attributeValue,
                      const std::string& metricName, int metricValue);
    // One "recordEvent" call.
    void submitEvents(const std::string& eventType, const Attributes& attributes, const Metrics& metrics);

private:
    AWSAnalyticsManager() = default;

    static AWSAnalyticsManager* manager;
};

} // namespace aws
} // namespace core
} // namespace zf

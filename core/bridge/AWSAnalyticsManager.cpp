/*
 * Flattens analytics events into strings and passes them to a static Java method. The shorter
 * submitEvents overloads fill in empty names or maps and lead to the overload taking two maps,
 * which makes the Java call. Setup goes to Java directly and leaves no mark here, so submitting
 * does not check for it.
 */
#include "core/bridge/AWSAnalyticsManager.h"

#include "core/JNIUtils.h"

namespace zf {
namespace core {
namespace aws {

AWSAnalyticsManager* AWSAnalyticsManager::manager = nullptr;

AWSAnalyticsManager* AWSAnalyticsManager::getInstance()
{
    // Created at first use without a lock, which is why the calls must stay on one thread.
    if (manager == nullptr) {
        manager = new AWSAnalyticsManager();
    }
    return manager;
}

void AWSAnalyticsManager::setUp(const std::string& applicationId, const std::string& identityPoolId)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setUp", applicationId, identityPoolId);
}

void AWSAnalyticsManager::submitEvents(const std::string& eventType)
{
    // The typed empty maps select the overload that takes both maps.
    submitEvents(eventType, Attributes(), Metrics());
}

void AWSAnalyticsManager::submitEvents(const std::string& eventType, const std::string& attributeName,
                                       const std::string& attributeValue)
{
    // The empty metric name keeps the 0 from being sent as a metric.
    submitEvents(eventType, attributeName, attributeValue, "", 0);
}

void AWSAnalyticsManager::submitEvents(const std::string& eventType, const std::string& metricName, int metricValue)
{
    submitEvents(eventType, "", "", metricName, metricValue);
}

void AWSAnalyticsManager::submitEvents(const std::string& eventType, const std::string& attributeName,
                                       const std::string& attributeValue, const std::string& metricName,
                                       int metricValue)
{
    Attributes attributes;
    // The name alone decides: a named attribute with an empty value is still sent.
    if (!attributeName.empty()) {
        attributes[attributeName] = attributeValue;
    }
    Metrics metrics;
    if (!metricName.empty()) {
        metrics[metricName] = metricValue;
    }
    submitEvents(eventType, attributes, metrics);
}

void AWSAnalyticsManager::submitEvents(const std::string& eventType, const Attributes& attributes,
                                       const Metrics& metrics)
{
    std::string attributeNames;
    std::string attributeValues;
    // Names and values grow in the same pass, so the entry at a given place in one string belongs
    // to the same place in the other. The attributes level=3 and mode=easy become "level,mode,"
    // and "3,easy,", and an empty map gives two empty strings.
    for (const auto& [name, value] : attributes) {
        attributeNames += name + ",";
        attributeValues += value + ",";
    }
    std::string metricNames;
    std::string metricValues;
    for (const auto& [name, value] : metrics) {
        metricNames += name + ",";
        metricValues += std::to_string(value) + ",";
    }
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "recordEvent", eventType, attributeNames, attributeValues, metricNames,
                                   metricValues);
}

} // namespace aws
} // namespace core
} // namespace zf

#pragma once

#include <string>

// The addresses of the game's web site and push topics, from the build settings.
class ServiceEndpoints {
public:
    ServiceEndpoints() = delete;

    static std::string craftTopicRegion();
    static std::string craftLogTopic();
    static std::string craftReportTopic();
    static std::string craftImageBucket();
};

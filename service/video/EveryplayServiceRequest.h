#pragma once

#include "core/web/ServiceRequest.h"

#include <string>

// The GET of a story stage's list of other players' recordings, under the storage's
// "contents/" folder.
class EveryplayServiceRequest : public zf::core::ServiceRequest {
public:
    static EveryplayServiceRequest* create(int stageNumber, int connectTimeoutSeconds);

    // The contents folder followed by the path.
    void setPath(const std::string& path);

private:
    EveryplayServiceRequest() = default;
    using zf::core::ServiceRequest::init;
    bool initWithStage(int stageNumber, int connectTimeoutSeconds);
};

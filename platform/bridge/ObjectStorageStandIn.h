#pragma once

#include "platform/bridge/StandIn.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// "aws/S3Manager": uploads land as files in a fake bucket folder
// (<folder>/<bucket>/<key>) and are answered through nativeCallbackPutObject
// with an error text, "" on success.
class ObjectStorageStandIn : public StandIn {
public:
    struct Upload {
        std::string bucket;
        std::string key;
        std::string contentType;
        std::string cacheControl;
        std::string acl;
        std::string filePath;
    };

    explicit ObjectStorageStandIn(const Context& context);

    // Without a folder uploads are answered but not stored.
    void setBucketFolder(const std::string& folder);
    // Error texts for the next uploads, one per call ("" succeeds); after them uploads succeed.
    void setNextErrors(const std::vector<std::string>& errors);
    void setAnswerDelay(float seconds);
    std::vector<Upload> getUploads() const;

private:
    // The error of storing the upload, "" when stored.
    std::string store(const Upload& upload) const;

    mutable std::mutex _mutex;
    std::string _bucketFolder;
    std::deque<std::string> _nextErrors;
    float _answerDelay = 0.0f;
    std::vector<Upload> _uploads;
};

} // namespace platform

#pragma once

#include "core/Uncopyable.h"
#include "core/bridge/PendingCallback.h"
#include "core/bridge/S3ObjectCannedACL.h"

#include <functional>
#include <string>

namespace zf {
namespace core {
namespace aws {

// Uploads of local image files to the cloud object storage on the Java side. One answer
// slot: an upload with a callback fills it (and only then binds the answer), the next
// result empties it. Engine thread only.
class S3Manager : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/aws/S3Manager";

    using Callback = std::function<void(const std::string& error)>;

    static S3Manager* getInstance();

    // The callback gets "" on success, else the service's error text.
    void putImageObject(const std::string& bucket, const std::string& key, const std::string& contentType,
                        const std::string& cacheControl, S3ObjectCannedACL acl, const std::string& filePath,
                        const Callback& callback);

    // The result, on the engine thread; dropped when no callback waits.
    void onPutObject(const std::string& error);

private:
    S3Manager() = default;

    PendingCallback<const std::string&> _putObjectCallback;
};

// The canned-ACL conversion of the Java boundary.
class S3ManagerAndroid {
public:
    S3ManagerAndroid() = delete;

    // "private", "public-read", ...; "unknown" for 0 and for a value outside the enumeration.
    static std::string s3ObjectCannedACLToString(S3ObjectCannedACL acl);
};

} // namespace aws
} // namespace core
} // namespace zf

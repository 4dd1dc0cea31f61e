#pragma once

namespace zf {
namespace core {
namespace aws {

// The access setting of an uploaded object; it reaches the Java side as its canned-ACL name.
enum S3ObjectCannedACL : int {
    ACL_UNKNOWN = 0,
    ACL_PRIVATE = 1,
    ACL_PUBLIC_READ = 2,
    ACL_PUBLIC_READ_WRITE = 3,
    ACL_AUTHENTICATED_READ = 4,
    ACL_BUCKET_OWNER_READ = 5,
    ACL_BUCKET_OWNER_FULL_CONTROL = 6,
};

} // namespace aws
} // namespace core
} // namespace zf

/*
 * Sends a file upload request to Java and returns the resulting error text to the waiting
 * callback. putImageObject turns the access setting into its text and starts the upload; the
 * native copies the error and hands it to onPutObject on the engine thread.
 */
#include "core/bridge/S3Manager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"
#include "core/bridge/NativeText.h"

#include <map>

namespace zf {
namespace core {
namespace aws {

namespace {

const std::map<S3ObjectCannedACL, std::string> ACL_NAMES = {
    {ACL_UNKNOWN, "unknown"},
    {ACL_PRIVATE, "private"},
    {ACL_PUBLIC_READ, "public-read"},
    {ACL_PUBLIC_READ_WRITE, "public-read-write"},
    {ACL_AUTHENTICATED_READ, "authenticated-read"},
    {ACL_BUCKET_OWNER_READ, "bucket-owner-read"},
    {ACL_BUCKET_OWNER_FULL_CONTROL, "bucket-owner-full-control"},
};

void nativeCallbackPutObject(platform::JNIEnv*, platform::jobject, platform::jstring error)
{
    // Copied before the work is queued, as the Java string may be gone when it runs; a null error
    // becomes an empty text.
    SafeCallback::run([error = NativeText::copy(error)] { S3Manager::getInstance()->onPutObject(error); });
}

} // namespace

std::string S3ManagerAndroid::s3ObjectCannedACLToString(S3ObjectCannedACL acl)
{
    const auto it = ACL_NAMES.find(acl);
    // A number outside the enumeration gives "unknown". The table must keep its ACL_UNKNOWN entry,
    // or at would throw here.
    return it != ACL_NAMES.end() ? it->second : ACL_NAMES.at(ACL_UNKNOWN);
}

S3Manager* S3Manager::getInstance()
{
    static S3Manager instance;
    return &instance;
}

void S3Manager::putImageObject(const std::string& bucket, const std::string& key, const std::string& contentType,
                               const std::string& cacheControl, S3ObjectCannedACL acl, const std::string& filePath,
                               const Callback& callback)
{
    // The callback is optional: without one, nothing is stored or registered and the upload still
    // starts.
    if (callback) {
        _putObjectCallback.set(callback);
        JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackPutObject", JNIUtils::NativeMethodSignature::STRING,
                                         &nativeCallbackPutObject);
    }
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "putObject", bucket, key, contentType, cacheControl,
                                   S3ManagerAndroid::s3ObjectCannedACLToString(acl), filePath);
}

void S3Manager::onPutObject(const std::string& error)
{
    _putObjectCallback.answer(error);
}

} // namespace aws
} // namespace core
} // namespace zf

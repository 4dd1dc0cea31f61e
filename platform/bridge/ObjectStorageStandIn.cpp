/*
 * Simulates uploads by copying local files into a folder. Each putObject call is recorded, takes
 * the next scripted error if there is one, otherwise tries the copy, and then schedules its answer
 * with the resulting error text. The mutex guards the settings, the scripted errors and the record
 * of uploads.
 */
#include "platform/bridge/ObjectStorageStandIn.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// Bucket names and keys come from outside data; they must stay inside the folder.
bool isSafeRelativePath(const std::string& path)
{
    // A leading slash matters because joining an absolute path with operator/ discards the folder
    // before it.
    if (path.empty() || path.front() == '/') {
        return false;
    }
    // Whole segments are compared, so "a..b" passes while "a/../b" is refused.
    for (const auto& segment : std::filesystem::path(path)) {
        if (segment == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

ObjectStorageStandIn::ObjectStorageStandIn(const Context& context) : StandIn(context, "aws/S3Manager")
{
    define("putObject",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
           "Ljava/lang/String;)V",
           [this](const JavaArguments& arguments) {
               auto text = [&arguments](std::size_t index) { return std::get<std::string>(arguments[index]); };
               // The argument order must match the field order of Upload.
               const Upload upload {text(0), text(1), text(2), text(3), text(4), text(5)};
               std::string error;
               float delay;
               {
                   std::lock_guard<std::mutex> lock(_mutex);
                   // Recorded before the outcome is known, so getUploads() lists failed uploads
                   // too.
                   _uploads.push_back(upload);
                   if (!_nextErrors.empty()) {
                       error = _nextErrors.front();
                       _nextErrors.pop_front();
                   }
                   delay = _answerDelay;
               }
               // Runs after the lock is released, since store() hands the same mutex to snapshot.
               // A scripted "" also comes through here and can still end in a copy error.
               if (error.empty()) {
                   error = store(upload);
               }
               answer(
                   "nativeCallbackPutObject", ScriptedAnswer<std::string> {error, delay, 1},
                   [](const std::string& errorText) { return NativeArguments(std::tuple<std::string> {errorText}); });
               return JavaValue {};
           });
}

std::string ObjectStorageStandIn::store(const Upload& upload) const
{
    const std::string folder = snapshot(_mutex, _bucketFolder);
    if (folder.empty()) {
        return "";
    }
    if (!isSafeRelativePath(upload.bucket) || !isSafeRelativePath(upload.key)) {
        return "Invalid bucket or key: " + upload.bucket + "/" + upload.key;
    }
    const std::filesystem::path target = std::filesystem::path(folder) / upload.bucket / upload.key;
    std::error_code error;
    // A key may contain slashes, so its parent folders are created first; if that fails, the copy
    // is skipped and this error is the one reported.
    std::filesystem::create_directories(target.parent_path(), error);
    if (!error) {
        // A second upload to the same bucket and key replaces the first.
        std::filesystem::copy_file(upload.filePath, target, std::filesystem::copy_options::overwrite_existing, error);
    }
    return error ? "Cannot upload " + upload.filePath + ": " + error.message() : "";
}

void ObjectStorageStandIn::setBucketFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _bucketFolder = folder;
}

void ObjectStorageStandIn::setNextErrors(const std::vector<std::string>& errors)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Replaces errors left over from an earlier call instead of adding to them.
    _nextErrors.assign(errors.begin(), errors.end());
}

void ObjectStorageStandIn::setAnswerDelay(float seconds)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _answerDelay = seconds;
}

std::vector<ObjectStorageStandIn::Upload> ObjectStorageStandIn::getUploads() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _uploads;
}

} // namespace platform

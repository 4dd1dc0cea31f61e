/*
 * Answers whether a share target is installed and carries out shares by keeping them as files. A
 * share call first writes its files through keepShare, then shows the notice if something was
 * kept, and last runs the background cycle hook. The targets and the folder can be set from
 * outside and are guarded by one mutex.
 */
#include "platform/bridge/SocialStandIn.h"

#include "platform/bridge/AndroidLog.h"
#include "platform/storage/FileUtils.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr const char* LOG_TAG = "Social";

// The first N from 1 whose share files are both free.
std::filesystem::path freeShareBase(const std::filesystem::path& folder)
{
    // With an error code exists() returns false instead of throwing, so a name that cannot be
    // examined counts as free and the loop ends. With share-1.txt and share-2.png present the
    // result is share-3, without an extension.
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::filesystem::path base = folder / ("share-" + std::to_string(number));
        if (!std::filesystem::exists(base.string() + ".txt", ignored) &&
            !std::filesystem::exists(base.string() + ".png", ignored)) {
            return base;
        }
    }
}

} // namespace

SocialStandIn::SocialStandIn(const Context& context) : StandIn(context, "social/request/SocialRequest")
{
    define("hasActivity", "(I)Z", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        return JavaValue(_installedTargets.count(std::get<std::int32_t>(arguments[0])) != 0);
    });
    define("share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
           [this](const JavaArguments& arguments) {
               const std::string kept =
                   keepShare(std::get<std::string>(arguments[0]), std::get<std::string>(arguments[1]),
                             std::get<std::string>(arguments[2]));
               if (!kept.empty()) {
                   showOnEngineThread(hooks().showShare, "showShare", kept);
               }
               // The cycle runs even when the share was not kept, since it stands for the trip to
               // the target app and not for the file.
               if (hooks().backgroundCycle) {
                   hooks().backgroundCycle();
               } else {
                   logMissingHook("backgroundCycle");
               }
               return JavaValue {};
           });
}

void SocialStandIn::setInstalledTargets(const std::set<int>& types)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _installedTargets = types;
}

void SocialStandIn::setShareFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _shareFolder = folder;
}

std::string SocialStandIn::keepShare(const std::string& text, const std::string& link, const std::string& picture) const
{
    // Works on a local copy of the folder, so a change of folder during the share does not split
    // its files between two places.
    const std::string folder = snapshot(_mutex, _shareFolder);
    if (folder.empty()) {
        return "";
    }
    std::error_code error;
    // The result is not tested because create_directories also returns false for a folder that
    // already exists. If the folder could not be made, the write below fails and is logged.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path base = freeShareBase(folder);
    FileUtils* files = FileUtils::getInstance();
    if (!files->writeStringToFile(text + "\n" + link + "\n", base.string() + ".txt")) {
        AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, LOG_TAG, "cannot keep the share in " + folder);
        return "";
    }
    std::string named = base.string() + ".txt";
    if (!picture.empty()) {
        // copy_file refuses to overwrite by default, which fits because freeShareBase picked a
        // number whose picture name is free too. If the copy fails the share still counts as kept,
        // and the text file is the one named.
        if (std::filesystem::copy_file(picture, base.string() + ".png", error)) {
            named = base.string() + ".png";
        } else {
            AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, LOG_TAG,
                                            "cannot copy the shared picture " + picture + ": " + error.message());
        }
    }
    AndroidLog::getInstance().write(AndroidLog::PRIORITY_INFO, LOG_TAG, "shared as " + named);
    return named;
}

} // namespace platform

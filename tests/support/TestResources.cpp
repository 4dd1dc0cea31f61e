/*
 * Points the one shared FileUtils at the build and source trees, so a call affects later lookups
 * in the whole process.
 */
#include "tests/support/TestResources.h"

#include "platform/storage/FileUtils.h"

void useTestResources(const std::vector<std::string>& firstFolders)
{
    std::vector<std::string> folders = firstFolders;
    // Added after the caller's folders, so a scratch file hides a built one of the same name.
    folders.insert(folders.end(),
                   {PLINKORA_BINARY_DIR, PLINKORA_SOURCE_DIR, PLINKORA_BINARY_DIR "/res", PLINKORA_SOURCE_DIR "/res"});
    platform::FileUtils* files = platform::FileUtils::getInstance();
    files->setResourceRoot(PLINKORA_BINARY_DIR);
    files->setSearchPaths(folders);
}

std::string builtSheetPath(const std::string& name)
{
    return std::string(PLINKORA_BINARY_DIR) + "/res/texture/" + name + ".plist";
}

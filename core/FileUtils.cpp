/*
 * Resolves a name to a full path and writes the text there; the overload with a folder creates it,
 * joins the names and ends in the other one.
 */
#include "core/FileUtils.h"

#include "platform/storage/FileUtils.h"

namespace zf {
namespace core {

std::string FileUtils::resolve(const std::string& path)
{
    if (!path.empty() && path[0] == '/') {
        return path;
    }
    return platform::FileUtils::getInstance()->getWritablePath() + path;
}

bool FileUtils::save(const std::string& directory, const std::string& fileName, const std::string& content)
{
    std::string folder = resolve(directory);
    if (!platform::FileUtils::getInstance()->createDirectory(folder)) {
        return false;
    }
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return save(folder + fileName, content);
}

bool FileUtils::save(const std::string& path, const std::string& content)
{
    // A path that already starts with "/" is not prefixed a second time by resolve.
    return platform::FileUtils::getInstance()->writeStringToFile(content + "\n", resolve(path));
}

} // namespace core
} // namespace zf

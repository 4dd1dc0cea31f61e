/*
 * Takes a file's identity, size and modification time from a single stat call, and gives no value
 * for a missing path or anything but a regular file.
 */
#include "platform/storage/FileVersion.h"

#include <sys/stat.h>

namespace platform {

std::optional<FileVersion> FileVersion::of(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    FileVersion version;
    version.device = static_cast<std::uint64_t>(info.st_dev);
    version.inode = static_cast<std::uint64_t>(info.st_ino);
    version.size = static_cast<std::int64_t>(info.st_size);
    // Seconds and nanoseconds join into one number: 2 s and 5 ns give 2000000005.
    version.modifiedNanoseconds =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return version;
}

} // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// One version of a file: a file replaced (as FileUtils' writes do) or written again
// has another.
struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    // None when the path names no regular file.
    static std::optional<FileVersion> of(const std::string& path);

    bool operator==(const FileVersion& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
            modifiedNanoseconds == other.modifiedNanoseconds;
    }
    bool operator!=(const FileVersion& other) const { return !(*this == other); }
};

} // namespace platform

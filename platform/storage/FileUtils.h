#pragma once

#include "platform/base/Value.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// File access for the game: the per-user writable folder, name lookup in the
// resource folders, whole-file reads and writes, and property lists.
//
// Relative names are looked up in the search paths (the resource root by
// default). A leading "assets/" names a file under the resource root. Names
// with a ".." segment are refused everywhere.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Per-user folder ending in "/"; created on first use. Not a search path.
    std::string getWritablePath();
    void setWritablePath(const std::string& path);

    // Folder the bundled resources live in; "assets/" maps here.
    std::string getResourceRoot() const;
    void setResourceRoot(const std::string& path);

    // Folders tried in order for relative names; relative entries are taken
    // under the resource root. Empty means the resource root alone.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);

    // Absolute names come back unchanged; relative names resolve to the first
    // existing file in the search paths; "" when missing or refused. Found names
    // are remembered until the search paths or the resource root change, or a
    // file is written through FileUtils; files changed by other means in the
    // meantime are not noticed.
    std::string fullPathForFilename(const std::string& filename) const;
    // Changes whenever the full paths remembered above are forgotten.
    std::uint64_t getResolutionGeneration() const;

    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // Creates every missing folder on the way; true when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;

    // Whole file, byte-exact; empty when missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;

    // Replaces the file atomically: the old content stays until the new one is
    // complete on disk. The folder must exist.
    bool writeStringToFile(const std::string& content, const std::string& path) const;
    // Whether files can be written in the folder (made when missing); when not, why.
    bool canWriteIn(const std::string& folder, std::string* reason) const;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const;
    // The same replacement without waiting for the disk: after a crash the file may be
    // missing or unreadable, so only for files that are made again then.
    bool writeCacheFile(const std::vector<std::uint8_t>& data, const std::string& path) const;

    // XML property lists; empty when the file is missing or malformed.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    bool writeToFile(const ValueMap& map, const std::string& path) const;
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& path) const;

    static bool isAbsolutePath(const std::string& path);
    static bool hasParentSegment(const std::string& path);

    // Whether a file name is one of the temporary files the writes above replace their target
    // with ("<name>.tmp<pid>_<n>").
    static bool isTemporaryFileName(const std::string& fileName);
    // Removes the temporary files in the folder that a write cut short left behind (those
    // of processes no longer running); answers how many were removed.
    int removeStaleTemporaryFiles(const std::string& folder) const;

private:
    FileUtils();

    enum class Sync { TO_DISK, NONE };
    bool writeBytes(const char* bytes, std::size_t size, const std::string& path, Sync sync = Sync::TO_DISK) const;
    // Caller holds _mutex.
    void forgetResolvedPaths() const;

    mutable std::mutex _mutex;
    std::string _writablePath;
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    // Relative name to full path, for names that were found.
    mutable std::unordered_map<std::string, std::string> _resolvedPaths;
    // Bumped by every forgetResolvedPaths, so a lookup that raced one is not remembered.
    mutable std::uint64_t _resolutionGeneration = 0;
};

} // namespace platform

/*
 * Turns file names into paths on disk and does whole-file reads and replacements there. Reads go
 * through fullPathForFilename, which checks the remembered paths first and then searches the disk,
 * while writes take their path as given and end in writeBytes. One mutex guards the folders, the
 * search paths and the remembered paths; it is not recursive and is released before disk work.
 * Each change that could alter a lookup forgets the remembered paths and raises a generation
 * number. Temporary names carry the process id, which lets a later sweep tell abandoned files from
 * those still being written.
 */
#include "platform/storage/FileUtils.h"

#include "platform/storage/PropertyList.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

const std::string kAssetsPrefix = "assets/";
constexpr const char* TEMPORARY_MARK = ".tmp";

std::string withTrailingSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string defaultWritablePath()
{
    // Relative values are passed over, so the folder does not depend on the working directory. The
    // last fallback carries the user id to keep users apart.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/') {
        return withTrailingSlash(dataHome) + "plinkora/";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return withTrailingSlash(home) + ".local/share/plinkora/";
    }
    return "/tmp/plinkora-" + std::to_string(getuid()) + "/";
}

std::string currentDirectory()
{
    std::string buffer(4096, '\0');
    if (getcwd(buffer.data(), buffer.size()) == nullptr) {
        return "/";
    }
    // getcwd ends the path with a null byte, and the rest of the 4096 bytes must be cut off before
    // a slash is appended.
    buffer.resize(buffer.find('\0'));
    return withTrailingSlash(buffer);
}

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts, while a folder or a missing
    // path does not.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The first existing file the relative name stands for; "" when there is none.
std::string resolve(const std::string& filename, const std::string& root, std::vector<std::string> searchPaths)
{
    if (filename.compare(0, kAssetsPrefix.size(), kAssetsPrefix) == 0) {
        // With root "/g/", "assets/a.png" becomes "/g/a.png". The search paths are not tried for
        // such a name, even when the file is missing.
        std::string candidate = root + filename.substr(kAssetsPrefix.size());
        return isRegularFile(candidate) ? candidate : "";
    }
    if (searchPaths.empty()) {
        searchPaths.push_back(root);
    }
    for (const std::string& searchPath : searchPaths) {
        // With root "/g/", the entry "img/" and the name "a.png" give "/g/img/a.png". Parts are
        // joined without adding a slash, which is why the setters store folders with one at the
        // end.
        std::string candidate = (FileUtils::isAbsolutePath(searchPath) ? searchPath : root + searchPath) + filename;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        // write may accept fewer bytes than asked, so the loop goes on from where it stopped, and
        // a signal arriving before any byte was taken just repeats the call. Size 0 succeeds
        // without writing.
        ssize_t written = write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void syncDirectoryOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    // A rename is recorded in the folder, so the folder itself is synced to make the new name
    // last. "a/b.txt" gives "a/", and a bare name gives the working directory. Failure here is not
    // reported.
    std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

// Both folders are worked out once, so a later change of environment or working directory does not
// move them.
FileUtils::FileUtils() : _writablePath(defaultWritablePath()), _resourceRoot(currentDirectory()) {}

std::string FileUtils::getWritablePath()
{
    std::string path;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The path is copied so that the folder can be created without holding the lock. The path
        // is returned even when the folder could not be made.
        path = _writablePath;
    }
    createDirectory(path);
    return path;
}

void FileUtils::setWritablePath(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _writablePath = withTrailingSlash(path);
    }
    removeStaleTemporaryFiles(path);
}

std::string FileUtils::getResourceRoot() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

void FileUtils::setResourceRoot(const std::string& path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = withTrailingSlash(path);
    // Forgetting under the same lock as the change keeps a lookup from pairing the new root with
    // paths found under the old one.
    forgetResolvedPaths();
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    for (const std::string& path : paths) {
        _searchPaths.push_back(withTrailingSlash(path));
    }
    forgetResolvedPaths();
}

void FileUtils::addSearchPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.push_back(withTrailingSlash(path));
    forgetResolvedPaths();
}

void FileUtils::forgetResolvedPaths() const
{
    _resolvedPaths.clear();
    // The number rises even when nothing was remembered, because a lookup may be searching the
    // disk at this moment with the old settings.
    ++_resolutionGeneration;
}

bool FileUtils::isAbsolutePath(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

bool FileUtils::hasParentSegment(const std::string& path)
{
    // Only a whole segment counts: "a/../b" is refused, while "a..b" and "..." pass. The search
    // moves on by one character so that overlapping dots are all looked at.
    for (std::string::size_type at = path.find(".."); at != std::string::npos; at = path.find("..", at + 1)) {
        const bool segmentStart = at == 0 || path[at - 1] == '/';
        const bool segmentEnd = at + 2 == path.size() || path[at + 2] == '/';
        if (segmentStart && segmentEnd) {
            return true;
        }
    }
    return false;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty() || hasParentSegment(filename)) {
        return "";
    }
    if (isAbsolutePath(filename)) {
        // An absolute name is returned without a look at the disk, so a result that is not empty
        // does not prove that the file exists.
        return filename;
    }
    std::string root;
    std::vector<std::string> searchPaths;
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (auto found = _resolvedPaths.find(filename); found != _resolvedPaths.end()) {
            return found->second;
        }
        // The settings and their generation are copied together under the lock, and the slow
        // search then runs on the copies.
        root = _resourceRoot;
        searchPaths = _searchPaths;
        generation = _resolutionGeneration;
    }
    std::string fullPath = resolve(filename, root, std::move(searchPaths));
    if (!fullPath.empty()) {
        std::lock_guard<std::mutex> lock(_mutex);
        // If the search began at generation 4 and a write raised it to 5, the path is still
        // returned but not remembered. Misses are not remembered either, so a file that appears
        // later can be found.
        if (generation == _resolutionGeneration) {
            _resolvedPaths.emplace(filename, fullPath);
        }
    }
    return fullPath;
}

std::uint64_t FileUtils::getResolutionGeneration() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _resolutionGeneration;
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    std::string path = fullPathForFilename(filename);
    // The disk is asked again because absolute names are not checked by the lookup and a
    // remembered file may have been removed since.
    return !path.empty() && isRegularFile(path);
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    struct stat info {};
    // The path is used as it stands, without the search paths, so a relative one is taken from the
    // working directory.
    return !hasParentSegment(path) && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (path.empty() || hasParentSegment(path)) {
        return false;
    }
    std::string::size_type position = 0;
    while (position != std::string::npos) {
        // For "/a/b" the prefixes are "/a" and then "/a/b"; starting at position + 1 skips the
        // leading slash. EEXIST is accepted for a file in the way as well, so the check after the
        // loop decides the result.
        position = path.find('/', position + 1);
        std::string prefix = path.substr(0, position);
        if (!prefix.empty() && mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return isDirectoryExist(path);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string path = fullPathForFilename(filename);
    if (path.empty() || !isRegularFile(path)) {
        return "";
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // Inserting a stream buffer that yields no characters sets the fail bit on content, so an
    // empty file skips that step.
    if (in.peek() != std::ifstream::traits_type::eof()) {
        content << in.rdbuf();
    }
    return content.str();
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string content = getStringFromFile(filename);
    return {content.begin(), content.end()};
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) const
{
    return writeBytes(content.data(), content.size(), path);
}

bool FileUtils::canWriteIn(const std::string& folder, std::string* reason) const
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        *reason = error ? error.message() : "not a folder";
        return false;
    }
    // The process id keeps two processes from removing each other's probe. The probe takes the
    // same path as a real write, so the folder must allow both creating and renaming.
    const std::string probe = withTrailingSlash(folder) + ".write-check" + std::to_string(getpid());
    // Whether the file can be made is all that is asked: nothing waits for the disk.
    if (!writeBytes("", 0, probe, Sync::NONE)) {
        *reason = std::strerror(errno);
        return false;
    }
    std::filesystem::remove(probe, error);
    return true;
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const
{
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool FileUtils::writeCacheFile(const std::vector<std::uint8_t>& data, const std::string& path) const
{
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path, Sync::NONE);
}

bool FileUtils::writeBytes(const char* bytes, std::size_t size, const std::string& path, Sync sync) const
{
    if (path.empty() || path.back() == '/' || hasParentSegment(path)) {
        return false;
    }
    static std::atomic<unsigned> sequence {0};
    // The process id and the counter keep writers in different processes and threads apart, as in
    // "save.tmp1234_0". The file lies beside its target because rename cannot cross file systems.
    // temporaryFileOwner reads this form back, so the two must change together.
    std::string temporary = path + TEMPORARY_MARK + std::to_string(getpid()) + "_" + std::to_string(sequence++);
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // The content is synced before the rename; otherwise a crash could leave the final name on an
    // incomplete file.
    bool written = writeAll(fd, bytes, size) && (sync == Sync::NONE || fsync(fd) == 0);
    // close stands first so that the descriptor is released even after a failed write, and its own
    // failure counts as a failed write too.
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        // The target has not been touched at this point, so removing the temporary file leaves the
        // old content in place.
        unlink(temporary.c_str());
        return false;
    }
    {
        // The new file may come before a remembered one in the search paths.
        std::lock_guard<std::mutex> lock(_mutex);
        forgetResolvedPaths();
    }
    if (sync == Sync::TO_DISK) {
        syncDirectoryOf(path);
    }
    return true;
}

namespace {

// The writing process of a temporary file name, when the name is one.
std::optional<pid_t> temporaryFileOwner(const std::string& fileName)
{
    // The last mark is used, since the target's own name may contain ".tmp". A name that begins
    // with its only mark has no target and is refused.
    const std::size_t mark = fileName.rfind(TEMPORARY_MARK);
    if (mark == std::string::npos || mark == 0) {
        return std::nullopt;
    }
    const std::string tail = fileName.substr(mark + std::strlen(TEMPORARY_MARK));
    const std::size_t underscore = tail.find('_');
    const auto digits = [](const std::string& text) {
        // Ten digits hold the largest 32-bit counter, 4294967295, and keep stoll within its range.
        return !text.empty() && text.size() <= 10 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (underscore == std::string::npos || !digits(tail.substr(0, underscore)) ||
        !digits(tail.substr(underscore + 1))) {
        return std::nullopt;
    }
    const long long pid = std::stoll(tail.substr(0, underscore));
    // kill takes 0 and negative numbers as process groups, so only a positive id may reach
    // isRunning. 9999999999 passes the digit check but is refused here when pid_t has 32 bits.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid);
}

bool isRunning(pid_t pid)
{
    // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but may
    // not be signalled by this user.
    return kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

bool FileUtils::isTemporaryFileName(const std::string& fileName)
{
    return temporaryFileOwner(fileName).has_value();
}

int FileUtils::removeStaleTemporaryFiles(const std::string& folder) const
{
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // A folder that cannot be opened sets error, so the loop does not run and the answer is 0. A
    // failed increment ends the sweep with the count so far.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        const std::optional<pid_t> owner = temporaryFileOwner(path.filename().string());
        std::error_code notRegular;
        // This process counts as running, so its own unfinished writes are kept. The checks on an
        // entry use their own error codes, so one bad entry does not end the loop.
        if (!owner || isRunning(*owner) || !entries->is_regular_file(notRegular)) {
            continue;
        }
        std::error_code removal;
        if (std::filesystem::remove(path, removal)) {
            ++removed;
        }
    }
    return removed;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const
{
    return PropertyList::mapFromFile(filename);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const
{
    return PropertyList::vectorFromFile(filename);
}

bool FileUtils::writeToFile(const ValueMap& map, const std::string& path) const
{
    return PropertyList::writeToFile(map, path);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& path) const
{
    return PropertyList::writeToFile(vector, path);
}

} // namespace platform

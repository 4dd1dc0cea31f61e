#pragma once

#include <string>

namespace zf {
namespace core {

// Writes a text plus a final line feed into a file. Relative names are taken under
// the writable path; names starting with "/" are used as they are.
class FileUtils {
public:
    // Creates the folder with its parents first; a folder without a final "/" gets one.
    static bool save(const std::string& directory, const std::string& fileName, const std::string& content);
    // The file is replaced whole or not at all; its folder must exist.
    static bool save(const std::string& path, const std::string& content);

private:
    static std::string resolve(const std::string& path);
};

} // namespace core
} // namespace zf

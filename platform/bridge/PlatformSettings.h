#pragma once

#include <string>

namespace platform {

class JavaStandIns;

// The --platform settings file: a JSON object whose keys script the stand-ins
// (see PLATFORM_SETTINGS.md). The whole file is checked first; a file with an
// error changes nothing.
class PlatformSettings {
public:
    // "" on success, otherwise what is wrong, e.g. "platform.json: device.model must be a string".
    static std::string applyFile(const std::string& path, JavaStandIns& standIns);
    static std::string applyText(const std::string& json, JavaStandIns& standIns);
};

} // namespace platform

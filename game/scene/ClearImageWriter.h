#pragma once

#include <functional>
#include <string>

class Level;
namespace platform {
class RenderTexture;
}

// Writes the still picture of a finished stage on its grid paper as "clearImage.png" in
// the writable folder.
class ClearImageWriter {
public:
    static constexpr const char* CLEAR_IMAGE_NAME = "clearImage.png";
    using Callback = std::function<void(platform::RenderTexture*, const std::string& path)>;

    ClearImageWriter() = delete;
    // The callback runs once the file is written (or writing failed), at the end of a
    // rendered frame.
    static void saveStageClearShareImage(Level* level, int graphPaperType, const Callback& callback);
    static std::string getRecentClearImageName();
};

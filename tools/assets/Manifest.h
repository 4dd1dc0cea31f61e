#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

// A fault in the manifest, with the line it is on.
class ManifestError : public std::runtime_error {
public:
    ManifestError(int line, const std::string& message);
    int getLine() const { return _line; }

private:
    int _line;
};

// One drawing step: its name, positional arguments and key=value options.
struct DrawStep {
    std::string name;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> options;
    int line = 0;
};

// A picture to draw: a frame of a sheet, or a file of its own when `sheet` is empty.
struct PictureEntry {
    std::string sheet;
    std::string name; // frame name, or the file's path under the resource folder
    int width = 0;
    int height = 0;
    std::vector<DrawStep> steps;
    int line = 0;
};

struct SoundEntry {
    std::string file; // under the resource folder's "sound/", ending in .ogg or .wav
    std::string wave; // sine, square, triangle or noise
    float volume = 0.0f;
    std::vector<std::string> notes; // "<hz>[-<hz>]:<seconds>"
    int line = 0;
};

// The asset list, one entry a line; '#' starts a comment.
//   <sheet> <frame.png> <w>x<h> <step> [| <step> ...]
//   file <path.png> <w>x<h> <step> [| <step> ...]
//   sound <name.ogg|name.wav> <wave> <volume> <note> [<note> ...]
// A step is a name, arguments and key=value options; "quoted text" is one token.
struct Manifest {
    std::vector<PictureEntry> pictures;
    std::vector<SoundEntry> sounds;

    // Throws ManifestError on a malformed line or a frame named twice in a sheet.
    static Manifest parse(const std::string& text);
};

} // namespace assets

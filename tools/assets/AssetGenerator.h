#pragma once

#include "tools/assets/Manifest.h"

#include <string>

namespace assets {

// Draws and writes everything a manifest lists under an output folder, replacing
// its texture/ and sound/ folders, which hold generated files only:
//   texture/<sheet>.png and texture/<sheet>.plist for each sheet,
//   <path> for each file picture, sound/<name> for each sound (Ogg Vorbis when the
//   name ends in ".ogg", else PCM WAV), and sound/sound.ckb, the bank's cue file
//   ("<cue> <file>" per line, the cue being the file's stem).
// A sheet's plist is an XML property list:
//   frames:   <frame name> -> {frame "{{x,y},{w,h}}", offset "{0,0}", rotated false,
//             sourceColorRect "{{0,0},{w,h}}", sourceSize "{w,h}"}
//   metadata: {format 2, size "{W,H}", textureFileName "<sheet>.png"}
// Throws ManifestError for a bad entry and std::runtime_error when a file cannot be written.
class AssetGenerator {
public:
    static void generate(const Manifest& manifest, const std::string& outputDirectory);
};

} // namespace assets

#pragma once

#include "platform/base/Value.h"

#include <string>

namespace platform {

// What a sprite sheet's property list holds: its frames and the full path of the
// picture next to it. Reading touches no engine object, so any thread may read.
struct SpriteSheetFile {
    // Name -> frame fields.
    ValueMap frames;
    // Empty when the file is missing or lacks frames, metadata or a picture name.
    std::string texturePath;

    static SpriteSheetFile read(const std::string& fullPath);
    bool isUsable() const { return !texturePath.empty(); }
};

} // namespace platform

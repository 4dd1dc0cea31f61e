/*
 * Turns a sheet's property list into its frame fields and its picture's path, and sets both only
 * after each required entry is found, so an early return leaves the result unusable.
 */
#include "platform/render/SpriteSheetFile.h"

#include "platform/storage/PropertyList.h"

#include <utility>

namespace platform {

SpriteSheetFile SpriteSheetFile::read(const std::string& fullPath)
{
    SpriteSheetFile file;
    ValueMap sheet = PropertyList::mapFromFile(fullPath);
    auto frames = sheet.find("frames");
    auto metadata = sheet.find("metadata");
    if (frames == sheet.end() || metadata == sheet.end()) {
        return file;
    }
    const ValueMap& meta = static_cast<const Value&>(metadata->second).asValueMap();
    auto textureName = meta.find("textureFileName");
    if (textureName == meta.end() || textureName->second.asString().empty()) {
        return file;
    }
    const std::size_t slash = fullPath.find_last_of('/');
    // The slash stays in the folder: "ui/a.plist" gives "ui/", and a bare "a.plist" gives an empty
    // folder.
    const std::string folder = slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
    file.texturePath = folder + textureName->second.asString();
    file.frames = std::move(frames->second.asValueMap());
    return file;
}

} // namespace platform

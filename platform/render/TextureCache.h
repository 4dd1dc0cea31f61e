#pragma once

#include "platform/base/Map.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

class Image;
class Texture2D;
struct TexturePixels;

// One texture per full path (or per key given with an image). Every texture handed
// out is also held until the end of the frame, so removeUnusedTextures never frees
// one that a caller got in the same frame.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture; for a new GL context.
    static void destroyInstance();
    ~TextureCache();

    // Loads the file (found through FileUtils) once; null when it cannot be read.
    Texture2D* addImage(const std::string& path);
    // The texture of the image under an arbitrary key; an existing key's texture is
    // returned as it is.
    Texture2D* addImage(Image* image, const std::string& key);
    // The texture of the file at the full path from its pixels read ahead; an existing
    // texture of the path is returned as it is, and empty pixels load the file.
    Texture2D* addPixels(TexturePixels&& pixels, const std::string& fullPath);
    // Keeps a texture read elsewhere from the file at the full path; a texture cached there
    // already is returned instead.
    Texture2D* addTexture(Texture2D* texture, const std::string& fullPath);
    // By key or by the full path of a file name; null when absent.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    // Re-reads an overwritten file into the same texture object, so whatever shows it
    // updates; a file the texture was read from and that is unchanged since is not read
    // again. A file not in the cache is loaded. False when the file cannot be read.
    bool reloadTexture(const std::string& fullPath);

    // The engine's blank white texture (not one of the cached ones).
    Texture2D* getWhiteTexture();

private:
    TextureCache() = default;
    std::string keyForPath(const std::string& path) const;
    Texture2D* handOut(Texture2D* texture) const;
    // Reads the file at the full path into the texture, noting the file's version.
    static bool readInto(Texture2D* texture, const std::string& fullPath);
    // Every removal goes through here, and forgets the names textures were asked by.
    void eraseKey(const std::string& key);

    Map<std::string, Texture2D*> _textures;
    // Cached textures by the name addImage was given, while FileUtils resolves names as
    // it did and no texture left the cache: a name asked again skips its resolution.
    std::unordered_map<std::string, Texture2D*> _byAskedName;
    std::uint64_t _askedNamesGeneration = 0;
    Texture2D* _whiteTexture = nullptr;
};

} // namespace platform

#pragma once

#include "core/Uncopyable.h"
#include "ui/GraphPaper.h"

#include <string>

namespace platform {
class Image;
class RenderTexture;
class Sprite;
} // namespace platform

// The grid papers drawn so far, as PNG files in the writable folder; a texture loaded
// from one is shared through the engine's texture cache.
class GraphPaperTextureCache : private zf::core::Uncopyable {
public:
    // The name the paper image child carries, kept by the sprite that replaces it.
    static constexpr const char* IMAGE_NAME = "graph_paper_image";

    static GraphPaperTextureCache* getInstance();

    // "gp<width>_<height>_<spacing>_<type>", the size truncated to whole units.
    std::string getKey(const platform::Size& size, int spacing, GraphPaper::Type type) const;
    std::string getFilePath(const std::string& key) const;
    // A new sprite over the key's file, linearly filtered; null when it cannot be loaded.
    // While the file is being written, over the texture its pixels came from, kept in the
    // texture cache (a write under way without that texture is waited for).
    platform::Sprite* get(const std::string& key) const;
    bool exists(const std::string& key) const;
    // A sprite showing the texture at once; the texture is read when the renderer next
    // runs, kept in the engine's texture cache under the key's file and written there off
    // the engine thread; a sprite still shown is then swapped for one over the cached
    // texture, upright, as loading the file would give it.
    platform::Sprite* set(const std::string& key, platform::RenderTexture* texture);
    // A sprite over the picture (top row first), its texture kept in the engine's texture
    // cache under the key's file and written there off the engine thread; the write takes
    // the picture's pixels over and leaves it empty.
    platform::Sprite* set(const std::string& key, platform::Image* picture);

private:
    GraphPaperTextureCache() = default;
};

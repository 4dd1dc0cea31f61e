#pragma once

#include "core/Uncopyable.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace zf {
namespace core {

// Counts references per sprite sheet in front of the engine's sprite-frame cache: a
// sheet's frames enter the cache with its first reference and leave with its last.
// Surplus removes are ignored. Engine thread only.
class SpriteFrameManager : public Uncopyable {
public:
    static SpriteFrameManager* getInstance();
    // Prefixed to every sheet name on its way to the cache, from the next call on.
    static void setBasePath(const std::string& path);

    virtual ~SpriteFrameManager();
    virtual void addSpriteFrames(const std::string& name);
    virtual void removeSpriteFrames(const std::string& name);
    // Has the cache read the sheet ahead on a worker thread, so that its first reference
    // is quicker; a sheet referenced already is left alone. Counts nothing.
    void preloadSpriteFrames(const std::string& name);
    // A reference like addSpriteFrames, but a first one leaves the sheet unread, for the
    // cache to load when a frame no loaded sheet holds is first looked up, or earlier.
    void deferSpriteFrames(const std::string& name);
    // Reads a deferred sheet's picture a band of rows further, loading the sheet with the
    // last band; true while bands are left, false once the sheet is not deferred.
    bool readDeferredSpriteFramesBand(const std::string& name);

protected:
    SpriteFrameManager() = default;

private:
    static std::string basePath;

    // Counts a reference to the sheet; the first one hands the sheet's path to firstReference.
    void countReference(const std::string& name, void (*firstReference)(const std::string& path));

    // By name without the base path; 0 means not in the cache.
    std::unordered_map<std::string, std::uint32_t> _counts;
};

} // namespace core
} // namespace zf

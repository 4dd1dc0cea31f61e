/*
 * Keeps a count per sheet name and calls the engine's cache when a count leaves zero or returns to
 * it. Immediate and deferred references share these counts, so one removal undoes either kind.
 * Preloading and band reading go to the cache without changing a count.
 */
#include "core/SpriteFrameManager.h"

#include "platform/render/SpriteFrameCache.h"

namespace zf {
namespace core {

std::string SpriteFrameManager::basePath;

SpriteFrameManager* SpriteFrameManager::getInstance()
{
    static SpriteFrameManager instance;
    return &instance;
}

void SpriteFrameManager::setBasePath(const std::string& path)
{
    basePath = path;
}

SpriteFrameManager::~SpriteFrameManager() = default;

void SpriteFrameManager::addSpriteFrames(const std::string& name)
{
    // A sheet the cache cannot read is the cache's affair; the count still rises.
    countReference(name, [](const std::string& path) {
        platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
    });
}

void SpriteFrameManager::deferSpriteFrames(const std::string& name)
{
    countReference(name, [](const std::string& path) {
        platform::SpriteFrameCache::getInstance()->deferSpriteFramesWithFile(path);
    });
}

void SpriteFrameManager::countReference(const std::string& name, void (*firstReference)(const std::string& path))
{
    if (name.empty()) {
        return;
    }
    std::uint32_t& count = _counts[name];
    // The first reference alone decides how the sheet enters the cache: a defer followed by an add
    // makes one cache call, the deferring one, and leaves the count at 2.
    if (count == 0) {
        firstReference(basePath + name);
    }
    ++count;
}

void SpriteFrameManager::preloadSpriteFrames(const std::string& name)
{
    auto entry = _counts.find(name);
    if (!name.empty() && (entry == _counts.end() || entry->second == 0)) {
        platform::SpriteFrameCache::getInstance()->preloadSpriteFramesWithFile(basePath + name);
    }
}

bool SpriteFrameManager::readDeferredSpriteFramesBand(const std::string& name)
{
    return !name.empty() && platform::SpriteFrameCache::getInstance()->readDeferredSheetBand(basePath + name);
}

void SpriteFrameManager::removeSpriteFrames(const std::string& name)
{
    auto entry = _counts.find(name);
    if (entry == _counts.end() || entry->second == 0) {
        return;
    }
    // The entry stays in the map at 0, which countReference takes as a first reference again. The
    // path is rebuilt here, so the base path must still be the one the sheet was added under.
    if (--entry->second == 0) {
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(basePath + name);
    }
}

} // namespace core
} // namespace zf

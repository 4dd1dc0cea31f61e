/*
 * Hands out one cache object per name from a static map that owns them. A pointer from sharedCache
 * stays valid until purgeSharedCaches destroys the objects, so callers must fetch it anew
 * afterwards.
 */
#include "service/cloud/AWSCache.h"

#include "platform/storage/FileUtils.h"

#include <map>
#include <memory>

namespace {

std::map<std::string, std::unique_ptr<AWSCache>>& instances()
{
    static std::map<std::string, std::unique_ptr<AWSCache>> caches;
    return caches;
}

} // namespace

AWSCache* AWSCache::sharedCache(const std::string& name)
{
    std::unique_ptr<AWSCache>& cache = instances()[name];
    if (!cache) {
        cache.reset(new AWSCache(name));
    }
    return cache.get();
}

void AWSCache::purgeSharedCaches()
{
    instances().clear();
}

AWSCache::AWSCache(const std::string& name)
    : filePath(platform::FileUtils::getInstance()->getWritablePath() + name + ".plist")
{
    // Loaded in the body because data is declared before filePath and would be initialized before
    // the path exists.
    data = platform::FileUtils::getInstance()->getValueMapFromFile(filePath);
}

void AWSCache::updateData(const platform::ValueMap& map)
{
    data = map;
    platform::FileUtils::getInstance()->writeToFile(data, filePath);
}

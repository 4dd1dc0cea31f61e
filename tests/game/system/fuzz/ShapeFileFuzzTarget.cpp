// Feeds arbitrary shape files to the body definitions' reader, then builds a body of every
// definition the file may name. Nothing may crash or hang.
#include "game/system/PEShapeCache.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/support/fuzz/PlistKeys.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string& shapeFile()
{
    // The process id keeps fuzzers running side by side from overwriting each other's file; the
    // path is built once and then reused.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("plinkora-shape-fuzz-" + std::to_string(getpid()) + ".plist"))
            .string();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::AndroidLog::getInstance().setStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the cache reads it.
    std::ofstream(shapeFile(), std::ios::binary | std::ios::trunc) << text;
    PEShapeCache* cache = PEShapeCache::getInstance();
    cache->addBodysWithFile(shapeFile());
    forEachPlistKey(text, [cache](const std::string& name) {
        // Names are taken from the raw text and need not be definitions the cache accepted, hence
        // the null check.
        if (platform::PhysicsBody* body = cache->getPhysicsBodyByName(name)) {
            body->getMass();
            body->getMoment();
        }
    });
    // The cache is shared, so definitions left in it would carry over into the next input.
    cache->removeAllBodys();
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}

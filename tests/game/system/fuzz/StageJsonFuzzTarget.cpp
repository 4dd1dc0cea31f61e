// Feeds arbitrary text to the stage JSON reader, writes the level back and reads that again:
// nothing may crash or hang, and the second write must equal the first.
#include "tests/support/scenes/HeadlessStageAssets.h"

#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "platform/base/AutoreleasePool.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    HeadlessStageAssets::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelLoader* loader = LevelLoader::getInstance();
    Level* level = loader->getLevel(text, false);
    if (level != nullptr) {
        const std::string written = loader->getJson(level);
        Level* again = loader->getLevel(written, false);
        if (again == nullptr || loader->getJson(again) != written) {
            std::abort();
        }
    }
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}

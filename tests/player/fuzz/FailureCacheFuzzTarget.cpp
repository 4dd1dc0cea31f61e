// Feeds arbitrary cache files of failed requests to their reader: the input as the file
// itself and, so that the entries are reached, as the enciphered form of the file. Nothing
// may crash or hang.
#include "tests/player/fuzz/PlayerFuzzEnvironment.h"

#include "app/common/CipherKeys.h"
#include "core/Cipher.h"
#include "platform/base/AutoreleasePool.h"
#include "player/web/PlinkoraRequest.h"
#include "player/web/PlinkoraServiceFailureCache.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

void loadFile(PlinkoraServiceFailureCache* cache, const std::string& text)
{
    std::ofstream(cache->getCacheName(), std::ios::binary | std::ios::trunc) << text;
    cache->load();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpPlayerFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlinkoraServiceFailureCache* cache = PlinkoraServiceFailureCache::sharedCache();
    loadFile(cache, text);
    loadFile(cache, cipher::create(cipher::Type::SERVICE_CACHE)->encrypt(text) + "\n");
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}

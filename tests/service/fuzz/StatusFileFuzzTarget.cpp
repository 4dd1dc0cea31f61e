// Feeds arbitrary status files to their readers: the answer's JSON, the file's records of
// both platforms and this platform's notices. Nothing may crash or hang.
#include "core/web/ServiceStatusResponse.h"
#include "platform/base/AutoreleasePool.h"
#include "service/status/StatusData.h"
#include "service/status/StatusRawData.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<char> body(data, data + size);
    if (auto* response = zf::core::ServiceStatusResponse::create(body)) {
        if (StatusRawData* raw = StatusRawData::create(response->getJson())) {
            StatusData::create(*raw);
        }
    }
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}

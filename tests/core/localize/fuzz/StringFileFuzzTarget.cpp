// Feeds arbitrary string files to the localisation readers: the downloaded line form, the
// JSON form of the caches and the answer listing the language codes. Nothing may crash or hang, and a cache written from what
// was read reads back to the same strings.
#include "core/localize/LocalizeManagerPrivate.h"
#include "core/localize/ServiceLocalizeFileResponse.h"
#include "core/localize/ServiceLocalizeLanguageCodesResponse.h"
#include "platform/base/AutoreleasePool.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Strings = std::map<std::string, std::string>;

Strings readCache(const std::string& text)
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return zf::core::LocalizeManagerPrivate::mapFromJson(document);
}

void checkCacheRoundTrip(const Strings& strings)
{
    if (readCache(zf::core::LocalizeManagerPrivate::jsonStringFromMap(strings)) != strings) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkCacheRoundTrip(readCache(text));
    const std::vector<char> body(text.begin(), text.end());
    if (auto* response = zf::core::ServiceLocalizeFileResponse::create(body)) {
        checkCacheRoundTrip(response->getLocalizedStrings());
    }
    zf::core::ServiceLocalizeLanguageCodesResponse::create(body);
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}

/*
 * Parses the downloaded language list, a JSON object that maps language codes to timestamps, for
 * the manager to compare with its last fetch.
 */
#include "core/localize/ServiceLocalizeLanguageCodesResponse.h"

#include "core/localize/LocalizeManagerPrivate.h"

#include <rapidjson/document.h>

#include <new>

namespace zf {
namespace core {

ServiceLocalizeLanguageCodesResponse* ServiceLocalizeLanguageCodesResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ServiceLocalizeLanguageCodesResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

bool ServiceLocalizeLanguageCodesResponse::init(const std::vector<char>& body)
{
    if (!ServiceResponse::init(body)) {
        return false;
    }
    const std::string text = getData();
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    // Only string members are kept, so a timestamp written as a JSON number is dropped. Text that
    // does not parse gives an empty list and init still returns true; the manager then falls to
    // the default language.
    _languageCodes = LocalizeManagerPrivate::mapFromJson(document);
    return true;
}

} // namespace core
} // namespace zf

/*
 * Builds the login request from a profile or from its cached JSON, both through initWithProfile.
 * The profile strings are stored as well as added as parameters, because getJson writes them out
 * for the failure cache and create reads them back under the same names.
 */
#include "player/web/ServiceUserLoginRequest.h"

#include "core/JsonUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>
#include <new>

using zf::core::JsonUtils;

ServiceUserLoginRequest* ServiceUserLoginRequest::create(const std::string& name, const std::string& language,
                                                         const std::string& countryCode)
{
    auto* request = new (std::nothrow) ServiceUserLoginRequest();
    return platform::autoreleaseIfInitialized(
        request, request != nullptr && request->initWithProfile(name, language, countryCode));
}

ServiceUserLoginRequest* ServiceUserLoginRequest::create(const rapidjson::Value& json)
{
    // A missing key becomes an empty string and does not by itself stop the rebuild.
    return create(JsonUtils::getStringValue(json, "name", ""), JsonUtils::getStringValue(json, "language", ""),
                  JsonUtils::getStringValue(json, "country_code", ""));
}

bool ServiceUserLoginRequest::initWithProfile(const std::string& name, const std::string& language,
                                              const std::string& countryCode)
{
    // The base must be initialised before parameters are added. Without a player id the request is
    // given up here, before its path or profile is set.
    if (!PlinkoraRequest::init() || !addPlayerId(keyFromParams(UNIQUE_ID))) {
        return false;
    }
    _name = name;
    _language = language;
    _countryCode = countryCode;
    setPath("v1/user/login");
    addParam(keyFromParams(PLATFORM_KEY), getPlatform());
    addParam(keyFromParams(NAME), _name);
    addParam(keyFromParams(LANGUAGE), _language);
    addParam(keyFromParams(COUNTRY_CODE), _countryCode);
    return true;
}

std::string ServiceUserLoginRequest::getJson() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The player id is left out: the cache stores it beside this text, and a rebuild takes the
    // current id, which is then compared with the stored one.
    writer.StartObject();
    writer.Key("name");
    // The length is passed so that a name containing a null character is written whole.
    writer.String(_name.data(), static_cast<rapidjson::SizeType>(_name.size()));
    writer.Key("language");
    writer.String(_language.data(), static_cast<rapidjson::SizeType>(_language.size()));
    writer.Key("country_code");
    writer.String(_countryCode.data(), static_cast<rapidjson::SizeType>(_countryCode.size()));
    writer.EndObject();
    return buffer.GetString();
}

std::string ServiceUserLoginRequest::keyFromParams(Params params) const
{
    static const std::map<Params, std::string> keys = {{UNIQUE_ID, "unique_id"},
                                                       {PLATFORM_KEY, "platform"},
                                                       {NAME, "name"},
                                                       {LANGUAGE, "language"},
                                                       {COUNTRY_CODE, "country_code"}};
    const auto found = keys.find(params);
    return found != keys.end() ? found->second : std::string();
}

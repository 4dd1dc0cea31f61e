/*
 * Gives the concrete response the deciphered JSON, or null for it to judge: the login response
 * refuses null, while the global information still returns success.
 */
#include "player/web/PlinkoraResponse.h"

#include "app/common/CipherKeys.h"

#include <string>

bool PlinkoraResponse::init(const std::vector<char>& body)
{
    if (!ServiceResponse::init(body)) {
        return false;
    }
    zf::core::Cipher* cipher = cipher::create(cipher::Type::SERVICE);
    rapidjson::Document document;
    if (cipher != nullptr) {
        document.Parse<rapidjson::kParseIterativeFlag>(cipher->decrypt(std::string(body.begin(), body.end())).c_str());
    }
    if (cipher == nullptr || document.HasParseError()) {
        return initWithJson(rapidjson::Value());
    }
    // The document ends with this call, so a response must copy what it keeps.
    return initWithJson(static_cast<const rapidjson::Value&>(document));
}

bool PlinkoraResponse::initWithJson(const rapidjson::Value&)
{
    return true;
}

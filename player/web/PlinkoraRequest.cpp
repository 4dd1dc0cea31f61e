/*
 * Builds the common part of game-API requests: method, time-outs, URL and enciphered body. A
 * concrete request runs this init first, then sets its path and parameters; the body is enciphered
 * when getRequestData is called.
 */
#include "player/web/PlinkoraRequest.h"

#include "app/common/CipherKeys.h"
#include "core/bridge/GamePlatformManager.h"

std::string PlinkoraRequest::API_DOMAIN = PLINKORA_API_DOMAIN;
bool PlinkoraRequest::PINS_CERTIFICATE = PLINKORA_PINS_SERVER_CERTIFICATE;
std::string PlinkoraRequest::PINNED_CERTIFICATE_FILE;
int PlinkoraRequest::TIMEOUT_SECONDS = zf::core::ServiceRequest::DEFAULT_TIMEOUT_SECONDS;

bool PlinkoraRequest::init()
{
    if (!ServiceRequest::init()) {
        return false;
    }
    setType(Type::POST);
    setTimeoutForConnect(TIMEOUT_SECONDS);
    setTimeoutForRead(TIMEOUT_SECONDS);
    return true;
}

std::string PlinkoraRequest::getRequestData() const
{
    const std::string text = ServiceRequest::getRequestData();
    if (text.empty()) {
        return {};
    }
    return "data=" + encrypt(text);
}

void PlinkoraRequest::setPath(const std::string& path)
{
    // The two are joined as they stand, so a path such as "v1/user/login" has no leading "/".
    setUrl(API_DOMAIN + path);
}

std::string PlinkoraRequest::getUniqueId() const
{
    return zf::core::GamePlatformManager::getInstance()->getId();
}

std::string PlinkoraRequest::encrypt(const std::string& text) const
{
    zf::core::Cipher* cipher = cipher::create(cipher::Type::SERVICE);
    return cipher != nullptr ? cipher->encrypt(text) : std::string();
}

bool PlinkoraRequest::addPlayerId(const std::string& key)
{
    // Kept beside the parameter so that the failure cache can later compare it with the id of the
    // player then signed in.
    _playerId = getUniqueId();
    if (_playerId.empty()) {
        return false;
    }
    addParam(key, _playerId);
    return true;
}

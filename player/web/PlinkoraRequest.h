#pragma once

#include "core/web/ServiceRequest.h"
#include "player/web/ServiceRequestType.h"

#include <string>

// Base of every game-API request: POST to the API domain, the parameters enciphered
// into one "data=" form body.
class PlinkoraRequest : public zf::core::ServiceRequest {
public:
    // The API's base URL, an HTTPS address ending in "/": the build setting
    // PLINKORA_API_DOMAIN; tests point it at a loopback server.
    static std::string API_DOMAIN;
    // Whether answers are verified against one pinned certificate (the build setting
    // PLINKORA_SERVER_CERTIFICATE, placed under CERTIFICATE_ASSET) instead of the system's
    // certificate authorities; tests pin their own.
    static bool PINS_CERTIFICATE;
    // The pinned certificate's file when it lies outside the resources (a local service's
    // own); empty: CERTIFICATE_ASSET.
    static std::string PINNED_CERTIFICATE_FILE;
    // The connect and read time-outs of every game-API request; tests shorten them.
    static int TIMEOUT_SECONDS;
    static constexpr const char* CERTIFICATE_ASSET = "assets/certificate/production.plinkora.server.crt";
    static constexpr int PLATFORM = 2;

    bool init() override;
    // "data=" and the enciphered parameter text; empty when there are no parameters.
    std::string getRequestData() const override;
    virtual service::request::Type getRequestType() const = 0;
    // The text from which a request of this kind is built again.
    virtual std::string getJson() const = 0;

    void setPath(const std::string& path);
    int getPlatform() const { return PLATFORM; }
    // The game platform's player id, asked afresh at every call.
    std::string getUniqueId() const;
    // The player id this request was made for; empty for requests that carry none.
    const std::string& getPlayerId() const { return _playerId; }
    std::string encrypt(const std::string& text) const;

    bool isCacheIfFailed() const { return _cacheIfFailed; }
    void setCacheIfFailed(bool cacheIfFailed) { _cacheIfFailed = cacheIfFailed; }

protected:
    PlinkoraRequest() = default;
    // Takes the current player id as this request's "unique_id"; false when none is known.
    bool addPlayerId(const std::string& key);

private:
    bool _cacheIfFailed = false;
    std::string _playerId;
};

#pragma once

#include "player/web/PlinkoraResponse.h"

#include <new>
#include <vector>

// Base of every user-stage answer: a body that does not decipher to a JSON object yields
// no response; in an object, missing or mistyped keys keep their defaults.
class CraftResponse : public PlinkoraResponse {
public:
    bool initWithJson(const rapidjson::Value& json) final;

protected:
    CraftResponse() = default;

    // Reads the answer's keys from a JSON object.
    virtual void read(const rapidjson::Value& json) = 0;

    // The autoreleased response of that class read from the body; null when the body is no object.
    template <typename Response>
    static Response* createFrom(const std::vector<char>& body)
    {
        auto* response = new (std::nothrow) Response();
        return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
    }
};

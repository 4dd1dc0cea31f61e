#pragma once

#include "core/web/ServiceResponse.h"

#include <rapidjson/document.h>

#include <vector>

// Base of every game-API answer: deciphers and parses the body, then hands the JSON
// to the concrete response. An answer that does not decipher or parse reaches it as
// a null value.
class PlinkoraResponse : public zf::core::ServiceResponse {
public:
    bool init(const std::vector<char>& body) override;
    virtual bool initWithJson(const rapidjson::Value& json) = 0;

protected:
    PlinkoraResponse() = default;
};

#pragma once

#include "core/web/ServiceResponse.h"

#include <map>
#include <string>
#include <vector>

namespace zf {
namespace core {

// The remote language list: language code to the timestamp text of its newest string file.
class ServiceLocalizeLanguageCodesResponse : public ServiceResponse {
public:
    // Null only when the body cannot be kept; a body that is not a JSON object gives an empty list.
    static ServiceLocalizeLanguageCodesResponse* create(const std::vector<char>& body);
    ~ServiceLocalizeLanguageCodesResponse() override = default;

    bool init(const std::vector<char>& body) override;

    const std::map<std::string, std::string>& getLanguageCodes() const { return _languageCodes; }

protected:
    ServiceLocalizeLanguageCodesResponse() = default;

private:
    std::map<std::string, std::string> _languageCodes;
};

} // namespace core
} // namespace zf

#pragma once

#include "core/web/ServiceResponse.h"

#include <string>
#include <vector>

// A replay list: {"results": [{"video": {"id": n}}, ...]}.
class EveryplayServiceResponse : public zf::core::ServiceResponse {
public:
    static EveryplayServiceResponse* create(const std::vector<char>& body);

    bool init(const std::vector<char>& body) override;
    std::string getHtmlData() const { return htmlData; }
    // One id per object of "results", 0 for an object without an integer id; other
    // elements are skipped and logged. Empty when the body is not such a list.
    std::vector<int> getVideoIDs() const;

private:
    EveryplayServiceResponse() = default;

    std::string htmlData;
};

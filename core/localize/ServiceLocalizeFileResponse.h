#pragma once

#include "core/web/ServiceResponse.h"

#include <map>
#include <string>
#include <vector>

namespace zf {
namespace core {

// A remote string file: a header line "code,timestamp,project name" and lines
// key="text", where a backslash-n in the text stands for a line feed.
class ServiceLocalizeFileResponse : public ServiceResponse {
public:
    // Null when the header is short or its timestamp is not a number that fits an int.
    static ServiceLocalizeFileResponse* create(const std::vector<char>& body);
    ~ServiceLocalizeFileResponse() override = default;

    bool init(const std::vector<char>& body) override;

    const std::string& getLanguage() const { return _language; }
    int getTimestamp() const { return _timestamp; }
    const std::string& getProjectName() const { return _projectName; }
    const std::map<std::string, std::string>& getLocalizedStrings() const { return _localizedStrings; }

protected:
    ServiceLocalizeFileResponse() = default;

private:
    bool readHeader(const std::string& line);

    std::string _language;
    int _timestamp = 0;
    std::string _projectName;
    std::map<std::string, std::string> _localizedStrings;
};

} // namespace core
} // namespace zf

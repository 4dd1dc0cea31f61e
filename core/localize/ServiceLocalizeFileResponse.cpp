/*
 * Parses a downloaded string file into its header fields and a key-to-text map. create builds the
 * object and runs init, which lets the base class take the body, reads the header line and then
 * collects the entries. A bad header rejects the whole file, whereas a malformed entry line is
 * merely skipped.
 */
#include "core/localize/ServiceLocalizeFileResponse.h"

#include "core/StringUtils.h"
#include "core/localize/LocalizeManagerPrivate.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>

namespace zf {
namespace core {

namespace {

// Reads a leading decimal int the way std::stoi does, without throwing.
bool parseLeadingInt(const std::string& text, int& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would otherwise look
    // like a failure here.
    errno = 0;
    const long parsed = std::strtol(begin, &end, 10);
    // A long can be wider than an int, hence the separate range test. "12ab" gives 12; "ab" fails
    // because no digit was consumed.
    if (end == begin || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

std::string withLineFeeds(std::string text)
{
    // Two characters become one line feed at the same position, so the search resumes one place
    // further, right behind it.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

} // namespace

ServiceLocalizeFileResponse* ServiceLocalizeFileResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ServiceLocalizeFileResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

bool ServiceLocalizeFileResponse::readHeader(const std::string& line)
{
    const auto fields = StringUtils::split(line, ",");
    // The count is tested before fields[1] is read. Fields after the third are ignored.
    if (fields.size() < 3 || !parseLeadingInt(fields[1], _timestamp)) {
        return false;
    }
    _language = fields[0];
    _projectName = fields[2];
    return true;
}

bool ServiceLocalizeFileResponse::init(const std::vector<char>& body)
{
    if (!ServiceResponse::init(body)) {
        return false;
    }
    const auto lines = StringUtils::split(getData(), "\n");
    if (lines.empty() || !readHeader(lines.front())) {
        return false;
    }
    // Starts behind the header. A file with no entries is accepted with an empty map, and a
    // repeated key keeps its last text.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string key;
        std::string quotedText;
        if (LocalizeManagerPrivate::splitEntry(lines[i], key, quotedText)) {
            _localizedStrings[key] = LocalizeManagerPrivate::unquote(withLineFeeds(quotedText));
        }
    }
    return true;
}

} // namespace core
} // namespace zf

#pragma once

#include "core/Uncopyable.h"

#include <rapidjson/document.h>

#include <functional>
#include <string>

namespace zf {
namespace core {

class StatusData;

// Downloads the remote status file and hands the parsed document to the game's parser.
class StatusManager : private Uncopyable {
public:
    using Parser = std::function<StatusData*(const rapidjson::Document& document)>;

    // The status file's address; the game sets it at start-up. Empty: downloads do nothing.
    static std::string RESOURCE_URL;
    // The certificate the status file's server must verify against; empty: the system trust.
    static std::string SERVER_CERTIFICATE_PATH;

    static StatusManager* getInstance();
    virtual ~StatusManager() = default;

    // One GET of RESOURCE_URL. On a status from 200 to 299 the body is parsed once,
    // the parser makes the status data from the document (a body that is not JSON
    // reaches it as a document with a parse error) and onSuccess gets the result,
    // which may be null; without onSuccess nothing is parsed, and without a parser
    // onSuccess gets null. Any other status goes to onError. With an empty
    // RESOURCE_URL nothing is sent and no callback runs.
    virtual void downloadResource(const Parser& parser, const std::function<void(StatusData*)>& onSuccess,
                                  const std::function<void(int)>& onError);

protected:
    StatusManager() = default;
};

} // namespace core
} // namespace zf

/*
 * Fetches the language list and the string files from remote storage and delivers them as parsed
 * responses. Both public calls only build a path; the shared template sends the request, parses
 * the body into the response type and picks the callback. A body that fails to parse goes to the
 * error callback, so success handlers get a non-null response.
 */
#include "core/localize/LocalizeService.h"

#include "core/localize/ServiceLocalizeFileResponse.h"
#include "core/localize/ServiceLocalizeLanguageCodesResponse.h"
#include "core/localize/ServiceLocalizeRequest.h"
#include "core/web/Service.h"

namespace zf {
namespace core {

namespace {

// Negative, so it cannot be mistaken for an HTTP status or for 0.
constexpr int UNREADABLE_BODY = -1;

// Response is deduced from the success callback; the type must offer a static create that takes
// the body and returns null on failure.
template <typename Response>
void fetch(const std::string& path, const std::function<void(Response*)>& onSuccess,
           const std::function<void(int)>& onError)
{
    ServiceLocalizeRequest* request = ServiceLocalizeRequest::create();
    if (request == nullptr) {
        return;
    }
    request->setPath(path);
    Service::request(
        request,
        [onSuccess, onError](const std::vector<char>& body) {
            Response* response = Response::create(body);
            if (response == nullptr) {
                if (onError) {
                    onError(UNREADABLE_BODY);
                }
            } else if (onSuccess) {
                onSuccess(response);
            }
        },
        [onError](int code) {
            if (onError) {
                onError(code);
            }
        });
}

} // namespace

void LocalizeService::findLanguageCodes(int projectId,
                                        const std::function<void(ServiceLocalizeLanguageCodesResponse*)>& onSuccess,
                                        const std::function<void(int)>& onError)
{
    fetch(std::to_string(projectId) + "/list.json", onSuccess, onError);
}

void LocalizeService::findLocalizeFile(int projectId, const std::string& code, const std::string& timestamp,
                                       const std::function<void(ServiceLocalizeFileResponse*)>& onSuccess,
                                       const std::function<void(int)>& onError)
{
    // Project 7, code "ja" and timestamp "1700000000" give "7/lang/ja/ja_1700000000". The parts
    // are joined without escaping, so callers must pass text fit for a URL.
    fetch(std::to_string(projectId) + "/lang/" + code + "/" + code + "_" + timestamp, onSuccess, onError);
}

} // namespace core
} // namespace zf

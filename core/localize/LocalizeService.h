#pragma once

#include <functional>
#include <string>

namespace zf {
namespace core {

class ServiceLocalizeFileResponse;
class ServiceLocalizeLanguageCodesResponse;

// The client of the remote localisation storage. Each call returns at once; later,
// on the engine thread, exactly one of its callbacks runs (when set): onError gets
// the HTTP status, 0 when no answer came, or -1 for a body that cannot be read.
class LocalizeService {
public:
    LocalizeService() = delete;

    // GET <S3_HOST><projectId>/list.json
    static void findLanguageCodes(int projectId,
                                  const std::function<void(ServiceLocalizeLanguageCodesResponse*)>& onSuccess,
                                  const std::function<void(int)>& onError);
    // GET <S3_HOST><projectId>/lang/<code>/<code>_<timestamp>
    static void findLocalizeFile(int projectId, const std::string& code, const std::string& timestamp,
                                 const std::function<void(ServiceLocalizeFileResponse*)>& onSuccess,
                                 const std::function<void(int)>& onError);
};

} // namespace core
} // namespace zf

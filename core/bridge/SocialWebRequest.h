#pragma once

#include "core/Uncopyable.h"
#include "core/bridge/SocialRequestInterface.h"

#include "platform/base/Ref.h"

#include <string>

namespace zf {
namespace core {

// A share through the network's web share page, opened in the browser with the content
// packed into the address. The images are not used.
class SocialWebRequest : public SocialRequestInterface, public platform::Ref, private Uncopyable {
public:
    // Autoreleased; null for a type without a web share page (user select and types outside 2 to 6).
    static SocialWebRequest* create(Social::Type type);

    void share(const ShareContent& content, const std::function<void(Social::ShareResult)>& callback) override;

    // The endpoint, the page's path and query key, and the URL-encoded payload.
    std::string getShareUrl(const ShareContent& content) const;
    const std::string& getShareBaseUrl() const { return _shareBaseUrl; }

private:
    // What of the content goes into the page address.
    enum class Payload { LINK, TEXT_TAGS_LINK, TEXT_LINK, TEXT_CLOSED_TAGS_LINK };

    SocialWebRequest(std::string shareBaseUrl, Payload payload)
        : _shareBaseUrl(std::move(shareBaseUrl)), _payload(payload)
    {
    }

    std::string payloadOf(const ShareContent& content) const;

    const std::string _shareBaseUrl;
    const Payload _payload;
};

} // namespace core
} // namespace zf

/*
 * Builds the address of a network's web share page and opens it. create() pairs each network with
 * a base address and a payload kind, payloadOf() joins the parts of the content that kind asks
 * for, and getShareUrl() encodes them and appends them to the base.
 */
#include "core/bridge/SocialWebRequest.h"

#include "core/DeviceUtils.h"
#include "core/bridge/SocialWebEndpoints.h"
#include "core/web/NetworkUtils.h"

#include <new>

namespace zf {
namespace core {

SocialWebRequest* SocialWebRequest::create(Social::Type type)
{
    SocialWebRequest* request = nullptr;
    switch (type) {
    case Social::FACEBOOK:
        request = new (std::nothrow)
            SocialWebRequest(std::string(SocialWebEndpoints::FACEBOOK) + "/sharer/sharer.php?u=", Payload::LINK);
        break;
    case Social::TWITTER:
        request = new (std::nothrow)
            SocialWebRequest(std::string(SocialWebEndpoints::TWITTER) + "/intent/tweet?text=", Payload::TEXT_TAGS_LINK);
        break;
    case Social::LINE:
        request = new (std::nothrow)
            SocialWebRequest(std::string(SocialWebEndpoints::LINE) + "/R/msg/text/?", Payload::TEXT_LINK);
        break;
    case Social::SINA_WEIBO:
        request = new (std::nothrow) SocialWebRequest(
            std::string(SocialWebEndpoints::SINA_WEIBO) + "/share/share.php?title=", Payload::TEXT_CLOSED_TAGS_LINK);
        break;
    case Social::GOOGLE_PLUS:
        request = new (std::nothrow)
            SocialWebRequest(std::string(SocialWebEndpoints::GOOGLE_PLUS) + "/share?url=", Payload::LINK);
        break;
    default:
        return nullptr;
    }
    return platform::autoreleaseIfInitialized(request, request != nullptr);
}

std::string SocialWebRequest::payloadOf(const ShareContent& content) const
{
    if (_payload == Payload::LINK) {
        return content.getUrl();
    }
    std::string payload = content.getText();
    if (_payload != Payload::TEXT_LINK) {
        // The tag "zf" becomes " #zf" for Twitter and " #zf#" for Weibo, where a topic is closed
        // by a second hash sign.
        const char* closing = _payload == Payload::TEXT_CLOSED_TAGS_LINK ? "#" : "";
        for (const std::string& tag : content.getTags()) {
            payload += " #" + tag + closing;
        }
    }
    if (!content.getUrl().empty()) {
        payload += "\n" + content.getUrl();
    }
    return payload;
}

std::string SocialWebRequest::getShareUrl(const ShareContent& content) const
{
    // Only the payload is encoded, as the base needs its own "?" and "=" intact. Unencoded, the
    // "#" of a tag would start the fragment and an "&" in the link a new parameter.
    return _shareBaseUrl + NetworkUtils::urlencode(payloadOf(content));
}

void SocialWebRequest::share(const ShareContent& content, const std::function<void(Social::ShareResult)>& callback)
{
    // Queued before the page opens, because opening it can send the game to the background.
    reportAtNextForeground(callback);
    DeviceUtils::openUrl(getShareUrl(content));
}

} // namespace core
} // namespace zf

/*
 * Hands a share to Java in one static call, with the joined text, the link, both images and the
 * target's number. share() does not ask whether an application is there; that is left to the
 * caller.
 */
#include "core/bridge/SocialAndroidRequest.h"

#include "core/JNIUtils.h"

#include <new>

namespace zf {
namespace core {

SocialAndroidRequest* SocialAndroidRequest::create(Social::Type type)
{
    // An enum variable can hold a number outside its list, so the range is checked before the
    // number can reach Java.
    if (type < Social::USER_SELECT || type > Social::GOOGLE_PLUS) {
        return nullptr;
    }
    auto* request = new (std::nothrow) SocialAndroidRequest(type);
    return platform::autoreleaseIfInitialized(request, request != nullptr);
}

bool SocialAndroidRequest::isShareActivityAvailable() const
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "hasActivity", static_cast<int>(_type));
}

std::string SocialAndroidRequest::generateTag(const std::string& tag) const
{
    return _type == Social::USER_SELECT ? std::string() : "#" + tag;
}

std::string SocialAndroidRequest::shareText(const ShareContent& content) const
{
    std::string text = content.getText();
    for (const std::string& tag : content.getTags()) {
        // The blank is added even for an empty tag: "Hi" with tags a and b gives "Hi #a #b" for a
        // network, but "Hi" and two blanks for user select.
        text += " " + generateTag(tag);
    }
    return text;
}

void SocialAndroidRequest::share(const ShareContent& content, const std::function<void(Social::ShareResult)>& callback)
{
    reportAtNextForeground(callback);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "share", shareText(content), content.getUrl(), content.getLocalImage(),
                                   content.getWebImage(), static_cast<int>(_type));
}

} // namespace core
} // namespace zf

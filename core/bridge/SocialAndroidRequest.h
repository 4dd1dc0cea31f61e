#pragma once

#include "core/Uncopyable.h"
#include "core/bridge/SocialRequestInterface.h"

#include "platform/base/Ref.h"

#include <string>

namespace zf {
namespace core {

// A share handed to an application of the target on the device. The text carries the
// tags, each after a blank: "#tag" for the networks, nothing for the user-select chooser.
class SocialAndroidRequest : public SocialRequestInterface, public platform::Ref, private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/social/request/SocialRequest";

    // Autoreleased; null for a type outside 1 to 6.
    static SocialAndroidRequest* create(Social::Type type);

    // Whether an application of the target can take a share now; false when the Java side
    // does not answer.
    bool isShareActivityAvailable() const;
    void share(const ShareContent& content, const std::function<void(Social::ShareResult)>& callback) override;

    std::string generateTag(const std::string& tag) const;
    Social::Type getSocialType() const { return _type; }
    // The content's text followed by a blank and generateTag(tag) per tag.
    std::string shareText(const ShareContent& content) const;

private:
    explicit SocialAndroidRequest(Social::Type type) : _type(type) {}

    const Social::Type _type;
};

} // namespace core
} // namespace zf

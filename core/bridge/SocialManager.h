#pragma once

#include "core/Uncopyable.h"
#include "core/bridge/ShareContent.h"
#include "core/bridge/Social.h"

#include <functional>

namespace zf {
namespace core {

// Shares to a network: through its application when the device has one, else through its
// web share page. The callback gets HANDED_OVER once, at the next return to the
// foreground. Keeps nothing between shares. Engine thread only.
class SocialManager : private Uncopyable {
public:
    static SocialManager* getInstance();

    // A type outside 1 to 6 does nothing and reports nothing.
    void share(Social::Type type, const ShareContent& content,
               const std::function<void(Social::ShareResult)>& callback);
    // Asks the Java side each time.
    bool isPlatformShareAvailable(Social::Type type) const;

private:
    SocialManager() = default;
};

} // namespace core
} // namespace zf

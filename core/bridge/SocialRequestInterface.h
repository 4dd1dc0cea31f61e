#pragma once

#include "core/bridge/ShareContent.h"
#include "core/bridge/Social.h"

#include <functional>

namespace zf {
namespace core {

// One share, through an application on the device or a web share page. The callback
// gets HANDED_OVER once, at the next return of the application to the foreground.
class SocialRequestInterface {
public:
    virtual ~SocialRequestInterface() = default;

    virtual void share(const ShareContent& content, const std::function<void(Social::ShareResult)>& callback) = 0;

protected:
    // Queues the callback's report for the next return to the foreground.
    static void reportAtNextForeground(const std::function<void(Social::ShareResult)>& callback);
};

} // namespace core
} // namespace zf

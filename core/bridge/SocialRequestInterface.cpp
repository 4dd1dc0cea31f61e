/*
 * Ties a share's report to the scene manager's application-enter action.
 */
#include "core/bridge/SocialRequestInterface.h"

#include "core/scene/SceneManager.h"

namespace zf {
namespace core {

void SocialRequestInterface::reportAtNextForeground(const std::function<void(Social::ShareResult)>& callback)
{
    // Captured by copy, since the caller's reference may be gone when the action runs.
    SceneManager::getInstance()->setApplicationEnterAction([callback] {
        if (callback) {
            callback(Social::HANDED_OVER);
        }
    });
}

} // namespace core
} // namespace zf

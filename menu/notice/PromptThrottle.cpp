/*
 * Keeps one time stamp per settings key, so prompts with different keys wait independently; 86400
 * seconds after a showing is still too early, 86401 is enough.
 */
#include "menu/notice/PromptThrottle.h"

#include "app/common/UserDefaultUtil.h"
#include "platform/storage/Clock.h"

bool PromptThrottle::isEnoughTimePassed(user_default::Key key)
{
    return platform::Clock::difftime(platform::Clock::time(), UserDefaultUtil::getIntegerForKey(key, 0)) >
        INTERVAL_SECONDS;
}

void PromptThrottle::setShownNow(user_default::Key key)
{
    UserDefaultUtil::setIntegerForKey(key, static_cast<int>(platform::Clock::time()));
}

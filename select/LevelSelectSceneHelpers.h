#pragma once

// Helpers shared by the files of LevelSelectScene; include them from those files only.

#include "app/common/AnalyticsUtil.h"
#include "platform/base/Ref.h"

#include <memory>

namespace level_select_scene {

// Keeps a node alive for as long as a pending answer may still reach it.
inline void sendScreen(int screen)
{
    AnalyticsUtil::sendScreen(static_cast<analytics::screen::Type>(screen), 0, "");
}

} // namespace level_select_scene

#pragma once

#include "platform/bridge/JniTypes.h"

namespace platform {

// Settings key that holds the id of a user stage a link opened the game with.
constexpr const char* STAGE_LINK_SETTINGS_KEY = "url_launch_stage_id";

} // namespace platform

// Native method setCraftStageId(String) of the Java class that receives stage
// links. Callable from any thread: stores the id, unchecked, in the settings
// store and flushes it. A null id is stored as "".
extern "C" void Java_jp_co_zofarin_plinkora_url_scheme_UrlSchemeManager_setCraftStageId(platform::JNIEnv* env,
                                                                                         platform::jobject caller,
                                                                                         platform::jstring stageId);

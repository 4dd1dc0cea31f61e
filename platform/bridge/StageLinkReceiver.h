#pragma once

#include "platform/bridge/JniTypes.h"

#include <cstddef>

namespace platform {

// Settings key that holds the id of a user stage a link opened the game with.
constexpr const char* STAGE_LINK_SETTINGS_KEY = "url_launch_stage_id";
// A longer id is no stage id: it is not stored.
constexpr std::size_t STAGE_LINK_MAX_BYTES = 256;

} // namespace platform

// Native method setCraftStageId(String) of the Java class that receives stage
// links. Callable from any thread: stores the id in the settings store, replacing
// one not yet taken, and flushes it. A null id is stored as ""; an id over 256
// bytes is dropped. The game checks the id before it opens anything.
extern "C" void Java_jp_co_zofarin_plinkora_url_scheme_UrlSchemeManager_setCraftStageId(platform::JNIEnv* env,
                                                                                        platform::jobject caller,
                                                                                        platform::jstring stageId);

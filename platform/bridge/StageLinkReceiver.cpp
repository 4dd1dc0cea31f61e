/*
 * Passes the id of a stage link on to the game through the settings store, under one shared key.
 */
#include "platform/bridge/StageLinkReceiver.h"

#include "platform/storage/UserDefault.h"

#include <cstring>

extern "C" void Java_jp_co_zofarin_plinkora_url_scheme_UrlSchemeManager_setCraftStageId(platform::JNIEnv* /*env*/,
                                                                                        platform::jobject /*caller*/,
                                                                                        platform::jstring stageId)
{
    // The limit is inclusive: 256 bytes are stored, 257 are dropped and leave the stored id as it
    // was.
    if (stageId != nullptr && std::strlen(stageId) > platform::STAGE_LINK_MAX_BYTES) {
        return;
    }
    platform::UserDefault* store = platform::UserDefault::getInstance();
    store->setStringForKey(platform::STAGE_LINK_SETTINGS_KEY, stageId != nullptr ? stageId : "");
    store->flush();
}

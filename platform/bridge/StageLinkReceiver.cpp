#include "platform/bridge/StageLinkReceiver.h"

#include "platform/storage/UserDefault.h"

extern "C" void Java_jp_co_zofarin_plinkora_url_scheme_UrlSchemeManager_setCraftStageId(platform::JNIEnv* /*env*/,
                                                                                         platform::jobject /*caller*/,
                                                                                         platform::jstring stageId)
{
    platform::UserDefault* store = platform::UserDefault::getInstance();
    store->setStringForKey(platform::STAGE_LINK_SETTINGS_KEY, stageId != nullptr ? stageId : "");
    store->flush();
}

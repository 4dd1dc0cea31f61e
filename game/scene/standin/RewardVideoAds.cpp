/*
 * Forwards the reward video question to the Java ad class.
 */
#include "game/scene/standin/RewardVideoAds.h"

#include "core/JNIUtils.h"

bool RewardVideoAds::canShowVideo()
{
    return zf::core::JNIUtils::callStaticBoolMethod("jp/co/zofarin/libzfcore/ad/AdManager", "canShowVideo");
}

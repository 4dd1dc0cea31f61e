/*
 * Puts the id into a text key and localises it: 5 looks up "FESTIVAL_NAME_5_ANDROID".
 */
#include "festival/data/FestivalName.h"

#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"

std::string FestivalName::of(int festivalId)
{
    std::string key;
    LocalizedTemplate::fill("FESTIVAL_NAME_%d_ANDROID", {festivalId}, key);
    return LocalizeManager::getInstance()->localize(key);
}

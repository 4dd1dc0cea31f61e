/*
 * Puts the id into a text key and localises it: 3 looks up "FESTIVAL_NAME_3_ANDROID".
 */
#include "festival/FestivalName.h"

#include "app/LocalizeManager.h"
#include "app/LocalizedTemplate.h"

std::string FestivalName::of(int festivalId)
{
    std::string key;
    LocalizedTemplate::fill("FESTIVAL_NAME_%d_ANDROID", {festivalId}, key);
    return LocalizeManager::getInstance()->localize(key);
}

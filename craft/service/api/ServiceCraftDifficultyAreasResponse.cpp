/*
 * Ties the answer keys to the level areas by position: the first, "maniac_stage", is area 1 and
 * the last is area 5.
 */
#include "craft/service/api/ServiceCraftDifficultyAreasResponse.h"

const std::vector<std::string>& ServiceCraftDifficultyAreasResponse::keys()
{
    static const std::vector<std::string> areaKeys = {"maniac_stage", "very_hard_stage", "hard_stage", "normal_stage",
                                                      "easy_stages"};
    return areaKeys;
}

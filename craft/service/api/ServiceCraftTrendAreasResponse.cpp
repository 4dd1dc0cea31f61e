/*
 * Keeps the area keys in a list built on first use; their order matters, as index 0 is area 1.
 */
#include "craft/service/api/ServiceCraftTrendAreasResponse.h"

const std::vector<std::string>& ServiceCraftTrendAreasResponse::keys()
{
    static const std::vector<std::string> areaKeys = {"one_day_trend_stage", "three_days_trend_stage",
                                                      "one_week_trend_stage", "one_month_trend_stage"};
    return areaKeys;
}

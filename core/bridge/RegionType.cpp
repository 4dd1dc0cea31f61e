#include "core/bridge/RegionType.h"

#include <map>

namespace zf {
namespace core {
namespace aws {

namespace {

// Built at load time and read-only afterwards, so the conversions may be used from any thread.
const std::map<RegionType, std::string> REGION_NAMES = {
    {UNKNOWN, "Unknown"},
    {US_EAST_1, "us-east-1"},
    {US_WEST_1, "us-west-1"},
    {US_WEST_2, "us-west-2"},
    {EU_WEST_1, "eu-west-1"},
    {EU_CENTRAL_1, "eu-central-1"},
    {AP_SOUTHEAST_1, "ap-southeast-1"},
    {AP_NORTHEAST_1, "ap-northeast-1"},
    {AP_SOUTHEAST_2, "ap-southeast-2"},
    {SA_EAST_1, "sa-east-1"},
    {CN_NORTH_1, "cn-north-1"},
};

} // namespace

std::string regionTypeToString(RegionType type)
{
    const auto it = REGION_NAMES.find(type);
    return it != REGION_NAMES.end() ? it->second : std::string();
}

RegionType stringToRegionType(const std::string& name)
{
    for (const auto& [type, text] : REGION_NAMES) {
        if (text == name) {
            return type;
        }
    }
    return UNKNOWN;
}

} // namespace aws
} // namespace core
} // namespace zf

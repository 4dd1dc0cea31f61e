#pragma once

#include <string>

namespace zf {
namespace core {
namespace aws {

// A cloud region, named across the Java boundary by its text.
enum RegionType : int {
    UNKNOWN = 0,
    US_EAST_1 = 1,
    US_WEST_1 = 2,
    US_WEST_2 = 3,
    EU_WEST_1 = 4,
    EU_CENTRAL_1 = 5,
    AP_SOUTHEAST_1 = 6,
    AP_NORTHEAST_1 = 7,
    AP_SOUTHEAST_2 = 8,
    SA_EAST_1 = 9,
    CN_NORTH_1 = 10,
};

// "Unknown", "us-east-1", ...; "" for a value outside the enumeration.
std::string regionTypeToString(RegionType type);
// The region whose text is exactly `name`; UNKNOWN for any other text.
RegionType stringToRegionType(const std::string& name);

} // namespace aws
} // namespace core
} // namespace zf

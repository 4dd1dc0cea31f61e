#pragma once

#include <map>
#include <string>

namespace zf {
namespace core {

// ISO 3166-1 alpha-2 country codes with English names, plus two special codes:
// "Z0" (unknown) and "Z1" (game master).
class Country {
public:
    static constexpr const char* UNKNOWN_CODE = "Z0";

    Country() = delete;

    static bool isValidCountryCode(const std::string& code);
    // The name of the code; "Unknown" for a code in neither table.
    static const std::string& getCountryName(const std::string& code);
    // The country table in code order, without the special codes.
    static const std::map<std::string, std::string>& getCountries();
};

} // namespace core
} // namespace zf

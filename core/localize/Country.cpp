/*
 * Looks up English names by country code in two constant tables, each built at first use and kept
 * until the program ends, so returned references stay valid.
 */
#include "core/localize/Country.h"

namespace zf {
namespace core {

namespace {

const std::map<std::string, std::string>& specialCodes()
{
    static const std::map<std::string, std::string> table = {
        {Country::UNKNOWN_CODE, "Unknown"},
        {"Z1", "Game Master"},
    };
    return table;
}

} // namespace

const std::map<std::string, std::string>& Country::getCountries()
{
    // Generated from the iso-codes data with the game's own shorter names.
    static const std::map<std::string, std::string> table = {
#include "core/localize/CountryTable.inc"
    };
    return table;
}

bool Country::isValidCountryCode(const std::string& code)
{
    // The special codes count as valid too, "Z0" included. The match is exact, so upper and lower
    // case differ.
    return getCountries().count(code) != 0 || specialCodes().count(code) != 0;
}

const std::string& Country::getCountryName(const std::string& code)
{
    for (const auto* table : {&getCountries(), &specialCodes()}) {
        const auto found = table->find(code);
        if (found != table->end()) {
            return found->second;
        }
    }
    // at() cannot throw here, because the special table contains this code.
    return specialCodes().at(UNKNOWN_CODE);
}

} // namespace core
} // namespace zf

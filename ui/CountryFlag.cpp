/*
 * Shows a country's flag by joining its code and a size suffix into a sprite frame name, such as
 * "fr" and "_s.png" into "fr_s.png".
 */
#include "ui/CountryFlag.h"

#include "core/localize/Country.h"

#include <map>

using zf::core::Country;

namespace {
const std::map<CountryFlag::Type, std::string> SUFFIXES = {
    {CountryFlag::SMALL, "_s.png"},
    {CountryFlag::MEDIUM, "_m.png"},
};
}

CountryFlag* CountryFlag::create(const std::string& code, Type type)
{
    auto* flag = new CountryFlag();
    return platform::autoreleaseIfInitialized(flag, flag->initWithCountryCode(code, type));
}

std::string CountryFlag::frameName(const std::string& code, Type type)
{
    const auto suffix = SUFFIXES.find(type);
    // A type without a suffix gives an empty name, which makes initialization fail.
    return suffix == SUFFIXES.end() ? std::string() : code + suffix->second;
}

bool CountryFlag::initWithCountryCode(const std::string& code, Type type)
{
    const std::string shown = Country::isValidCountryCode(code) ? code : Country::UNKNOWN_CODE;
    const std::string name = frameName(shown, type);
    if (name.empty() || !initWithSpriteFrameName(name)) {
        return false;
    }
    _type = type;
    return true;
}

void CountryFlag::setCountryCode(const std::string& code)
{
    // Unlike at creation, an invalid code does not switch to the unknown flag: the current one
    // stays.
    if (Country::isValidCountryCode(code)) {
        setSpriteFrame(frameName(code, _type));
    }
}

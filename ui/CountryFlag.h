#pragma once

#include "core/Uncopyable.h"
#include "platform/render/Sprite.h"

#include <string>

// The flag of a country code; codes outside the country table show the unknown country.
class CountryFlag : public platform::Sprite, private zf::core::Uncopyable {
public:
    enum Type : int {
        SMALL = 0,
        MEDIUM = 1,
    };

    static CountryFlag* create(const std::string& code, Type type);
    // The sprite frame of a code's flag in a size.
    static std::string frameName(const std::string& code, Type type);

    // An invalid code keeps the flag shown.
    void setCountryCode(const std::string& code);
    Type getType() const { return _type; }

protected:
    bool initWithCountryCode(const std::string& code, Type type);

private:
    Type _type = SMALL;
};

#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

#include <string>

// A 300 x 90 entry of the country list: a small flag and the country's name.
class CountryBoard : public platform::Node, private zf::core::Uncopyable {
public:
    static CountryBoard* create(const std::string& code);

    // The code given at creation, also when the flag fell back to the unknown country.
    std::string getCountryCode() const { return _code; }

protected:
    bool initWithCountryCode(const std::string& code);

private:
    std::string _code;
};

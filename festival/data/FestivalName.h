#pragma once

#include <string>

// The localised name of a festival.
class FestivalName {
public:
    FestivalName() = delete;

    // The text of "FESTIVAL_NAME_<id>_ANDROID".
    static std::string of(int festivalId);
};

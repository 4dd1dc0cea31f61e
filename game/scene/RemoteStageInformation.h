#pragma once

#include <string>

namespace stage {
namespace remote {

// The builder of a user-made stage.
struct Builder {
    std::string userId;
    std::string name;
    std::string countryCode;
};

// The web service's record of a user-made stage, with the fields the play and result
// scenes read until the user-stage catalogue is built.
struct Information {
    std::string stageId;
    std::string stageJson;
    bool liked = false;
    bool favourite = false;
    Builder builder;
};

} // namespace remote
} // namespace stage

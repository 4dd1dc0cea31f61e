#pragma once

#include "core/Uncopyable.h"
#include "platform/ui/MenuItem.h"

// The stage select's picture of one collection of stages.
class Folder : public platform::MenuItem, public zf::core::Uncopyable {
public:
    // The stage collections of the whole game.
    enum Type : int {
        BASIC = 0,
        PICKUP = 1,
        HOT = 2,
        LEVEL = 3,
        BUILDER = 4,
        NEW = 5,
        FAVORITE = 6,
        MYSTAGE = 7,
        NONE = 8,
        ONE_BUILDER = 10,
    };
};

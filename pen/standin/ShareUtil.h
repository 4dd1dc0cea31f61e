#pragma once

#include "pen/Category.h"

// The sharing service, with the least the pen catalogue needs until the online
// services are built: no category is given as a share reward yet.
class ShareUtil {
public:
    ShareUtil() = delete;

    static bool isRewardSharePenCategory(const Category&) { return false; }
};

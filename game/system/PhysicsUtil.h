#pragma once

#include "game/system/ContactCategories.h"

#include <cstdint>
#include <initializer_list>

namespace platform {
class PhysicsBody;
}

// Mask arithmetic and the category test of contact handlers.
class PhysicsUtil {
public:
    PhysicsUtil() = delete;

    // The OR of 1 << value over the list; an empty list gives 0.
    static constexpr int enumToBitmask(std::initializer_list<ContactCategories> categories)
    {
        std::uint32_t mask = 0;
        for (ContactCategories category : categories) {
            mask |= 1u << static_cast<unsigned>(category);
        }
        return static_cast<int>(mask);
    }
    static bool bitmaskHasEnum(int mask, ContactCategories category);

    // Whether one body is of category first and the other of category second, in either
    // order (a is tried as first before b). On success firstBody receives the body of
    // category first and secondBody the other; null out-pointers are skipped.
    static bool checkBodiesCategory(platform::PhysicsBody* a, platform::PhysicsBody* b, ContactCategories first,
                                    ContactCategories second, platform::PhysicsBody** firstBody,
                                    platform::PhysicsBody** secondBody);
    // Whether either body is of the category (a tried first). On success matchingBody
    // receives that body and otherBody the other one.
    static bool checkBodiesCategory(platform::PhysicsBody* a, platform::PhysicsBody* b, ContactCategories category,
                                    platform::PhysicsBody** matchingBody, platform::PhysicsBody** otherBody);
};

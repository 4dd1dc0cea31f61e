/*
 * Answers which categories two touching bodies belong to, so that contact handlers need not care
 * in which order the bodies arrive. Both checks read the bodies' category masks through
 * bitmaskHasEnum and write the out-pointers only on success.
 */
#include "game/system/PhysicsUtil.h"

#include "platform/physics/PhysicsBody.h"

#include <cstdint>

namespace {

bool hasCategory(const platform::PhysicsBody* body, ContactCategories category)
{
    return PhysicsUtil::bitmaskHasEnum(static_cast<int>(body->getCategoryBitmask()), category);
}

void assign(platform::PhysicsBody** out, platform::PhysicsBody* body)
{
    if (out != nullptr) {
        *out = body;
    }
}

} // namespace

bool PhysicsUtil::bitmaskHasEnum(int mask, ContactCategories category)
{
    // Mask 6 has bits 1 and 2 set: category value 2 shifts it to 1 and matches, value 0 leaves an
    // even number and does not. The unsigned cast makes a mask with its top bit set shift in
    // zeros.
    return ((static_cast<std::uint32_t>(mask) >> static_cast<unsigned>(category)) & 1u) != 0;
}

bool PhysicsUtil::checkBodiesCategory(platform::PhysicsBody* a, platform::PhysicsBody* b, ContactCategories first,
                                      ContactCategories second, platform::PhysicsBody** firstBody,
                                      platform::PhysicsBody** secondBody)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    if (hasCategory(a, first) && hasCategory(b, second)) {
        assign(firstBody, a);
        assign(secondBody, b);
        return true;
    }
    if (hasCategory(a, second) && hasCategory(b, first)) {
        assign(firstBody, b);
        assign(secondBody, a);
        return true;
    }
    return false;
}

bool PhysicsUtil::checkBodiesCategory(platform::PhysicsBody* a, platform::PhysicsBody* b, ContactCategories category,
                                      platform::PhysicsBody** matchingBody, platform::PhysicsBody** otherBody)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // When both bodies are of the category, a is the match and b the other.
    if (hasCategory(a, category)) {
        assign(matchingBody, a);
        assign(otherBody, b);
        return true;
    }
    if (hasCategory(b, category)) {
        assign(matchingBody, b);
        assign(otherBody, a);
        return true;
    }
    return false;
}

/*
 * Creates a condition and stores its type and satisfied flag as given; init always succeeds, so
 * creation hinges on the allocation alone.
 */
#include "select/standin/FestivalCondition.h"

#include <new>

FestivalCondition* FestivalCondition::create(Type type, bool satisfied)
{
    auto* condition = new (std::nothrow) FestivalCondition();
    return platform::autoreleaseIfInitialized(condition, condition != nullptr && condition->init(type, satisfied));
}

bool FestivalCondition::init(Type type, bool satisfied)
{
    _type = type;
    _satisfied = satisfied;
    return true;
}

/*
 * Builds an effect in two steps: allocation without exceptions, then initWithStars, which stores
 * the count and area only once the base accepts the duration.
 */
#include "game/system/StarEffect.h"

#include <new>

StarEffect* StarEffect::create(float duration, int count, const platform::Size& area)
{
    auto* effect = new (std::nothrow) StarEffect();
    return autoreleaseIfInitialized(effect, effect != nullptr && effect->initWithStars(duration, count, area));
}

bool StarEffect::initWithStars(float duration, int count, const platform::Size& area)
{
    if (!initWithDuration(duration)) {
        return false;
    }
    _count = count;
    _area = area;
    return true;
}

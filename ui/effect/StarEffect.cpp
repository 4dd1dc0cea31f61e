/*
 * Sets up a particle burst by passing duration, count and area on to initWithParticles() with a
 * fixed star image and a yellow colour.
 */
#include "ui/effect/StarEffect.h"

#include "platform/base/Ref.h"

#include <new>

using namespace platform;

StarEffect* StarEffect::create(float duration, int count, const Size& area)
{
    auto* effect = new (std::nothrow) StarEffect();
    return autoreleaseIfInitialized(effect, effect != nullptr && effect->initWithStars(duration, count, area));
}

bool StarEffect::initWithStars(float duration, int count, const Size& area)
{
    return initWithParticles(duration, count, area, "effect_star.png", Color3B(255, 222, 0));
}

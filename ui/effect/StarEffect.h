/*
 * Narrows DisperseEffect to one look; the private constructor leaves create() as the way for
 * callers to make one.
 */
#pragma once

#include "ui/effect/DisperseEffect.h"

// A burst of yellow stars.
class StarEffect : public DisperseEffect {
public:
    static StarEffect* create(float duration, int count, const platform::Size& area);
    virtual bool initWithStars(float duration, int count, const platform::Size& area);

private:
    StarEffect() = default;
};

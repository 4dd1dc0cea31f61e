#pragma once

#include "game/system/DisperseEffect.h"
#include "platform/base/Size.h"

// A burst of stars spreading from the centre over an area.
class StarEffect : public DisperseEffect {
public:
    static StarEffect* create(float duration, int count, const platform::Size& area);

    int getCount() const { return _count; }
    const platform::Size& getArea() const { return _area; }

private:
    bool initWithStars(float duration, int count, const platform::Size& area);

    int _count = 0;
    platform::Size _area;
};

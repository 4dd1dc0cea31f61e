/*
 * Finishes as soon as startCard is called, without cutting a scene or running an action.
 */
#include "app/transition/TransitionCardNone.h"

#include <new>

TransitionCardNone* TransitionCardNone::create(float duration, platform::Scene* scene)
{
    return initialized(new (std::nothrow) TransitionCardNone(), duration, scene);
}

void TransitionCardNone::startCard()
{
    finish();
}

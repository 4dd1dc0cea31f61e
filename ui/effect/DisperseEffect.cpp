/*
 * Creates a set of particles up front and scatters them on start(). Each particle gets its own
 * random path, starting point, spin and size in launch(), with all times scaled by the duration.
 * The effect then runs the callback and removes itself, once movement, fading and shrinking are
 * over.
 */
#include "ui/effect/DisperseEffect.h"

#include "core/PointUtils.h"
#include "core/RandEngine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

#include <algorithm>
#include <cmath>

using namespace platform;
using zf::core::RandEngine;

namespace {

int randomIn(int min, int max)
{
    return RandEngine::SharedEngine.rand(min, max);
}

float signOf(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

} // namespace

bool DisperseEffect::initWithParticles(float duration, int count, const Size& area, const std::string& frameName,
                                       const Color3B& color)
{
    if (!Node::init()) {
        return false;
    }
    _duration = duration;
    // A side of at least 2 keeps the half used in launch() at 1 or more, so the starting points
    // still vary for a tiny or empty area.
    _area = Size(std::max(area.width, MIN_AREA_SIDE), std::max(area.height, MIN_AREA_SIDE));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (int i = 0; i < count; ++i) {
        Sprite* particle = Sprite::createWithSpriteFrameName(frameName);
        if (particle == nullptr) {
            // One missing sprite fails the whole effect.
            return false;
        }
        particle->setColor(color);
        _particles.pushBack(particle);
    }
    return true;
}

int DisperseEffect::plusOrMinus()
{
    // A draw of 0 gives 1 and a draw of 1 gives -1.
    return 1 - 2 * randomIn(0, 1);
}

void DisperseEffect::launch(Sprite* particle, int lowDistance, int highDistance)
{
    const float d = _duration;
    addChild(particle);
    const float direction = zf::core::RADIAN(static_cast<float>(randomIn(0, 360)));
    // Separate distances for x and y spread the end points over more than a ring; the direction
    // still decides both signs.
    const float r1 = static_cast<float>(randomIn(lowDistance, highDistance));
    const float r2 = static_cast<float>(randomIn(lowDistance, highDistance));
    const Vec2 travel(std::cos(direction) * r1, std::sin(direction) * r2);
    const float startX = static_cast<float>(randomIn(0, static_cast<int>(_area.width / 2)));
    const float startY = static_cast<float>(randomIn(0, static_cast<int>(_area.height / 2)));
    // The start takes the signs of the travel, so a particle moves away from the centre and does
    // not cross it.
    particle->setPosition(Vec2(startX * signOf(travel.x), startY * signOf(travel.y)));
    const int turns = randomIn(4, 8);
    // The spin is 4 to 8 steps of 120 degrees either way, 480 to 960 degrees over the full
    // duration.
    const int spin = turns * plusOrMinus();
    // Gives a scale from 1.0 down to 0.5 in steps of 0.1.
    particle->setScale(1.0f - static_cast<float>(randomIn(0, 5)) * 0.1f);

    // For a duration of 1 second, the move runs from 0 to 0.65, the fade from 0.45 to 0.65 and the
    // shrinking from 0.55 to 0.65. Only the rotation is still going when the effect leaves at
    // 0.65.
    particle->runAction(Spawn::create(EaseAction::create(MoveBy::create(0.65f * d, travel), EaseCurve::QuarticOut),
                                      Sequence::create(DelayTime::create(0.45f * d), FadeOut::create(0.2f * d)),
                                      Sequence::create(DelayTime::create(0.55f * d), ScaleTo::create(0.1f * d, 0)),
                                      RotateBy::create(d, static_cast<float>(spin) * 120.0f)));
}

void DisperseEffect::start(const Callback& callback)
{
    // Distances grow with the duration: 0.5 seconds gives 15 to 55 units.
    const int low = static_cast<int>(_duration * 30);
    const int high = static_cast<int>(_duration * 110);
    for (Sprite* particle : _particles) {
        launch(particle, low, high);
    }
    runAction(Sequence::create(DelayTime::create(END_SHARE * _duration), CallFunc::create([this, callback] {
                                   if (callback) {
                                       callback(this);
                                   }
                               }),
                               RemoveSelf::create(true)));
}

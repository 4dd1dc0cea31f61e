/*
 * Builds a particle burst for a given kind and plays it with a sound: create() picks a creator
 * from a lookup table and keeps the result as a child, and start() then sets that child going.
 */
#include "game/system/BallContactEffect.h"

#include "app/common/SoundManager.h"
#include "ui/effect/StarEffect.h"

#include <functional>
#include <map>
#include <new>

namespace {

using EffectCreator = std::function<DisperseEffect*(float duration, int count, const platform::Size& area)>;

const std::map<opening::Type, EffectCreator>& effectCreators()
{
    static const std::map<opening::Type, EffectCreator> creators {
        {opening::STAR,
         [](float duration, int count, const platform::Size& area) -> DisperseEffect* {
             return StarEffect::create(duration, count, area);
         }},
    };
    return creators;
}

} // namespace

BallContactEffect* BallContactEffect::create(opening::Type type)
{
    auto* effect = new (std::nothrow) BallContactEffect();
    return autoreleaseIfInitialized(effect, effect != nullptr && effect->initWithType(type));
}

bool BallContactEffect::initWithType(opening::Type type)
{
    if (!Node::init()) {
        return false;
    }
    const auto& creators = effectCreators();
    auto found = creators.find(type);
    // A type without a creator falls back to STAR. That entry must stay in the table, because the
    // result of the second find() is used as it is.
    if (found == creators.end()) {
        found = creators.find(opening::STAR);
    }
    _effect = found->second(DURATION, PARTICLE_COUNT, platform::Size::ZERO);
    if (_effect == nullptr) {
        return false;
    }
    addChild(_effect);
    return true;
}

void BallContactEffect::start()
{
    // nullptr becomes an empty completion function, which DisperseEffect::start() skips.
    _effect->start(nullptr);
    SoundManager::getInstance()->playSE(Sound::SE::CLEAR);
}

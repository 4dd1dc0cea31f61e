#pragma once

#include "core/scene/SceneTransitionData.h"

namespace platform {
class Scene;
class TransitionScene;
} // namespace platform

// The scene changes of the user-stage scenes.
class CraftSceneChange {
public:
    CraftSceneChange() = delete;

    // A card transition of the given kind.
    template <typename Transition>
    static zf::core::SceneTransitionData card(float seconds)
    {
        return zf::core::SceneTransitionData(seconds, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(Transition::create(duration, scene));
        });
    }

    static zf::core::SceneTransitionData crossFade(float seconds)
    {
        return zf::core::SceneTransitionData(zf::core::SceneTransitionData::CrossFade, seconds);
    }
};

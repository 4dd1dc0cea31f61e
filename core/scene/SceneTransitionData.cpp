/*
 * Pairs a transition kind and duration with at most one extra setting; the fields a constructor
 * does not name keep their defaults from the class. No constructor checks that the extra suits the
 * kind.
 */
#include "core/scene/SceneTransitionData.h"

namespace zf {
namespace core {

// Kind Custom made this way has no function, so SceneManager::createTransition returns null for
// it.
SceneTransitionData::SceneTransitionData(Type transitionType, float transitionDuration)
    : type(transitionType), duration(transitionDuration)
{
}

SceneTransitionData::SceneTransitionData(Type transitionType, float transitionDuration,
                                         const platform::Color3B& fadeColor)
    : type(transitionType), duration(transitionDuration), color(fadeColor)
{
}

SceneTransitionData::SceneTransitionData(Type transitionType, float transitionDuration, Orientation flipOrientation)
    : type(transitionType), duration(transitionDuration), orientation(flipOrientation)
{
}

SceneTransitionData::SceneTransitionData(Type transitionType, float transitionDuration, bool turnBackwards)
    : type(transitionType), duration(transitionDuration), backwards(turnBackwards)
{
}

SceneTransitionData::SceneTransitionData(float transitionDuration, const Function& build)
    : type(Custom), duration(transitionDuration), function(build)
{
}

} // namespace core
} // namespace zf

/*
 * Moves the application between scenes and relays its background and foreground events. A
 * replacement turns the transition data into an engine transition wrapping the new scene, and the
 * director receives that transition rather than the scene itself. Events go to the running scene
 * if it derives from this library's Scene and the matching flag is on. Actions for the next
 * foreground event wait in a list that is drained in a later frame, so they run after the scene's
 * own foreground hook.
 */
#include "core/scene/SceneManager.h"

#include "core/SafeCallback.h"
#include "core/scene/Scene.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/transition/TransitionCrossFade.h"
#include "platform/transition/TransitionFade.h"
#include "platform/transition/TransitionFlip.h"
#include "platform/transition/TransitionJumpZoom.h"
#include "platform/transition/TransitionMoveIn.h"
#include "platform/transition/TransitionPageTurn.h"
#include "platform/transition/TransitionProgress.h"
#include "platform/transition/TransitionRotateZoom.h"
#include "platform/transition/TransitionShrinkGrow.h"
#include "platform/transition/TransitionSlideIn.h"
#include "platform/transition/TransitionTiles.h"

namespace zf {
namespace core {

namespace {
constexpr float DEFAULT_DURATION = 1.0f;

// The running scene when it is one of ours; a transition scene is not.
Scene* runningScene()
{
    // The cast yields null both for a foreign scene and when no scene is running, so callers need
    // one null check.
    return dynamic_cast<Scene*>(platform::Director::getInstance()->getRunningScene());
}
} // namespace

SceneManager* SceneManager::getInstance()
{
    static SceneManager instance;
    return &instance;
}

SceneManager::SceneManager() : _defaultTransition(SceneTransitionData::CrossFade, DEFAULT_DURATION) {}

void SceneManager::run(Scene* scene)
{
    platform::Director::getInstance()->runWithScene(scene);
}

void SceneManager::replaceScene(Scene* scene)
{
    replaceScene(scene, _defaultTransition);
}

void SceneManager::replaceScene(Scene* scene, const SceneTransitionData& data)
{
    // Built before the director is involved, so a null result leaves the running scene untouched.
    platform::TransitionScene* transition = createTransition(scene, data);
    if (transition != nullptr) {
        platform::Director::getInstance()->replaceScene(transition);
    }
}

// Maps the kind to an engine transition class plus its edge, axis or style. It changes nothing in
// the manager, so a caller may build a transition and hand it to the director itself.
platform::TransitionScene* SceneManager::createTransition(platform::Scene* scene, const SceneTransitionData& data) const
{
    using platform::TransitionEdge;
    using platform::TransitionFlip;
    using platform::TransitionProgress;
    using platform::TransitionTiles;
    float d = data.duration;
    // Fade alone reads the colour, the six flips the orientation, PageTurn the backwards flag and
    // Custom the function. Values set for another kind are ignored without notice.
    switch (data.type) {
    case SceneTransitionData::RotateZoom:
        return platform::TransitionRotateZoom::create(d, scene);
    case SceneTransitionData::JumpZoom:
        return platform::TransitionJumpZoom::create(d, scene);
    case SceneTransitionData::MoveInFromLeft:
        return platform::TransitionMoveIn::create(d, scene, TransitionEdge::LEFT);
    case SceneTransitionData::MoveInFromRight:
        return platform::TransitionMoveIn::create(d, scene, TransitionEdge::RIGHT);
    case SceneTransitionData::MoveInFromTop:
        return platform::TransitionMoveIn::create(d, scene, TransitionEdge::TOP);
    case SceneTransitionData::MoveInFromBottom:
        return platform::TransitionMoveIn::create(d, scene, TransitionEdge::BOTTOM);
    case SceneTransitionData::SlideInFromLeft:
        return platform::TransitionSlideIn::create(d, scene, TransitionEdge::LEFT);
    case SceneTransitionData::SlideInFromRight:
        return platform::TransitionSlideIn::create(d, scene, TransitionEdge::RIGHT);
    // The slide kinds number bottom before top (8, 9), while the move kinds number top before
    // bottom (4, 5). An edge therefore cannot be worked out from the kind's number by one shared
    // offset.
    case SceneTransitionData::SlideInFromBottom:
        return platform::TransitionSlideIn::create(d, scene, TransitionEdge::BOTTOM);
    case SceneTransitionData::SlideInFromTop:
        return platform::TransitionSlideIn::create(d, scene, TransitionEdge::TOP);
    case SceneTransitionData::ShrinkGrow:
        return platform::TransitionShrinkGrow::create(d, scene);
    case SceneTransitionData::FlipX:
        // The axis is the line the scene turns about, so FlipX pairs with VERTICAL and FlipY with
        // HORIZONTAL. The last argument is what separates the plain flips from the zooming ones.
        return TransitionFlip::create(d, scene, TransitionFlip::Axis::VERTICAL, data.orientation, false);
    case SceneTransitionData::FlipY:
        return TransitionFlip::create(d, scene, TransitionFlip::Axis::HORIZONTAL, data.orientation, false);
    case SceneTransitionData::FlipAngular:
        return TransitionFlip::create(d, scene, TransitionFlip::Axis::DIAGONAL, data.orientation, false);
    case SceneTransitionData::ZoomFlipX:
        return TransitionFlip::create(d, scene, TransitionFlip::Axis::VERTICAL, data.orientation, true);
    case SceneTransitionData::ZoomFlipY:
        return TransitionFlip::create(d, scene, TransitionFlip::Axis::HORIZONTAL, data.orientation, true);
    case SceneTransitionData::ZoomFlipAngular:
        return TransitionFlip::create(d, scene, TransitionFlip::Axis::DIAGONAL, data.orientation, true);
    case SceneTransitionData::Fade:
        return platform::TransitionFade::create(d, scene, data.color);
    case SceneTransitionData::CrossFade:
        return platform::TransitionCrossFade::create(d, scene);
    case SceneTransitionData::TurnOffTiles:
        return TransitionTiles::create(d, scene, TransitionTiles::Style::TURN_OFF);
    case SceneTransitionData::SplitColumns:
        return TransitionTiles::create(d, scene, TransitionTiles::Style::SPLIT_COLUMNS);
    case SceneTransitionData::SplitRows:
        return TransitionTiles::create(d, scene, TransitionTiles::Style::SPLIT_ROWS);
    case SceneTransitionData::FadeTopRight:
        return TransitionTiles::create(d, scene, TransitionTiles::Style::FADE_TOP_RIGHT);
    case SceneTransitionData::FadeBottomLeft:
        return TransitionTiles::create(d, scene, TransitionTiles::Style::FADE_BOTTOM_LEFT);
    case SceneTransitionData::FadeUp:
        return TransitionTiles::create(d, scene, TransitionTiles::Style::FADE_UP);
    case SceneTransitionData::FadeDown:
        return TransitionTiles::create(d, scene, TransitionTiles::Style::FADE_DOWN);
    case SceneTransitionData::PageTurn:
        return platform::TransitionPageTurn::create(d, scene, data.backwards);
    case SceneTransitionData::ProgressRadialCounterClockwise:
        return TransitionProgress::create(d, scene, TransitionProgress::Style::RADIAL_COUNTER_CLOCKWISE);
    case SceneTransitionData::ProgressRadialClockwise:
        return TransitionProgress::create(d, scene, TransitionProgress::Style::RADIAL_CLOCKWISE);
    case SceneTransitionData::ProgressHorizontal:
        return TransitionProgress::create(d, scene, TransitionProgress::Style::HORIZONTAL);
    case SceneTransitionData::ProgressVertical:
        return TransitionProgress::create(d, scene, TransitionProgress::Style::VERTICAL);
    case SceneTransitionData::ProgressInOut:
        return TransitionProgress::create(d, scene, TransitionProgress::Style::IN_OUT);
    case SceneTransitionData::ProgressOutIn:
        return TransitionProgress::create(d, scene, TransitionProgress::Style::OUT_IN);
    case SceneTransitionData::Custom:
        // Calling an empty std::function throws, so a missing builder is turned into null here.
        // The builder's own null is passed on in the same way.
        return data.function ? data.function(d, scene) : nullptr;
    }
    // Reached when an integer outside the enumerators was cast to Type, for example 34. Without a
    // default label, compilers can warn when a new kind has no case.
    return nullptr;
}

void SceneManager::setApplicationEnterAction(const std::function<void()>& action)
{
    // An empty function is accepted here and skipped when the list runs.
    _enterActions.push_back(action);
}

void SceneManager::onEnterBackground()
{
    Scene* scene = runningScene();
    // The flag silences just the scene's hook. In onEnterForeground, the enter actions are
    // scheduled whatever its flag says.
    if (_backgroundActionEnabled && scene != nullptr) {
        scene->onEnterBackground();
    }
}

void SceneManager::onEnterForeground()
{
    // The list is read when the callback runs, so actions registered between this event and that
    // frame are included. If two foreground events come before it, the second run finds just what
    // was registered since the first.
    SafeCallback::run([this] { runEnterActions(); });
    Scene* scene = runningScene();
    if (_foregroundActionEnabled && scene != nullptr) {
        scene->onEnterForeground();
    }
}

void SceneManager::runEnterActions()
{
    // Only the actions registered so far: one an action registers waits for the next
    // foreground event.
    std::size_t count = _enterActions.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied because the action may register another one. The push_back could then reallocate
        // the vector and destroy the function object while it is executing.
        std::function<void()> action = _enterActions[i];
        if (action) {
            action();
        }
    }
    // Erases exactly the entries that were run. With two actions of which the first registers a
    // third, count stays 2, both run, and the third moves to index 0 to wait.
    _enterActions.erase(_enterActions.begin(), _enterActions.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace core
} // namespace zf

/*
 * Runs the shared life of a scene change: it holds both scenes, enters and exits them by hand,
 * draws them and finally passes the incoming one to the director. Control goes from onEnter
 * through the derived kind's animation to finish(), then by timer to handOverToInScene(). The
 * _handedOver and _abandoned flags tell the exit callbacks and finish() whether the incoming scene
 * stays or leaves.
 */
#include "platform/transition/TransitionScene.h"

#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/Sequence.h"

#include <string>

namespace platform {

namespace {
const std::string HAND_OVER_KEY = "transition_hand_over";
} // namespace

TransitionScene::~TransitionScene()
{
    safeRelease(_inScene);
    safeRelease(_outScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene)
{
    Scene* running = Director::getInstance()->getRunningScene();
    // Negating the comparison also catches NaN, for which duration >= 0 is false.
    if (scene == nullptr || scene == running || !(duration >= 0.0f) || !Scene::init()) {
        return false;
    }
    _duration = duration;
    assignRetained(_inScene, scene);
    // Before the first scene runs there is nothing to leave: an empty scene stands in.
    assignRetained(_outScene, running != nullptr ? running : Scene::create());
    if (_outScene == nullptr) {
        return false;
    }
    // Called from here because a virtual call in the constructor would not reach a derived kind's
    // override.
    sceneOrder();
    return true;
}

void TransitionScene::sceneOrder()
{
    _isInSceneOnTop = true;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    getEventDispatcher()->setInputEnabled(false);
    if (!_outScene->isRunning()) {
        _outScene->onEnter();
    }
    _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
}

void TransitionScene::onExitTransitionDidStart()
{
    Scene::onExitTransitionDidStart();
    if (!_handedOver) {
        // Replaced before it handed over: the incoming scene leaves with it.
        _abandoned = true;
        unschedule(HAND_OVER_KEY);
        _inScene->onExitTransitionDidStart();
    }
}

void TransitionScene::onExit()
{
    Scene::onExit();
    getEventDispatcher()->setInputEnabled(true);
    _outScene->onExit();
    _outScene->cleanup();
    if (_handedOver) {
        _inScene->onEnterTransitionDidFinish();
    } else {
        _inScene->onExit();
        _inScene->cleanup();
    }
}

void TransitionScene::finish()
{
    for (Scene* scene : {_inScene, _outScene}) {
        scene->setPosition(Vec2::ZERO);
        scene->setScale(1.0f);
        scene->setRotation(0.0f);
    }
    hideOutShowIn();
    // The animation can still end after the transition was replaced; a hand-over then would bring
    // back a scene that is leaving.
    if (_abandoned) {
        return;
    }
    scheduleOnce([this](float) { handOverToInScene(); }, 0.0f, HAND_OVER_KEY);
}

void TransitionScene::runAnimationThenFinish(FiniteTimeAction* animation)
{
    runAction(Sequence::create(animation, CallFunc::create([this] { finish(); })));
}

void TransitionScene::hideOutShowIn()
{
    _inScene->setVisible(true);
    _outScene->setVisible(false);
}

void TransitionScene::handOverToInScene()
{
    // Set before replaceScene(), because this transition's exit callbacks read it to decide
    // whether the incoming scene leaves too.
    _handedOver = true;
    getEventDispatcher()->setInputEnabled(true);
    Director::getInstance()->replaceScene(_inScene);
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    if (!isVisible()) {
        return;
    }
    // The two scenes are not added as children of this node, so they get its combined transform
    // here, while Scene::visit() below starts from the parent's.
    drawScenes(renderer, parentTransform.concat(getNodeToParentTransform()), parentFlags);
    Scene::visit(renderer, parentTransform, parentFlags);
}

void TransitionScene::drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    Scene* below = _isInSceneOnTop ? _outScene : _inScene;
    Scene* above = _isInSceneOnTop ? _inScene : _outScene;
    below->visit(renderer, transform, flags);
    above->visit(renderer, transform, flags);
}

} // namespace platform

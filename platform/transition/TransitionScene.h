#pragma once

#include "platform/scene/Scene.h"

namespace platform {

class FiniteTimeAction;

// A scene that plays the change from the running (outgoing) scene to an incoming one.
//
// On enter it switches input off, tells the outgoing scene its exit starts and enters
// the incoming scene. A kind animates from there and calls finish(): both scenes are
// reset and the incoming one is shown; an interval-0 one-shot timer then asks the
// director to run the incoming scene and turns input back on (with the scheduler's
// timing: its first tick starts the timer's clock, the second fires it). On exit the outgoing scene leaves and
// the incoming one hears that its entrance has finished. A transition replaced before
// it hands over takes both scenes off with it. Kinds derive from it and build through
// initialized().
//
// The scenes are drawn in the order the scene-order hook chose; the transition's own
// children are drawn above both.
class TransitionScene : public Scene {
public:
    // Which side goes over: the flip kinds turn left/up over (0) or right/down over (1).
    enum class Orientation { LEFT_OVER = 0, RIGHT_OVER = 1, UP_OVER = 0, DOWN_OVER = 1 };

    ~TransitionScene() override;

    // Fails for a null scene, the running scene, or a negative or NaN duration.
    virtual bool initWithDuration(float duration, Scene* scene);

    bool isTransition() const override { return true; }

    // Ends the animation; the hand-over timer makes the incoming scene the running one.
    void finish();
    void hideOutShowIn();

    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }

    void onEnter() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

protected:
    TransitionScene() = default;

    // The end of every kind's create(): initialises and autoreleases, or frees and
    // returns null.
    template <typename T>
    static T* initialized(T* transition, float duration, Scene* scene)
    {
        return autoreleaseIfInitialized(transition,
                                        transition != nullptr && transition->initWithDuration(duration, scene));
    }

    // Called by initWithDuration: sets _isInSceneOnTop (true by default).
    virtual void sceneOrder();
    // Draws both scenes in the chosen order, under the transition's children.
    virtual void drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags);
    // Runs the animation on the transition itself, then finish(). The transition
    // lasts the animation's duration.
    void runAnimationThenFinish(FiniteTimeAction* animation);

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0.0f;
    bool _isInSceneOnTop = true;

private:
    void handOverToInScene();

    // Set once the director has been asked to run the incoming scene.
    bool _handedOver = false;
    // Set when the transition is replaced before it handed over.
    bool _abandoned = false;
};

} // namespace platform

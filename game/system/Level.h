#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/scene/Node.h"

#include <functional>
#include <vector>

class Ball;
class RippleEffect;
class TutorialLayer;
class UserLineView;

namespace platform {
class EventListenerPhysicsContact;
class PhysicsContact;
class Scene;
} // namespace platform

// One stage of 1136 x 640 points: the two balls, the stage objects as children, the line
// drawer, the hint and the finishing ripple. Until the first drawing ends the balls and
// the falling objects keep fixed bodies; the balls meeting clears the stage and a ball
// leaving it ends the play.
class Level : public platform::Node, private zf::core::Uncopyable {
public:
    // The scene's callbacks; each is empty until set.
    class EventListener : public platform::Ref, private zf::core::Uncopyable {
    public:
        static EventListener* create();

        std::function<void()> onOpeningDidFinish;
        std::function<void()> onFirstLineDrawingBegan;
        std::function<void()> onLevelStarted;
        std::function<void(bool cleared)> onLevelFinished;

    private:
        EventListener() = default;
    };

    static constexpr int BALL_Z_ORDER = 1;
    static constexpr int TUTORIAL_Z_ORDER = 10;
    static constexpr int RIPPLE_Z_ORDER = 11;
    static constexpr int EFFECT_Z_ORDER = 12;

    static Level* create();
    ~Level() override;

    bool init() override;
    void onExit() override;

    void generateBalls();
    void initBalls(const platform::Vec2& blue, const platform::Vec2& pink);
    void setBluePos(const platform::Vec2& position);
    void setPinkPos(const platform::Vec2& position);
    void initForThumbnail();
    static void clearPhysicsBody(platform::Node* node);
    void initForStageMaking();
    void setEventListener(EventListener* listener);
    EventListener* getEventListener() const { return _listener; }
    void addTutorial(TutorialLayer* tutorial);
    TutorialLayer* getTutorial() const { return _tutorial; }

    void opening(int retryCount, platform::Scene* scene, bool withTutorial);
    void start();
    void observeBallPostion(float dt);
    bool isGameOver(const platform::Rect& box) const;
    void gameOver(Ball* ball);
    void complete(const platform::Vec2& point);
    bool onContactBegin(platform::PhysicsContact& contact);
    void onLineDrawingBegan();
    void onLineDrawingEnded();
    bool isStarted() const { return _started; }

    void enableDrawer();
    void disableDrawer();
    UserLineView* getLineDrawer() const { return _lineDrawer; }

    bool hasNotAutoIntroductionTutorial() const;
    void showTutorial();
    void removeTutorial();
    void changeFeather(int penIndex, int retryCount);

    void rippleStart(float duration, const platform::Color3B& color, platform::Node* revealed,
                     const std::function<void(RippleEffect*)>& callback);
    RippleEffect* getRipple() const { return _ripple; }

    platform::Size getContextSize() const;
    platform::Vec2 getContextCenter() const;
    const platform::Vec2& getFinishPosition() const { return _finishPosition; }
    Ball* getDiedBall() const;
    const std::vector<Ball*>& getBalls() const { return _balls; }
    bool isThumbnailMode() const { return _thumbnailMode; }

    // Objects whose bodies turn dynamic at the start. Held here so that an object removed
    // before the start cannot leave a dangling entry.
    platform::Vector<platform::Node*>& getStartDynamicNodes() { return _startDynamicNodes; }

    // Adds the hint layer at z 10 when it has no parent and starts its animation after the delay.
    void attachTutorial(float startDelay);

private:
    Level() = default;

    std::vector<Ball*> _balls;
    bool _started = false;
    platform::Vec2 _finishPosition;
    EventListener* _listener = nullptr;
    UserLineView* _lineDrawer = nullptr;
    RippleEffect* _ripple = nullptr;
    bool _thumbnailMode = false;
    TutorialLayer* _tutorial = nullptr;
    platform::Vector<platform::Node*> _startDynamicNodes;
    platform::EventListenerPhysicsContact* _contactListener = nullptr;
};

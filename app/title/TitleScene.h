/*
 * Declares a scene that goes from its opening to the level select scene, with its progress held in
 * two listener pointers instead of a separate state field. The opening's start sets both; the end
 * of the opening clears the first and leaving clears the second.
 */
#pragma once

#include "app/common/PlinkoraScene.h"
#include "app/title/OpeningType.h"

namespace platform {
class EventListenerPhysicsContact;
class EventListenerTouchOneByOne;
class PhysicsContact;
class Touch;
} // namespace platform
class OpeningAnimation;
class TitleSceneData;

// The second screen: the physics opening, then a tap leads to the hub.
class TitleScene : public PlinkoraScene {
public:
    // A fixed simulation step in seconds, independent of the frame time.
    static constexpr float WORLD_STEP = 1.0f / 60.0f;
    static constexpr float OPENING_DELAY = 0.5f;
    static constexpr float TURN_OVER_SECONDS = 0.6f;

    static TitleScene* create(TitleSceneData* data);
    static title_opening::Type getOpeningType() { return title_opening::COMMON; }

    ~TitleScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    analytics::screen::Type getScreenType() const override { return analytics::screen::TITLE; }

    void startOpeningAnimation();
    bool onScreenTouched(platform::Touch* touch, platform::Event* event);
    void transitionLevelSelectScene();
    void adjustWorldSpeed(float dt);
    bool isTriedToDownloadStageData() const { return triedToDownload; }

    OpeningAnimation* getOpening() const { return opening; }
    // While the opening runs: the balls have not met and no tap cut it short.
    bool isOpeningRunning() const { return contactListener != nullptr; }

protected:
    void onAndroidBackKeyTouched() override;

private:
    TitleScene() = default;
    bool initWithData(TitleSceneData* data);
    bool onContactBegin(platform::PhysicsContact& contact);
    void removeContactListener();
    void removeTouchListener();

    // A child of the scene and not retained separately; set once creation has succeeded.
    OpeningAnimation* opening = nullptr;
    // Held from the opening's start until the tap that leaves the scene.
    platform::EventListenerTouchOneByOne* touchListener = nullptr;
    // Null before the opening starts as well as after it ends, so isOpeningRunning is false in
    // both cases.
    platform::EventListenerPhysicsContact* contactListener = nullptr;
    bool triedToDownload = false;
};

#pragma once

#include <memory>

#include "app/common/PlinkoraScene.h"
#include "game/scene/GameMenuLayer.h"
#include "game/scene/result/CoinBonus.h"
#include "platform/base/Color.h"

#include <functional>

class AbstractGameResultScene;
class AbstractGameSceneData;
class GraphPaper;
class Level;
class SlideInCoinBoxLayer;

// The base of every scene in which a stage is played: a physics world stepped by a fixed
// 1/60 s in the scene's update whatever the frame time, the grid paper at z 0, the stage
// at z 1 and the in-play menu at z 3. It binds the stage's callbacks to its virtuals, ends
// a play with a coloured ripple and hands over to a result scene.
class AbstractGameScene : public PlinkoraScene {
public:
    static constexpr float FIXED_STEP = 1.0f / 60.0f;
    static constexpr float RIPPLE_DURATION = 2.0f;
    static constexpr float RESULT_DELAY = 0.05f;
    static constexpr float RECORDING_PAUSE_DELAY = 0.15f;
    static constexpr int GRAPH_PAPER_Z_ORDER = 0;
    static constexpr int LEVEL_Z_ORDER = 1;
    static constexpr int MENU_Z_ORDER = 3;
    static constexpr int COIN_SHOWER_Z_ORDER = 4;
    static constexpr int COIN_BOX_Z_ORDER = 5;
    static const platform::Color3B CLEAR_COLOR;

    ~AbstractGameScene() override;

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    Level* getLevel() const { return _level; }
    GameMenuLayer* getMenuLayer() const { return _menuLayer; }
    GraphPaper* getGraphPaper() const { return _graphPaper; }
    bool isFirstLineBegan() const { return _firstLineBegan; }
    bool isStepping() const { return _stepping; }

    // Ends the play with the ripple; the callback gets the cleared flag at the very end.
    void finish(bool cleared, const std::function<void(bool)>& callback);
    // Replaces this scene without animation; nothing for a null scene.
    void goResult(AbstractGameResultScene* resultScene);
    // Saves the clear image of the played level, then goes to the result that `makeResult`
    // makes; the result is made once the clear image's render texture is freed.
    void goResultAfterClearImage(const std::function<AbstractGameResultScene*()>& makeResult);
    // The player gives up: both balls die, the blue one reporting the failure.
    virtual void doGameOver();
    void showCoinAnimation(int from, int amount, const std::function<void(SlideInCoinBoxLayer*)>& callback);

protected:
    AbstractGameScene() = default;
    bool initWithSceneData(AbstractGameSceneData* data);
    AbstractGameSceneData* getSceneData() const { return _data; }
    // Puts the paper in place of the current one, at the paper's z-order.
    void replaceGraphPaper(GraphPaper* paper);

    virtual void startOpening();
    virtual bool isFinished() const = 0;
    virtual platform::Node* createRippledNode() const;
    virtual bool canShowInterstitial();
    // The coin bonus of a shown interstitial; it does not start the opening.
    virtual void onInterstitialAdFinished(platform::Node* node, bool shown);
    virtual bool canStartAutoRecording() const;
    virtual void onOpeningDidFinish() = 0;
    virtual void onLevelStarted() {}
    virtual void onFirstLineDrawingBegan();
    virtual void onLevelFinished(bool cleared) = 0;
    virtual GameMenuLayer* createGameMenuLayer();
    virtual void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) = 0;
    void onAndroidBackKeyTouched() override;

    // The scene's grid paper becomes a new one of the type; false when it cannot be made.
    bool replaceGraphPaper(int type);
    void showInterstitial();
    void startRecording();
    void pauseRecording();
    void resumeRecording();
    void stopRecording(const std::function<void()>& callback);
    // The per-frame stepping of the world.
    void startStepping();
    void stopStepping();

private:
    AbstractGameSceneData* _data = nullptr;
    bool _firstLineBegan = false;
    // False once the scene is gone: a recording's answer that comes later is dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _stepping = false;
    GraphPaper* _graphPaper = nullptr;
    Level* _level = nullptr;
    GameMenuLayer* _menuLayer = nullptr;
    CoinBonus::Layers _coins {COIN_SHOWER_Z_ORDER, COIN_BOX_Z_ORDER};
};

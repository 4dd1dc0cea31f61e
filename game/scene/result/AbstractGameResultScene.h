#pragma once

#include "app/common/PlinkoraScene.h"
#include "game/scene/GameMenuLayer.h"
#include "game/scene/result/CoinBonus.h"
#include "player/coin/SlideInCoinBox.h"

#include <functional>

class AbstractGameResultSceneData;
class ResultMenuLayer;
class SlideInCoinBoxLayer;
class StageImageNode;
namespace platform {
class RenderTexture;
class Sprite;
class Texture2D;
} // namespace platform

// The base of every result scene: the played stage as the play left it, dissolving
// into a whitened, blurred copy once the scene change has finished, the in-play menu
// and a result menu on top, and the rewards of the result screen: coin animations, one
// reward video per visit and the interstitial at the result spot with its coin bonus.
class AbstractGameResultScene : public PlinkoraScene {
public:
    static constexpr int BACKGROUND_Z_ORDER = 0;
    static constexpr int STAGE_IMAGE_Z_ORDER = 1;
    static constexpr int GAME_MENU_Z_ORDER = 3;
    static constexpr int RESULT_MENU_Z_ORDER = 4;
    static constexpr int COIN_SHOWER_Z_ORDER = 6;
    static constexpr int COIN_BOX_Z_ORDER = 8;
    static constexpr float BLUR_RADIUS = 16.0f;
    static constexpr float BLUR_SAMPLE_NUM = 6.0f;
    static constexpr unsigned char WHITENING_OPACITY = 127;
    static constexpr float STAGE_IMAGE_FADE_TIME = 0.5f;
    static constexpr int VIDEO_REWARD_COINS = 10;
    static constexpr float SHARE_PREVIEW_SCALE = 0.5f;

    ~AbstractGameResultScene() override;

    // The picture of the played stage is made when the scene is entered.
    void onEnter() override;
    // The blurred background is made and the sharp picture fades out.
    void onEnterTransitionDidFinish() override;

    AbstractGameResultSceneData* getData() const { return _data; }
    bool isInterstitialDue() const { return _interstitialDue; }
    GameMenuLayer* getGameMenu() const { return _gameMenu; }
    ResultMenuLayer* getResultMenu() const { return _resultMenu; }
    platform::Sprite* getStageImage() const { return _stageImage; }
    platform::Sprite* getBlurredBackground() const { return _blurredBackground; }
    SlideInCoinBoxLayer* getCoinBox() const { return _coins.box; }
    CoinDropLayer* getCoinShower() const { return _coins.shower; }

    // The game menu, then the result menu's cards and buttons (not its thumbnail).
    void setMenuEnabled(bool enabled);
    // The box always counts lively from `before` to `before + gained`; the caller
    // changes the stored coins itself.
    void showCoinAnimation(int before, int gained, SlideInCoinBox::Type type,
                           const std::function<void(SlideInCoinBoxLayer*)>& done);
    // One reward video per visit: its card leaves the menu at once, whatever the outcome.
    void showVideoAd();
    void showInterstitial();
    // The recent clear image at half size with a drop shadow; not added to the scene.
    platform::Node* createSharePreview();

protected:
    AbstractGameResultScene() = default;
    bool initWithResultSceneData(AbstractGameResultSceneData* data);

    virtual void onShowVideoAdFinished();
    virtual bool canShowInterstitial();
    // The coin bonus of a shown interstitial.
    virtual void onInterstitialAdFinished(platform::Node* node, bool shown);
    virtual ResultMenuLayer* createResultMenuLayer() = 0;
    // The clear picture of the played stage (its pen figure, no paper), drawn anew from the
    // played level; null once taken or failed.
    platform::RenderTexture* takeClearPicture();
    // Shows the interstitial when it is due, then enables both menus.
    virtual void onResultMenuLayerAnimationDidFinished(ResultMenuLayer* menu);
    virtual void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) = 0;
    void onAndroidBackKeyTouched() override;

private:
    void onVideoAdAnswered(bool rewarded);
    void centre(platform::Node* node);

    AbstractGameResultSceneData* _data = nullptr;
    bool _interstitialDue = false;
    bool _clearPictureTaken = false;
    platform::Texture2D* _playedStageTexture = nullptr;
    platform::Sprite* _stageImage = nullptr;
    platform::Sprite* _blurredBackground = nullptr;
    GameMenuLayer* _gameMenu = nullptr;
    ResultMenuLayer* _resultMenu = nullptr;
    CoinBonus::Layers _coins {COIN_SHOWER_Z_ORDER, COIN_BOX_Z_ORDER};
};

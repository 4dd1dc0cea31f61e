/*
 * Runs the result screen from the still of the played stage to the coin rewards.
 * initWithResultSceneData builds both menus and locks them when an interstitial is due; onEnter
 * draws the stage picture, and onEnterTransitionDidFinish turns its retained texture into the
 * blurred background. The result menu's animation callback then starts a due interstitial and
 * unlocks the menus. Rewards are animated from the old balance first, then added and saved. Menus
 * and sprites are raw pointers kept alive by the scene graph, while the data and the stage texture
 * are retained.
 */
#include "game/scene/result/AbstractGameResultScene.h"

#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/SpriteBlur.h"
#include "game/scene/StageImageNode.h"
#include "game/scene/result/AbstractGameResultSceneData.h"
#include "game/scene/result/ResultMenuLayer.h"
#include "menu/notice/NotificationPopupProcedure.h"
#include "pen/UnlockPenCategoryUtil.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/actions/FadeOut.h"
#include "player/data/UserDataManager.h"
#include "service/ads/AdManager.h"
#include "service/ads/InterstitialAdProcedure.h"
#include "ui/effect/DropShadow.h"

#include <initializer_list>

using zf::core::PointUtils;

namespace {

// Draws the nodes in turn into a new render texture of that size; null when none can be made.
platform::RenderTexture* renderInto(const platform::Size& size, std::initializer_list<platform::Node*> nodes)
{
    // The size is cut to whole pixels, so 640.7 becomes 640. Later nodes are drawn over earlier
    // ones, and visiting them by hand also draws nodes that are in no scene.
    platform::RenderTexture* texture =
        platform::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture == nullptr) {
        return nullptr;
    }
    texture->begin();
    for (platform::Node* node : nodes) {
        node->visit(platform::Renderer::getInstance(), platform::AffineTransform::IDENTITY,
                    platform::Node::FLAGS_TRANSFORM_DIRTY);
    }
    texture->end();
    return texture;
}

// An upright, linearly filtered sprite of a render texture's picture.
platform::Sprite* createUprightSprite(platform::Texture2D* texture)
{
    platform::Sprite* sprite = platform::Sprite::createWithTexture(texture);
    if (sprite != nullptr) {
        // Render texture rows run bottom to top, so the picture has to be turned over.
        sprite->setFlippedY(true);
        texture->setAntiAliasTexParameters();
    }
    return sprite;
}

} // namespace

AbstractGameResultScene::~AbstractGameResultScene()
{
    // Balances the assignRetained calls in onEnter and initWithResultSceneData.
    platform::safeRelease(_playedStageTexture);
    platform::safeRelease(_data);
}

bool AbstractGameResultScene::initWithResultSceneData(AbstractGameResultSceneData* data)
{
    if (data == nullptr || !PlinkoraScene::init(data)) {
        return false;
    }
    platform::assignRetained(_data, data);
    // Asked once and remembered, so the lock below and the later decision to show the interstitial
    // agree.
    _interstitialDue = canShowInterstitial();

    _gameMenu = GameMenuLayer::create(
        WindowUtil::getDiffSize().height,
        [this](GameMenuLayer* menu, GameMenuLayer::ButtonType button) { onMenuLayerButtonTouched(menu, button); });
    if (_gameMenu == nullptr) {
        return false;
    }
    centre(_gameMenu);
    addChild(_gameMenu, GAME_MENU_Z_ORDER);

    _resultMenu = createResultMenuLayer();
    if (_resultMenu == nullptr) {
        return false;
    }
    _resultMenu->setAnimationCallback([this](ResultMenuLayer* menu) { onResultMenuLayerAnimationDidFinished(menu); });
    centre(_resultMenu);
    addChild(_resultMenu, RESULT_MENU_Z_ORDER);

    if (_interstitialDue) {
        // Both menus must exist by now, as setMenuEnabled does not test the pointers.
        // onResultMenuLayerAnimationDidFinished unlocks them.
        setMenuEnabled(false);
    }
    return true;
}

void AbstractGameResultScene::centre(platform::Node* node)
{
    node->setPosition(PointUtils::pointToParent(node, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
}

void AbstractGameResultScene::onEnter()
{
    PlinkoraScene::onEnter();
    if (_stageImage != nullptr) {
        return;
    }
    StageImageNode* picture = StageImageNode::create(_data->getPlayedLevel());
    if (picture == nullptr) {
        return;
    }
    // This node is not added to the scene; it is drawn, paper included, into one flat texture that
    // serves both the sharp sprite and the blur.
    picture->setGraphPaper(_data->getGraphType());
    platform::RenderTexture* rendered = renderInto(picture->getContentSize(), {picture});
    if (rendered == nullptr) {
        return;
    }
    platform::assignRetained(_playedStageTexture, rendered->getTexture());
    _stageImage = createUprightSprite(_playedStageTexture);
    if (_stageImage != nullptr) {
        centre(_stageImage);
        addChild(_stageImage, STAGE_IMAGE_Z_ORDER);
    }
}

void AbstractGameResultScene::onEnterTransitionDidFinish()
{
    PlinkoraScene::onEnterTransitionDidFinish();
    // Without a texture there is nothing to blur, and a second call must not stack another
    // background.
    if (_playedStageTexture == nullptr || _blurredBackground != nullptr) {
        return;
    }
    const platform::Size size = _playedStageTexture->getContentSize();
    SpriteBlur* blur = SpriteBlur::create(_playedStageTexture, platform::Rect(0.0f, 0.0f, size.width, size.height));
    platform::LayerColor* whitening =
        platform::LayerColor::create(platform::Color4B(255, 255, 255, WHITENING_OPACITY), size.width, size.height);
    if (blur == nullptr || whitening == nullptr) {
        return;
    }
    // The source rows are bottom-up, so they are flipped here, and createUprightSprite flips the
    // new texture in its turn. The position is the middle of the target, since the sprite is drawn
    // without a parent.
    blur->setFlippedY(true);
    blur->setBlurRadius(BLUR_RADIUS);
    blur->setBlurSampleNum(BLUR_SAMPLE_NUM);
    blur->setPosition(size.width / 2.0f, size.height / 2.0f);
    // The white layer comes second to lie over the blur; opacity 127 of 255 mixes in about half
    // white. Blurring once into a texture spares running the shader on every frame.
    platform::RenderTexture* rendered = renderInto(size, {blur, whitening});
    if (rendered == nullptr) {
        return;
    }
    _blurredBackground = createUprightSprite(rendered->getTexture());
    if (_blurredBackground == nullptr) {
        return;
    }
    _blurredBackground->setBlendFunc(platform::BlendFunc::DISABLE);
    centre(_blurredBackground);
    addChild(_blurredBackground, BACKGROUND_Z_ORDER);
    if (_stageImage != nullptr) {
        // The fade uncovers the background, which has the lower z order.
        _stageImage->runAction(platform::FadeOut::create(STAGE_IMAGE_FADE_TIME));
    }
}

platform::RenderTexture* AbstractGameResultScene::takeClearPicture()
{
    if (_clearPictureTaken) {
        return nullptr;
    }
    // Set before the drawing, so a failed attempt is not repeated either.
    _clearPictureTaken = true;
    StageImageNode* picture = StageImageNode::create(_data->getPlayedLevel());
    return picture != nullptr ? ImageUtil::createImageRenderTexture(picture, _data->getPlayedLevel()) : nullptr;
}

void AbstractGameResultScene::setMenuEnabled(bool enabled)
{
    _gameMenu->setEnabled(enabled);
    _resultMenu->setEnabled(enabled);
}

void AbstractGameResultScene::onResultMenuLayerAnimationDidFinished(ResultMenuLayer*)
{
    if (_interstitialDue) {
        showInterstitial();
    }
    setMenuEnabled(true);
    NotificationPopupProcedure::process(NotificationPopupProcedure::RESULT);
}

void AbstractGameResultScene::onAndroidBackKeyTouched()
{
    // When the popup manager takes the key, the scene must not act on it too; otherwise it counts
    // as a touch on the game menu's back button.
    if (PopupManager::getInstance()->informAndroidBackKeyEvent()) {
        return;
    }
    onMenuLayerButtonTouched(_gameMenu, GameMenuLayer::BACK);
}

void AbstractGameResultScene::showVideoAd()
{
    // The answer may arrive after the scene has been left. This reference keeps the captured
    // pointer valid, and the release comes last because it may destroy the scene.
    retain();
    AdManager::getInstance()->showVideo([this](bool rewarded) {
        onVideoAdAnswered(rewarded);
        release();
    });
    _resultMenu->disable(ResultMenuLayer::COIN);
}

void AbstractGameResultScene::onVideoAdAnswered(bool rewarded)
{
    if (!rewarded) {
        if (ErrorPopup* popup = ErrorPopup::create(ErrorPopup::VIDEO_AD, nullptr)) {
            PopupManager::getInstance()->open(popup, static_cast<platform::Scene*>(nullptr));
        }
        return;
    }
    UserDefaultUtil::increment(user_default::CustomEvent::WATCH_VIDEO_COUNT);
    UnlockPenCategoryUtil::executeCustomEvent(pen::WATCH_VIDEO_10);
    UnlockPenCategoryUtil::executeCustomEvent(pen::WATCH_VIDEO_AFTER_200);
    UserDataManager* player = UserDataManager::getInstance();
    // The balance is read before addCoin: with 90 stored the box runs from 90 to 100, while adding
    // first would show 100 to 110.
    showCoinAnimation(player->getCoin(), VIDEO_REWARD_COINS, SlideInCoinBox::LIVELY, nullptr);
    player->addCoin(VIDEO_REWARD_COINS);
    player->saveUserData();
    onShowVideoAdFinished();
}

void AbstractGameResultScene::onShowVideoAdFinished()
{
    UserDefaultUtil::increment(user_default::CustomEvent::WATCH_VIDEO_COUNT);
}

bool AbstractGameResultScene::canShowInterstitial()
{
    return InterstitialAdProcedure::canShowInterstitial(ad::RESULT);
}

void AbstractGameResultScene::showInterstitial()
{
    InterstitialAdProcedure::showInterstitial(
        this, ad::RESULT, [this](platform::Node* node, bool shown) { onInterstitialAdFinished(node, shown); });
}

void AbstractGameResultScene::onInterstitialAdFinished(platform::Node* node, bool shown)
{
    // A null node or one of another kind fails the cast and, like an interstitial that was not
    // shown, earns nothing.
    auto* scene = dynamic_cast<AbstractGameResultScene*>(node);
    if (!shown || scene == nullptr) {
        return;
    }
    const int gained = CoinBonus::coinsOf(CoinBonus::randomCoinAmount());
    UserDataManager* player = UserDataManager::getInstance();
    scene->showCoinAnimation(player->getCoin(), gained, SlideInCoinBox::CALM, nullptr);
    player->addCoin(gained);
    player->saveUserData();
}

void AbstractGameResultScene::showCoinAnimation(int before, int gained, SlideInCoinBox::Type,
                                                const std::function<void(SlideInCoinBoxLayer*)>& done)
{
    // Video and interstitial rewards share _coins, which holds the shower and box layers with
    // their z orders.
    CoinBonus::showCoinAnimation(this, _coins, before, gained, done);
}

platform::Node* AbstractGameResultScene::createSharePreview()
{
    platform::Sprite* picture = platform::Sprite::create(ImageUtil::getRecentClearImageName());
    if (picture == nullptr) {
        return nullptr;
    }
    picture->setScale(SHARE_PREVIEW_SCALE);
    // Scaling leaves a node's content size unchanged, so a wrapper carries the reduced size: a 600
    // by 800 picture gives a 300 by 400 preview.
    platform::Node* preview = platform::Node::create();
    const platform::Size size = picture->getContentSize();
    preview->setContentSize({size.width * SHARE_PREVIEW_SCALE, size.height * SHARE_PREVIEW_SCALE});
    picture->setPosition(
        PointUtils::pointToParent(picture, preview, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    preview->addChild(picture);
    DropShadow::create(preview);
    return preview;
}

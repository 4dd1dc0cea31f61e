/*
 * Shows the logo on white for 0.9 seconds and then cross-fades to the title. The wait starts only
 * when the splash has fully entered, so a transition into it does not shorten the time the logo is
 * seen.
 */
#include "app/SplashScene.h"

#include "app/SplashSceneData.h"
#include "app/TitleScene.h"
#include "app/TitleSceneData.h"
#include "core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"

#include <new>

SplashScene* SplashScene::create(SplashSceneData* data)
{
    auto* scene = new (std::nothrow) SplashScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithData(data));
}

bool SplashScene::initWithData(SplashSceneData* data)
{
    // The base init sets up the scene, including the content size that centres the logo below.
    if (!init(data)) {
        return false;
    }
    setBgColor(platform::Color3B::WHITE);
    platform::Sprite* logo = platform::Sprite::createWithSpriteFrameName("splash_logo.png");
    if (logo == nullptr) {
        return false;
    }
    const platform::Size& size = getContentSize();
    logo->setPosition(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(logo);
    return true;
}

void SplashScene::onEnterTransitionDidFinish()
{
    PlinkoraScene::onEnterTransitionDidFinish();
    // The waits around the grid-paper drawing: 0.2 s, 0.1 s and 0.6 s.
    runAction(platform::Sequence::create(
        platform::DelayTime::create(0.9f), platform::CallFunc::create([] {
            // The title is built after the wait, not in advance. If it cannot be created, the
            // splash simply stays on screen.
            TitleScene* title = TitleScene::create(TitleSceneData::create());
            if (title != nullptr) {
                zf::core::SceneManager::getInstance()->replaceScene(
                    title, zf::core::SceneTransitionData(zf::core::SceneTransitionData::CrossFade, CROSS_FADE_SECONDS));
            }
        })));
}

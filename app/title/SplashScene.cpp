/*
 * Shows the logo and uses the waiting time to prepare later screens. Creation places the logo and
 * preloads the title's sprite sheets; once the scene has fully entered, a sequence draws grid
 * papers in two steps and then replaces the splash with the title. The whole wait is 0.9 s,
 * followed by the cross-fade.
 */
#include "app/title/SplashScene.h"

#include "app/common/SpriteFrameManager.h"
#include "app/common/WindowUtil.h"
#include "app/title/SplashSceneData.h"
#include "app/title/TitleScene.h"
#include "app/title/TitleSceneData.h"
#include "core/scene/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "ui/GraphPaper.h"

#include <new>

SplashScene* SplashScene::create(SplashSceneData* data)
{
    auto* scene = new (std::nothrow) SplashScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithData(data));
}

bool SplashScene::initWithData(SplashSceneData* data)
{
    if (!init(data)) {
        return false;
    }
    setBgColor(platform::Color3B::WHITE);
    platform::Sprite* logo = platform::Sprite::createWithSpriteFrameName("splash_logo.png");
    // Without its logo the splash is not created at all, and create returns null.
    if (logo == nullptr) {
        return false;
    }
    const platform::Size& size = getContentSize();
    logo->setPosition(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(logo);
    // Decoded while the splash shows; the title still loads them when it is made.
    SpriteFrameManager::getInstance()->preloadSpriteFrames(TitleSceneData::create()->getSpriteFramesFiles());
    return true;
}

void SplashScene::onEnterTransitionDidFinish()
{
    PlinkoraScene::onEnterTransitionDidFinish();
    // Grid papers made only to draw their textures into the cache, for later screens.
    const platform::Size sceneSize = getContentSize();
    const platform::Size levelSize = WindowUtil::getLevelSize();
    // Steps fall at 0.2, 0.3 and 0.9 s. The pauses spread the drawing over separate moments
    // instead of one long stall. The sizes are captured by value because the lambdas run after
    // this method has returned.
    runAction(platform::Sequence::create(
        platform::DelayTime::create(0.2f), platform::CallFunc::create([sceneSize, levelSize] {
            GraphPaper::create(sceneSize);
            // Papers are made at a quarter, the whole and half of the level size: 600 by 800 gives
            // 150 by 200 here.
            GraphPaper::create(levelSize * 0.25f);
        }),
        platform::DelayTime::create(0.1f), platform::CallFunc::create([levelSize] {
            GraphPaper::create(levelSize);
            GraphPaper::create(levelSize * 0.5f);
        }),
        platform::DelayTime::create(0.6f), platform::CallFunc::create([] {
            // Made only now, at the end of the wait, so that the preloading begun in initWithData
            // has had that time.
            TitleScene* title = TitleScene::create(TitleSceneData::create());
            // If the title cannot be made, the splash stays on screen; nothing here tries again.
            if (title != nullptr) {
                zf::core::SceneManager::getInstance()->replaceScene(
                    title, zf::core::SceneTransitionData(zf::core::SceneTransitionData::CrossFade, CROSS_FADE_SECONDS));
            }
        })));
}

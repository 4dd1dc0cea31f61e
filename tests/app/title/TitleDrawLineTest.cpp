/*
 * Runs one title scene, cross-fades to a second one while the first is still in place, and steps
 * frames until the second scene's line owns a physics body or the frame limit is reached.
 */
#include "app/title/TitleDrawLine.h"
#include "app/title/OpeningAnimation.h"
#include "app/title/TitleScene.h"
#include "app/title/TitleSceneData.h"
#include "core/scene/SceneManager.h"
#include "tests/app/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using TitleDrawLineTest = GameSceneFixture;

// A title built while another runs (a title-to-title change): the first one's leaving
// must not take the smile's shape from the second.
TEST_F(TitleDrawLineTest, ASecondTitleKeepsItsSmilesBodyWhenTheFirstLeaves)
{
    TitleScene* first = TitleScene::create(TitleSceneData::create());
    ASSERT_NE(first, nullptr);
    zf::core::SceneManager::getInstance()->run(first);
    step(2);

    TitleScene* second = TitleScene::create(TitleSceneData::create());
    ASSERT_NE(second, nullptr);
    TitleDrawLine* line = second->getOpening()->getLine();
    ASSERT_NE(line, nullptr);
    // The extra reference keeps the pointer valid through the polling below, whatever the scene
    // does with the line; the release at the end of the test pairs with it.
    line->retain();
    zf::core::SceneManager::getInstance()->replaceScene(
        second, zf::core::SceneTransitionData(zf::core::SceneTransitionData::CrossFade, 0.3f));

    bool bodied = false;
    // Ends at the first frame that finds a body, so 600 is only the ceiling for a failing run.
    for (int frame = 0; frame < 600 && !bodied; ++frame) {
        step(1);
        bodied = line->getPhysicsBody() != nullptr;
    }
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_TRUE(bodied) << "the drawn smile became no body";
    line->release();
}

} // namespace

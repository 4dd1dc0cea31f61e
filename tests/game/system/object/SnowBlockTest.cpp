/*
 * Checks the two kinds of snow block: their categories and static bodies, what breaks them, how
 * they scale and how they are saved and loaded. The contact tests place blocks in the running
 * scene, let a small round body fall on them and watch the result over a number of frames. The
 * mask given to that body decides the outcome: a ball breaks the block, a line doesn't.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/Ball.h"
#include "game/system/PEShapeCache.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/object/ChristmasSnow.h"
#include "game/system/object/ChristmasSnowBig.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/render/Sprite.h"

namespace {

class SnowBlockTest : public GimmickFixture {
protected:
    template <typename Block>
    Block* addBlock(const platform::Vec2& at)
    {
        Block* block = Block::create();
        EXPECT_NE(block, nullptr);
        block->setPosition(at);
        scene->addChild(block);
        return block;
    }

    // Returns the body rather than its node, since the tests follow the body's position. The scene
    // holds the node, and the mask decides what the block takes the body for.
    platform::PhysicsBody* dropBody(const platform::Vec2& from, const PhysicsBitmask& mask)
    {
        platform::Node* node = platform::Node::create();
        platform::PhysicsBody* body = platform::PhysicsBody::createCircle(10);
        mask.setToPhysicsBody(body);
        node->setPhysicsBody(body);
        node->setPosition(from);
        scene->addChild(node);
        return body;
    }
};

TEST_F(SnowBlockTest, KindsCarryTheirCategoriesAndStaticBodies)
{
    ChristmasSnow* small = ChristmasSnow::create();
    ChristmasSnowBig* big = ChristmasSnowBig::create();
    ASSERT_NE(small, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(small->getType(), object::CHRISTMAS_SNOW);
    EXPECT_EQ(big->getType(), object::CHRISTMAS_SNOW_BIG);
    EXPECT_EQ(small->getContentSize(), platform::Size(80, 80));
    EXPECT_EQ(big->getContentSize(), platform::Size(140, 140));
    // The casts give both list elements one type, without which the loop's initializer list can't
    // be deduced.
    for (SnowBlock* block : {static_cast<SnowBlock*>(small), static_cast<SnowBlock*>(big)}) {
        platform::PhysicsBody* body = block->getSprite()->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isDynamic());
        EXPECT_FALSE(body->getShapes().empty());
    }
    auto category = [](SnowBlock* block) {
        return static_cast<int>(block->getSprite()->getPhysicsBody()->getCategoryBitmask());
    };
    EXPECT_TRUE(PhysicsUtil::bitmaskHasEnum(category(small), ContactCategories::ChristmasSnow));
    EXPECT_TRUE(PhysicsUtil::bitmaskHasEnum(category(big), ContactCategories::ChristmasSnowBig));
}

TEST_F(SnowBlockTest, FirstBallBreaksOnlyTheTouchedBlockWhichFadesAndGoes)
{
    ChristmasSnow* touched = addBlock<ChristmasSnow>({300, 200});
    ChristmasSnow* other = addBlock<ChristmasSnow>({800, 200});
    // The ball's lower edge starts at 260 - 10 = 250, above the block's content area, which ends
    // at 200 + 40 = 240.
    platform::PhysicsBody* ball = dropBody({300, 260}, PhysicsBitmaskConstants::Ball);
    int framesToBreak = 0;
    // The frame of the break isn't fixed, so it is counted for the rotation check at the end. The
    // limit of 60 keeps the loop from running forever if no contact comes.
    while (!touched->isBroken() && framesToBreak < 60) {
        frames(1);
        ++framesToBreak;
    }
    ASSERT_TRUE(touched->isBroken());
    const float turnedAtBreak = touched->getSprite()->getRotation();
    // The ball bounces off the fading block.
    frames(20);
    EXPECT_GT(ball->getPosition().y, 230.0f);
    EXPECT_LT(touched->getSprite()->getOpacity(), 255);
    // A broken block stops turning while it fades, so its angle is still the one noted at the
    // break.
    EXPECT_FLOAT_EQ(touched->getSprite()->getRotation(), turnedAtBreak);
    frames(30);
    EXPECT_EQ(touched->getParent(), nullptr);
    EXPECT_FALSE(other->isBroken());
    EXPECT_EQ(other->getParent(), scene);
    // Turning at ten degrees a second meanwhile.
    EXPECT_NEAR(other->getSprite()->getRotation(), 10.0f * (framesToBreak + 50) / 60.0f, 0.5f);
}

TEST_F(SnowBlockTest, LinesRestOnABlockWithoutBreakingIt)
{
    ChristmasSnowBig* block = addBlock<ChristmasSnowBig>({300, 200});
    // The round body starts with its lower edge at 280, ten above the block's content area, which
    // ends at 200 + 70 = 270.
    platform::PhysicsBody* line = dropBody({300, 290}, PhysicsBitmaskConstants::Line);
    frames(60);
    EXPECT_FALSE(block->isBroken());
    EXPECT_GT(line->getPosition().y, 230.0f);
}

TEST_F(SnowBlockTest, ScalesAndEntries)
{
    ChristmasSnow* block = ChristmasSnow::create();
    // Setting unequal factors applies 1.5 to both axes, and the entry drops the fractions of the
    // position.
    block->setScale(1.5f, 0.5f);
    EXPECT_FLOAT_EQ(block->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(block->getScaleY(), 1.5f);
    block->setPosition(100.7f, 50.2f);
    EXPECT_EQ(entryOf(block), R"({"type":29,"position":[100,50],"rotation":0,"scaleX":1.5,"scaleY":1.5})");

    // Loading differs from setScale: an entry may stretch a block, so 2 and 1 are both kept.
    rapidjson::Document stretched = parseEntry(R"({"type":30,"position":[10,20],"rotation":5,"scaleX":2,"scaleY":1})");
    ChristmasSnowBig* big = ChristmasSnowBig::create(stretched);
    ASSERT_NE(big, nullptr);
    EXPECT_FLOAT_EQ(big->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(big->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(big->getRotation(), 5.0f);
    // A missing scale means 1, but a scale that isn't a number makes creation fail with null.
    rapidjson::Document plain = parseEntry(R"({"type":29,"position":[10,20]})");
    EXPECT_FLOAT_EQ(ChristmasSnow::create(plain)->getScaleX(), 1.0f);
    rapidjson::Document broken = parseEntry(R"({"type":29,"scaleX":"wide"})");
    EXPECT_EQ(ChristmasSnow::create(broken), nullptr);
}

TEST_F(SnowBlockTest, DestroyingOneBlockLeavesTheOthersBodyAndLaterBlocksReadTheFileAgain)
{
    // The extra reference carries this block over the drain of the pool, while the second block,
    // held by nobody, is destroyed there. The first must still have its body afterwards, and a
    // block created later must get one too. The release at the end balances the retain.
    ChristmasSnow* kept = ChristmasSnow::create();
    kept->retain();
    ASSERT_NE(ChristmasSnow::create(), nullptr);
    platform::AutoreleasePool::getInstance().drain();
    EXPECT_NE(kept->getSprite()->getPhysicsBody(), nullptr);
    ChristmasSnow* later = ChristmasSnow::create();
    ASSERT_NE(later, nullptr);
    EXPECT_NE(later->getSprite()->getPhysicsBody(), nullptr);
    kept->release();
}

} // namespace

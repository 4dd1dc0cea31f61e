/*
 * Checks the plain level card for story stages, user-made stages and bare level text. Story
 * progress is written to the level manager before the cards are built, and each card is then read
 * through its direct children: the clipped thumbnail, the number, the check mark and the dark
 * cover. User-made stages and bare text must come out without a number.
 */
#include "ui/LevelCard.h"
#include "tests/select/CardFixture.h"

#include "app/common/UserDefaultKey.h"
#include "game/area/LevelManager.h"
#include "game/scene/StageData.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/storage/UserDefault.h"

using namespace platform;

namespace {

const Color3B NUMBER_GREY(168, 169, 169);

class LevelCardTest : public select_test::CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        // The live level rather than a saved clear image.
        UserDefault::getInstance()->setBoolForKey(
            user_default::stringFromKey(user_default::Key::CLEAR_THUMBNAIL_ENABLED), false);
    }

    static ClippingNode* thumbnailOf(const LevelCard* card) { return childOf<ClippingNode>(card); }

    // Only direct children are counted, so a matching node deeper down, such as inside the
    // thumbnail, doesn't change the result.
    static int countOf(const Node* node, const std::function<bool(Node*)>& match)
    {
        int count = 0;
        for (Node* child : node->getChildren()) {
            count += match(child) ? 1 : 0;
        }
        return count;
    }
};

} // namespace

TEST_F(LevelCardTest, AStoryCardShowsItsNumberAndItsProgressMarks)
{
    // One cleared stage must not be enough to open area 1. The assertion guards this, because the
    // locked case below depends on it.
    LevelManager* progress = LevelManager::getInstance();
    progress->setLevelCleared(stage::Information(0, 0));
    ASSERT_FALSE(progress->isPlayable(1));

    struct Case {
        const char* name;
        stage::Information stage;
        const char* number;
        bool check;
        bool locked;
    };
    // Numbers run on across areas of twelve stages: area 1, stage 2 is 1 * 12 + 2 + 1 = 15.
    const Case cases[] = {
        {"cleared", {0, 0}, "1", true, false},
        {"open", {0, 1}, "2", false, false},
        {"locked", {1, 2}, "15", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageData* given = StageData::create(c.stage);
        LevelCard* card = LevelCard::create(given, LevelCard::SMALL);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getContentSize(), Size(284, 160));
        EXPECT_EQ(card->isLocked(), c.locked);

        // New stage data of the same story stage.
        ASSERT_NE(card->getStageData(), nullptr);
        EXPECT_NE(card->getStageData(), given);
        EXPECT_EQ(card->getStageData()->getType(), StageData::STORY);
        EXPECT_EQ(card->getStageData()->getIndex(), stage::Index(c.stage.area, c.stage.stage));

        ClippingNode* thumbnail = thumbnailOf(card);
        ASSERT_NE(thumbnail, nullptr) << "the live level";
        // The middle of the card: 284 / 2 = 142 and 160 / 2 = 80.
        EXPECT_EQ(thumbnail->getPosition(), Vec2(142, 80));
        EXPECT_EQ(thumbnail->getContentSize(), Size(284, 160));

        const auto* number = dynamic_cast<Label*>(card->getChildren().back());
        ASSERT_NE(number, nullptr) << "the number comes last";
        EXPECT_EQ(number->getString(), c.number);
        EXPECT_EQ(number->getColor(), c.locked ? Color3B(255, 255, 255) : NUMBER_GREY);

        // The check mark is recognised by its size alone, so another 28 x 28 sprite placed
        // directly on the card would be counted as well.
        const int checks = countOf(card, [](Node* child) {
            const auto* sprite = dynamic_cast<Sprite*>(child);
            return sprite != nullptr && sprite->getContentSize() == Size(28, 28);
        });
        EXPECT_EQ(checks, c.check ? 1 : 0);
        // The cover is a black layer at opacity 128 of 255, about half see-through.
        const int covers = countOf(card, [](Node* child) {
            const auto* layer = dynamic_cast<LayerColor*>(child);
            return layer != nullptr && layer->getColor() == Color3B(0, 0, 0) && layer->getOpacity() == 128;
        });
        EXPECT_EQ(covers, c.locked ? 1 : 0);
    }
}

TEST_F(LevelCardTest, AUserStageCardShowsItsStageJsonAndNoMarks)
{
    stage::remote::Information record;
    record.stageId = "abc";
    StageData* data = StageData::create(record, 13);
    LevelCard* card = LevelCard::create(data, LevelCard::LARGE);
    ASSERT_NE(card, nullptr);
    // Unlike a story card, which makes its own data, a user-made stage's card keeps the very
    // object it was given.
    EXPECT_EQ(card->getStageData(), data);
    EXPECT_EQ(card->getContentSize(), Size(568, 320));
    ASSERT_NE(thumbnailOf(card), nullptr);
    EXPECT_EQ(childOf<Label>(card), nullptr);
    EXPECT_FALSE(card->isLocked());

    // From JSON text alone: the editor's starting level, and no stage data.
    LevelCard* fromJson = LevelCard::create(std::string(), LevelCard::SMALL);
    ASSERT_NE(fromJson, nullptr);
    EXPECT_EQ(fromJson->getStageData(), nullptr);
    ASSERT_NE(thumbnailOf(fromJson), nullptr);
    EXPECT_EQ(childOf<Label>(fromJson), nullptr);

    // The cast names the stage-data overload. No stage gives no card, whereas the empty text above
    // still gives one.
    EXPECT_EQ(LevelCard::create(static_cast<StageData*>(nullptr), LevelCard::SMALL), nullptr);
}

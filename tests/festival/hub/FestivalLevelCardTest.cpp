/*
 * Checks how a festival card presents its stage: the colour of its festival, the countdown to the
 * release, the lock, the check mark, and either the miniature or the saved clear picture. Each
 * test makes stage data through stage(), creates a card with an explicit state and then inspects
 * its labels and child nodes. The state passed to create decides whether a card is locked, and the
 * release time only feeds the countdown of a locked card.
 */
#include "festival/hub/FestivalLevelCard.h"
#include "app/common/UserDefaultUtil.h"
#include "festival/data/FestivalStageData.h"
#include "game/scene/ImageUtil.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/festival/FestivalFixture.h"

#include <string>

using festival_test::FestivalFixture;

namespace {

class FestivalLevelCardTest : public FestivalFixture {
protected:
    // The release is an offset from the fixture's NOW, so zero or a negative releaseIn means a
    // stage that is already out.
    static FestivalStageData* stage(int festivalId, const std::string& id, long long releaseIn)
    {
        stage::remote::Information record;
        record.stageId = id;
        record.structure = R"([{"type":12,"position":[500,300]},{"type":13,"position":[600,300]}])";
        return FestivalStageData::create(record, 0, festivalId, static_cast<int>(NOW + releaseIn));
    }
};

TEST_F(FestivalLevelCardTest, CardsTakeTheirFestivalsColour)
{
    const struct {
        int festival;
        platform::Color3B colour;
    } cases[] = {{3, {0, 1, 32}}, {4, {192, 215, 215}}, {7, {255, 255, 255}}};
    for (const auto& c : cases) {
        FestivalLevelCard* card =
            FestivalLevelCard::create(stage(c.festival, "1", 0), LevelCard::SMALL, festival::stage::UNLOCKED);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getColor(), c.colour) << c.festival;
    }
    // Without stage data, create gives back null and no half-built card.
    EXPECT_EQ(FestivalLevelCard::create(nullptr, LevelCard::SMALL, festival::stage::UNLOCKED), nullptr);
}

TEST_F(FestivalLevelCardTest, ALockedCardCountsDownToTheReleaseAndStaysLocked)
{
    // At 90000 seconds, more than a day of 86400, the label shows the release date, and from 86399
    // down it shows a clock time. Once the release is reached the label still exists but its text
    // is empty.
    const struct {
        long long releaseIn;
        std::string text;
    } cases[] = {{90000, "2027/01/02"}, {86399, "23:59:59"}, {1, "00:00:01"}, {0, ""}, {-10, ""}};
    for (const auto& c : cases) {
        FestivalLevelCard* card =
            FestivalLevelCard::create(stage(4, "2", c.releaseIn), LevelCard::SMALL, festival::stage::LOCKED);
        ASSERT_NE(card->getCountdownLabel(), nullptr);
        EXPECT_EQ(card->getCountdownLabel()->getString(), c.text) << c.releaseIn;
        EXPECT_TRUE(card->isLocked());
    }

    FestivalLevelCard* card = FestivalLevelCard::create(stage(4, "2", 1), LevelCard::SMALL, festival::stage::LOCKED);
    scene->addChild(card);
    runFrames(1);
    // The release is one second away, so this step reaches it exactly. The frames run afterwards
    // give the card the chance to refresh its label.
    platform::Clock::advance(1.0);
    runFor(1.0f);
    EXPECT_EQ(card->getCountdownLabel()->getString(), "") << "released: the countdown empties";
    EXPECT_TRUE(card->isLocked());
    EXPECT_EQ(card->getState(), festival::stage::LOCKED);
}

TEST_F(FestivalLevelCardTest, AClearedCardShowsItsCheckAndNoCountdown)
{
    // The release is still 500 seconds ahead, yet no countdown is made, because the cleared state
    // takes precedence.
    FestivalLevelCard* card = FestivalLevelCard::create(stage(4, "3", 500), LevelCard::SMALL, festival::stage::CLEARED);
    EXPECT_FALSE(card->isLocked());
    EXPECT_EQ(card->getCountdownLabel(), nullptr);
    EXPECT_NE(childOf<platform::Sprite>(card), nullptr) << "the check mark";
}

TEST_F(FestivalLevelCardTest, TheClearPictureReplacesTheMiniatureOnlyWhenClearThumbnailsAreOn)
{
    platform::Image picture;
    // 64 by 36 pixels at four bytes each, all 255, give an opaque white picture. The width of 64
    // is what the search below recognises it by.
    const std::vector<std::uint8_t> white(64 * 36 * 4, 255);
    ASSERT_TRUE(picture.initWithRawData(white.data(), 64, 36, false));
    // The file is stored under the name for festival 4, stage 5 before either pass, so the setting
    // is the one thing that differs between them.
    ASSERT_TRUE(picture.saveToFile(files()->getWritablePath() + ImageUtil::getFestivalClearImageName(4, "5"), false));
    for (bool enabled : {false, true}) {
        UserDefaultUtil::setBoolForKey(user_default::Key::CLEAR_THUMBNAIL_ENABLED, enabled);
        FestivalLevelCard* card =
            FestivalLevelCard::create(stage(4, "5", 0), LevelCard::SMALL, festival::stage::CLEARED);
        EXPECT_EQ(childOf<platform::ClippingNode>(card) != nullptr, !enabled) << "the miniature";
        platform::Sprite* shown = nullptr;
        for (platform::Node* child : card->getChildren()) {
            auto* sprite = dynamic_cast<platform::Sprite*>(child);
            // A cleared card also has a check mark sprite, so finding any sprite is not enough.
            // The content size ignores scaling and stays 64 wide, while the bounding box below
            // includes it and must match the card's width.
            if (sprite != nullptr && sprite->getContentSize().width == 64) {
                shown = sprite;
            }
        }
        EXPECT_EQ(shown != nullptr, enabled) << "the picture";
        if (shown != nullptr) {
            EXPECT_FLOAT_EQ(shown->getBoundingBox().size.width, card->getContentSize().width);
        }
    }
}

} // namespace

/*
 * Builds the card of each user-stage folder from a hand-made record and checks the plate that
 * carries its text. A case fills in a record, userStage() turns it into stage data, a card factory
 * makes the card, and boardOf() finds the plate whose text, place and drawing order are compared.
 * The cards are added to the fixture's scene, so one saved picture per test shows them side by
 * side.
 */
#include "select/card/DifficultyLevelCard.h"
#include "select/card/MyStageLevelCard.h"
#include "select/card/NewArrivalLevelCard.h"
#include "select/card/RemoteLevelCard.h"
#include "select/card/TopBuilderLevelCard.h"
#include "tests/select/CardFixture.h"

#include "game/scene/StageData.h"
#include "menu/profile/ProfilePicture.h"
#include "platform/render/NineSliceSprite.h"
#include "ui/CountryFlag.h"

#include <functional>
#include <iterator>

using namespace platform;

namespace {

class LevelCardKindsTest : public select_test::CardFixture {
protected:
    // The id is set before fill runs, so a case may still replace it. Fields that fill leaves
    // alone keep the record's defaults, and some cases below rely on that.
    static StageData* userStage(const std::function<void(stage::remote::Information&)>& fill)
    {
        stage::remote::Information record;
        record.stageId = "s1";
        fill(record);
        return StageData::create(record, 0);
    }

    // The last plate of the card; the first is its drop shadow.
    static NineSliceSprite* boardOf(const LevelCard* card)
    {
        // The loop runs on after a match, so a later plate replaces the shadow found first. A card
        // without plates gives null, which the tests assert against before they use the board.
        NineSliceSprite* board = nullptr;
        for (Node* child : card->getChildren()) {
            if (auto* plate = dynamic_cast<NineSliceSprite*>(child)) {
                board = plate;
            }
        }
        return board;
    }
};

} // namespace

TEST_F(LevelCardKindsTest, EachFolderCardCarriesItsBoardInTheTopLeftCorner)
{
    using Make = std::function<LevelCard*(StageData*)>;
    // The four factories share one signature, so a table row can name its card kind and the null
    // check at the end can loop over them. The builder card needs a rank and a layout flag too and
    // is checked apart.
    const Make remote = [](StageData* data) { return RemoteLevelCard::create(data, LevelCard::SMALL); };
    const Make difficulty = [](StageData* data) { return DifficultyLevelCard::create(data, LevelCard::SMALL); };
    const Make arrival = [](StageData* data) { return NewArrivalLevelCard::create(data, LevelCard::SMALL); };
    const Make mine = [](StageData* data) { return MyStageLevelCard::create(data, LevelCard::SMALL); };
    struct Case {
        const char* name;
        Make make;
        std::function<void(stage::remote::Information&)> record;
        const char* text;
    };
    // One success in three tries gives 33.33 with two decimals, while a full 3 of 3 drops them.
    // Two successes with the try count left at its default must give 0.00. Ninety seconds count as
    // one whole minute, and an own stage that isn't published shows "Private" in place of its 55
    // likes.
    const Case cases[] = {
        {"liked", remote, [](auto& r) { r.likeCount = 1234; }, "1,234"},
        {"a third cleared", difficulty,
         [](auto& r) {
             r.successCount = 1;
             r.challengeCount = 3;
         },
         "33.33 %"},
        {"all cleared", difficulty,
         [](auto& r) {
             r.successCount = 3;
             r.challengeCount = 3;
         },
         "100 %"},
        {"never played", difficulty, [](auto& r) { r.successCount = 2; }, "0.00 %"},
        {"ninety seconds old", arrival, [](auto& r) { r.publishElapsedSeconds = 90; }, "1 min"},
        {"just published", arrival, [](auto&) {}, ""},
        {"own and private", mine, [](auto& r) { r.likeCount = 55; }, "Private"},
        {"own and published", mine,
         [](auto& r) {
             r.status = stage::remote::PUBLISHED;
             r.likeCount = 1234;
         },
         "1,234"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        LevelCard* card = c.make(userStage(c.record));
        ASSERT_NE(card, nullptr);
        // Four cards to a row: case 5 lands in column 1 of row 1, at x 460 and y 260. The step of
        // 300 leaves a gap beside cards 284 wide.
        card->setPosition(Vec2(160.0f + 300 * (i % 4), 460.0f - 200 * (i / 4)));
        scene->addChild(card);
        EXPECT_EQ(card->getType(), LevelCard::SMALL);
        NineSliceSprite* board = boardOf(card);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(textOf(board), c.text);
        // The box is in the card's own coordinates, so on a card 160 high the board sits 10 from
        // the left edge and 10 below the top.
        const Rect box = board->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), 10);
        EXPECT_FLOAT_EQ(box.getMaxY(), 160 - 10);
        EXPECT_EQ(card->getChildren().back(), board) << "above the thumbnail";
    }
    saveScreen("cards");
    for (const Make& make : {remote, difficulty, arrival, mine}) {
        EXPECT_EQ(make(nullptr), nullptr);
    }
    EXPECT_EQ(TopBuilderLevelCard::create(nullptr, 1, true, LevelCard::SMALL), nullptr);
}

TEST_F(LevelCardKindsTest, ABuilderCardShowsTheRankAndThePictureWithTheFlag)
{
    struct Case {
        bool tall;
        // The picture's right and bottom edges inside the card's (negative: beyond them).
        float inset;
        float flagRightOverhang;
    };
    // The card is 284 wide. With inset 5 the picture ends at 279, inside the card; with inset -12
    // it ends at 296 and reaches as far below the bottom edge.
    for (const Case& c : {Case {true, 5, 0}, Case {false, -12, 5}}) {
        SCOPED_TRACE(c.tall ? "12 cards per cell" : "6 cards per cell");
        StageData* data = userStage([](auto& r) {
            r.user.userId = "builder-7";
            r.user.countryCode = "JP";
        });
        TopBuilderLevelCard* card = TopBuilderLevelCard::create(data, 17, c.tall, LevelCard::SMALL);
        ASSERT_NE(card, nullptr);
        card->setPosition(Vec2(c.tall ? 300 : 800, 320));
        scene->addChild(card);
        NineSliceSprite* board = boardOf(card);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(textOf(board), "17");
        EXPECT_EQ(board->getLocalZOrder(), 2);

        auto* picture = childOf<ProfilePicture>(card);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getUserId(), "builder-7");
        EXPECT_EQ(picture->getLocalZOrder(), 0);
        const Rect pictureBox = picture->getBoundingBox();
        EXPECT_FLOAT_EQ(pictureBox.getMaxX(), 284 - c.inset);
        EXPECT_FLOAT_EQ(pictureBox.getMinY(), c.inset);

        auto* flag = childOf<CountryFlag>(picture);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(flag->getScale(), 0.7f);
        EXPECT_EQ(flag->getTexture(), CountryFlag::create("JP", CountryFlag::SMALL)->getTexture());
        // Measured in the picture's coordinates, not the card's, so the overhang counts from the
        // picture's own right edge.
        const Rect flagBox = flag->getBoundingBox();
        EXPECT_FLOAT_EQ(flagBox.getMaxX(), picture->getContentSize().width + c.flagRightOverhang);
        EXPECT_FLOAT_EQ(flagBox.getMinY(), -5);
    }
    saveScreen("builders");
}

// The result cards: the factory by kind, when each kind may be offered, the looks of
// the like and favourite cards, and the layout of an icon beside its text.
#include "game/scene/result/ResultCard.h"
#include "game/scene/StageData.h"
#include "game/scene/result/ResultCardFavorite.h"
#include "game/scene/result/ResultCardLike.h"
#include "tests/game/scene/ResultMenuFixture.h"

#include "platform/text/Label.h"
#include "ui/AlignedNode.h"
#include "ui/CountryFlag.h"

#include <gmock/gmock.h>

namespace {

using Type = ResultCard::Type;

// These tests build cards straight from a stage, without a menu, so what they read back is the
// work of the factory and the card itself. The helpers turn a card's nodes into a text, a colour
// or a distance that can be compared.
class ResultCardTest : public ResultMenuFixture {
protected:
    static StageData* userStage(bool liked, bool favourite)
    {
        stage::remote::Information remote;
        remote.stageId = "abc";
        remote.like = liked;
        remote.favorite = favourite;
        remote.user.userId = "u1";
        remote.user.name = "Builder Name";
        remote.user.countryCode = "JP";
        return StageData::create(remote, 0);
    }

    // A card whose contents are not a label, such as the builder card with its column, gives a
    // marker text instead of a null access, so a wrong card fails the comparison with a readable
    // message.
    static std::string textOf(ResultCard* card)
    {
        auto* label = dynamic_cast<platform::Label*>(card->getContentsNode());
        return label != nullptr ? label->getString() : std::string("<not a label>");
    }

    static platform::Color3B iconColour(ResultCard* card) { return card->getIconNode()->getColor(); }
    static float gapAfterTheIcon(ResultCard* card)
    {
        // A text that ran over its icon would give a negative number here.
        return worldRect(card->getContentsNode()).getMinX() - worldRect(card->getIconNode()).getMaxX();
    }
};

TEST_F(ResultCardTest, TheFactoryMakesEachKindAndRefusesTheRest)
{
    StageData* stage = StageData::create(stage::Information(0, 0));
    const std::vector<std::pair<Type, std::string>> kinds {{ResultCard::BUILDER, "GAME_RESULT_BUILDER"},
                                                           {ResultCard::COIN, "GAME_RESULT_EARN_COIN"},
                                                           {ResultCard::FAVORITE, "GAME_RESULT_FAVORITE"},
                                                           {ResultCard::LIKE, "GAME_RESULT_LIKE"},
                                                           {ResultCard::OTHER_PLAY, "GAME_RESULT_VIEW_OTHER_REPLAY"},
                                                           {ResultCard::REPLAY, "GAME_RESULT_REPLAY"},
                                                           {ResultCard::SHARE, "GAME_RESULT_SHARE_IMAGE"}};
    // Looked up by the numeric value of the type, so the order has to follow the enum. The place
    // of the builder card is a filler, because the loop leaves that kind before it looks up an
    // icon.
    const std::vector<std::string> icons {"",
                                          "result_coin.png",
                                          "result_favorite.png",
                                          "result_like.png",
                                          "result_other_play.png",
                                          "result_replay.png",
                                          "result_share_android.png"};
    for (const auto& [type, text] : kinds) {
        SCOPED_TRACE(type);
        ResultCard* card = ResultCard::create(stage, type);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getType(), type);
        // The builder card has neither a single icon frame nor a plain label, so the checks below
        // do not fit it; a test of its own covers its parts.
        if (type == ResultCard::BUILDER) {
            continue;
        }
        EXPECT_TRUE(showsFrame(card->getIconNode(), icons[static_cast<std::size_t>(type)]));
        EXPECT_EQ(textOf(card), translated(text));
        auto* label = dynamic_cast<platform::Label*>(card->getContentsNode());
        EXPECT_TRUE(label->isShadowEnabled());
        EXPECT_EQ(label->getColor(), ResultCard::TEXT_GREY);
    }
    // The icon table ends at index 6, so 7 and 8 lie past the last kind and -1 before the first.
    // For these the factory answers null instead of a bare card.
    for (int refused : {7, 8, -1}) {
        EXPECT_EQ(ResultCard::create(stage, static_cast<Type>(refused)), nullptr) << refused;
    }
}

TEST_F(ResultCardTest, TheIconStandsTenPointsLeftOfTheTextInACardOfTheirSize)
{
    ResultCard* card = ResultCard::create(StageData::create(stage::Information(0, 0)), ResultCard::SHARE);
    const platform::Size icon = scaledSize(card->getIconNode());
    const platform::Size text = scaledSize(card->getContentsNode());
    // The card is exactly as large as what it holds: an icon 40 wide and a text 200 wide would
    // give 40 + 10 + 200 = 250, and the height is that of the taller one.
    EXPECT_FLOAT_EQ(card->getContentSize().width, icon.width + 10.0f + text.width);
    EXPECT_FLOAT_EQ(card->getContentSize().height, std::max(icon.height, text.height));
    EXPECT_EQ(card->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
    const platform::Rect iconRect = worldRect(card->getIconNode());
    const platform::Rect textRect = worldRect(card->getContentsNode());
    EXPECT_FLOAT_EQ(textRect.getMinX() - iconRect.getMaxX(), 10.0f);
    EXPECT_FLOAT_EQ(iconRect.getMidY(), textRect.getMidY());
}

TEST_F(ResultCardTest, EachKindIsOfferedOnlyWhenItsServicesAllowIt)
{
    // The last three members are the expected answers of canShow. Read down the table, the coin
    // card needs the network and a ready video and ignores the recording flags. The other-play
    // card needs a supported device with auto recording on and no recording running, and ignores
    // the network. The replay card needs the same plus the recording setting, so the two differ in
    // the one row where just that setting is off.
    struct Case {
        const char* name;
        Services services;
        bool coin;
        bool otherPlay;
        bool replay;
    };
    // network, video ready, recording setting, supported, auto recording, recording
    const std::vector<Case> cases {
        {"nothing records", {true, true, false, false, false, false}, true, false, false},
        {"no network", {false, true, true, true, true, false}, false, true, true},
        {"no video ready", {true, false, true, true, true, false}, false, true, true},
        {"recording ready", {true, true, true, true, true, false}, true, true, true},
        {"recording setting off", {true, true, false, true, true, false}, true, true, false},
        {"device not supported", {true, true, true, false, true, false}, true, false, false},
        {"auto recording off", {true, true, true, true, false, false}, true, false, false},
        {"a recording runs", {true, true, true, true, true, true}, true, false, false},
    };
    StageData* stage = userStage(false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The services are set before the cards are made, so the result does not depend on whether
        // a card reads them on creation or in canShow.
        apply(c.services);
        EXPECT_EQ(ResultCard::create(stage, ResultCard::COIN)->canShow(), c.coin);
        EXPECT_EQ(ResultCard::create(stage, ResultCard::OTHER_PLAY)->canShow(), c.otherPlay);
        EXPECT_EQ(ResultCard::create(stage, ResultCard::REPLAY)->canShow(), c.replay);
        // These four kinds stay on offer in each of the eight cases, even without a network.
        for (Type always : {ResultCard::BUILDER, ResultCard::FAVORITE, ResultCard::LIKE, ResultCard::SHARE}) {
            EXPECT_TRUE(ResultCard::create(stage, always)->canShow()) << always;
        }
    }
}

TEST_F(ResultCardTest, TheFavoriteCardFollowsTheStageAndThenItsActivation)
{
    ResultCard* favourite = ResultCard::create(userStage(false, true), ResultCard::FAVORITE);
    EXPECT_EQ(iconColour(favourite), ResultCardFavorite::ACTIVE_COLOR);
    EXPECT_EQ(textOf(favourite), translated("GAME_RESULT_UNFAVORITE"));
    // Kept to compare at the end: switching to the shorter text and back must bring the icon to
    // the place where it began.
    const float iconLeft = worldRect(favourite->getIconNode()).getMinX();
    favourite->setActivated(false);
    EXPECT_EQ(iconColour(favourite), ResultCard::TEXT_GREY);
    EXPECT_EQ(textOf(favourite), translated("GAME_RESULT_FAVORITE"));
    // The new text has another width, so the card has to be laid out again on a switch; with the
    // old positions the gap would no longer be 10.
    EXPECT_FLOAT_EQ(gapAfterTheIcon(favourite), 10.0f) << "the shorter text follows its icon";
    favourite->setActivated(true);
    EXPECT_EQ(iconColour(favourite), ResultCardFavorite::ACTIVE_COLOR);
    EXPECT_EQ(textOf(favourite), translated("GAME_RESULT_UNFAVORITE"));
    EXPECT_FLOAT_EQ(gapAfterTheIcon(favourite), 10.0f) << "the longer text does not run over its icon";
    EXPECT_FLOAT_EQ(worldRect(favourite->getIconNode()).getMinX(), iconLeft);

    // Liked but not a favourite, the reverse of the stage above, which shows that the like flag
    // has no say in this card.
    ResultCard* other = ResultCard::create(userStage(true, false), ResultCard::FAVORITE);
    EXPECT_EQ(iconColour(other), ResultCard::TEXT_GREY);
    EXPECT_EQ(textOf(other), translated("GAME_RESULT_FAVORITE"));
}

TEST_F(ResultCardTest, TheLikeCardTurnsBlueOnceAndStaysBlue)
{
    EXPECT_EQ(iconColour(ResultCard::create(userStage(true, false), ResultCard::LIKE)), ResultCardLike::ACTIVE_COLOR);
    ResultCard* like = ResultCard::create(userStage(false, false), ResultCard::LIKE);
    EXPECT_EQ(iconColour(like), ResultCard::TEXT_GREY);
    like->setActivated(true);
    EXPECT_EQ(iconColour(like), ResultCardLike::ACTIVE_COLOR);
    // Switching off is ignored, unlike on the favourite card: a like cannot be taken back here.
    // There is no second text either, so the colour alone shows the state.
    like->setActivated(false);
    EXPECT_EQ(iconColour(like), ResultCardLike::ACTIVE_COLOR);
    EXPECT_EQ(textOf(like), translated("GAME_RESULT_LIKE"));
}

TEST_F(ResultCardTest, TheBuilderCardShowsThePictureWithItsMarkAndTheFlagBesideTheName)
{
    ResultCard* card = ResultCard::create(userStage(false, false), ResultCard::BUILDER);
    auto* icon = dynamic_cast<AlignedNode*>(card->getIconNode());
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->getChildrenCount(), 2u);
    platform::Node* picture = icon->getChildren().at(0);
    platform::Node* mark = icon->getChildren().at(1);
    EXPECT_TRUE(showsFrame(mark, "pic_info.png"));
    EXPECT_FLOAT_EQ(mark->getScale(), 0.7f);
    const platform::Rect pictureRect = worldRect(picture);
    const platform::Rect markRect = worldRect(mark);
    // The mark overlaps the lower right corner of the picture: with the picture's right edge at
    // 100 the mark would start at 80, and the lower edges of both are level.
    EXPECT_FLOAT_EQ(pictureRect.getMaxX() - markRect.getMinX(), 20.0f);
    EXPECT_FLOAT_EQ(pictureRect.getMinY(), markRect.getMinY());

    // No shadow: the contents are a column, not a label.
    auto* column = dynamic_cast<AlignedNode*>(card->getContentsNode());
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->getChildrenCount(), 2u);
    auto* title = dynamic_cast<platform::Label*>(column->getChildren().at(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), translated("GAME_RESULT_BUILDER"));
    EXPECT_FLOAT_EQ(title->getFontSize(), 22.0f);
    platform::Node* nameRow = column->getChildren().at(1);
    ASSERT_EQ(nameRow->getChildrenCount(), 2u);
    EXPECT_TRUE(showsFrame(nameRow->getChildren().at(0), "JP_s.png"));
    auto* name = dynamic_cast<platform::Label*>(nameRow->getChildren().at(1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Builder Name");
    EXPECT_FLOAT_EQ(name->getFontSize(), 32.0f);
    // The small title and the larger name row share their left edge, so the column is aligned left
    // and not centred.
    EXPECT_FLOAT_EQ(worldRect(title).getMinX(), worldRect(nameRow).getMinX());
}

TEST_F(ResultCardTest, ABuilderWithoutAValidCountryGetsTheUnknownFlag)
{
    // A country code that cannot be used does not cost the card its flag: the row keeps its first
    // child, with the Z0 frame.
    for (const char* code : {"", "??"}) {
        stage::remote::Information remote;
        remote.user.countryCode = code;
        ResultCard* card = ResultCard::create(StageData::create(remote, 0), ResultCard::BUILDER);
        ASSERT_NE(card, nullptr) << code;
        platform::Node* nameRow = card->getContentsNode()->getChildren().at(1);
        EXPECT_TRUE(showsFrame(nameRow->getChildren().at(0), "Z0_s.png")) << code;
    }
}

} // namespace

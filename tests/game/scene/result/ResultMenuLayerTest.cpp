// The result menu through real touches: its layout, the staggered entry, the choice of
// every button, and the cards the owner adds and removes later.
#include "game/scene/result/ResultMenuLayer.h"
#include "craft/play/CraftResultMenuLayer.h"
#include "festival/scene/FestivalResultMenuLayer.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "game/scene/result/BasicResultMenuLayer.h"
#include "game/scene/result/ResultThumbnail.h"
#include "tests/game/scene/ResultMenuFixture.h"

#include "platform/text/Label.h"
#include "ui/AlignedNode.h"
#include "ui/RoundFrame.h"
#include "ui/menu/Button.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"
#include "ui/menu/VerticalMenu.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Choice = ResultMenuLayer::Choice;

namespace {

// One call of the choice callback. The tests compare whole lists of these, so the order and number
// of the reports count as well as their contents.
struct Reported {
    bool completed;
    Choice choice;
    bool operator==(const Reported& other) const { return completed == other.completed && choice == other.choice; }
};

// The test library prints a mismatch through this; without it the struct would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Reported& reported)
{
    return out << "{" << reported.completed << ", " << static_cast<int>(reported.choice) << "}";
}

// There are two ways to a menu: makeMenu just creates it, which is enough to check its contents,
// while openMenu also puts it in a running scene, so that the entry runs and touches arrive. The
// reports gather in the vectors over a whole test and not per menu.
class ResultMenuLayerTest : public ResultMenuFixture {
protected:
    // Every card of a story result can show; the clear image makes an image thumbnail.
    void SetUp() override
    {
        ResultMenuFixture::SetUp();
        // Members not set here keep their defaults. The services are applied and the image is
        // written before a test makes its menu, since both shape what it contains.
        Services services;
        services.recordingSetting = true;
        services.supported = true;
        services.autoRecording = true;
        apply(services);
        writeImage(ImageUtil::CLEAR_IMAGE_NAME, 1136, 640);
    }

    static StageData* storyStage() { return StageData::create(stage::Information(0, 2)); }

    ResultMenuLayer* makeMenu(game::Type mode, bool completed)
    {
        return ResultMenuLayer::create(mode, storyStage(), completed,
                                       [this](ResultMenuLayer* menu, bool done, Choice choice) {
                                           EXPECT_NE(menu, nullptr);
                                           reported.push_back({done, choice});
                                       });
    }

    // Added to the running scene, which starts its entry animation.
    ResultMenuLayer* openMenu(game::Type mode, bool completed)
    {
        // The scene is made once per test; a second menu joins it, and the frame count goes on.
        if (scene == nullptr) {
            scene = runPlainScene();
        }
        ResultMenuLayer* menu = makeMenu(mode, completed);
        // Set before the menu is added, because adding starts the entry. An end reported during
        // advance stores the count from before that advance, since elapsedFrames grows after the
        // frames have run; the tests use how many ends there are, not the stored numbers.
        menu->setAnimationCallback([this](ResultMenuLayer*) { animationEnds.push_back(elapsedFrames); });
        scene->addChild(menu);
        return menu;
    }

    void advance(int frames)
    {
        runFrames(frames);
        elapsedFrames += frames;
    }

    // Frames of 1/60 s until that time.
    static int frameAt(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
    // The time counts from the start of the test, not from the opening of a menu, so it must not
    // lie behind the frames already run. Going from 0.25 s to 0.35 s runs 21 - 15 = 6 frames.
    void advanceTo(float seconds) { advance(frameAt(seconds) - elapsedFrames); }

    static std::vector<int> cardTypes(ResultMenuLayer* menu)
    {
        std::vector<int> types;
        for (ResultCard* card : menu->getCards()) {
            types.push_back(card->getType());
        }
        return types;
    }

    // A card sits inside the button that takes its touches and that the entry shows or hides, so
    // the parent is what the tests tap and measure.
    static std::vector<platform::Node*> cardButtons(ResultMenuLayer* menu)
    {
        std::vector<platform::Node*> buttons;
        for (ResultCard* card : menu->getCards()) {
            buttons.push_back(card->getParent());
        }
        return buttons;
    }

    // A tag is the number of a Choice: 2 is SHARE_IMAGE, 5 is NEXT and 0 is RETRY.
    static std::vector<int> buttonTags(ResultMenuLayer* menu)
    {
        std::vector<int> tags;
        for (platform::Node* button : menu->getButtonRow()->getChildren()) {
            tags.push_back(button->getTag());
        }
        return tags;
    }

    platform::Node* rowButton(ResultMenuLayer* menu, Choice choice) const
    {
        return menu->getButtonRow()->getChildByTag(choice);
    }

    platform::Scene* scene = nullptr;
    std::vector<Reported> reported;
    std::vector<int> animationEnds;
    int elapsedFrames = 0;
};

TEST_F(ResultMenuLayerTest, EachPlayModeHasItsMenuAndEveryChoiceItsCard)
{
    EXPECT_NE(dynamic_cast<BasicResultMenuLayer*>(makeMenu(game::STORY, true)), nullptr);
    EXPECT_NE(dynamic_cast<CraftResultMenuLayer*>(makeMenu(game::USER, true)), nullptr);
    EXPECT_NE(dynamic_cast<FestivalResultMenuLayer*>(makeMenu(game::FESTIVAL, true)), nullptr);
    EXPECT_EQ(makeMenu(game::NONE, true), nullptr);
    EXPECT_EQ(makeMenu(static_cast<game::Type>(-1), true), nullptr);
    EXPECT_EQ(makeMenu(game::USER, false)->getGameType(), game::USER);

    // Choices 0 and 5 are retry and next, which exist as buttons in the row and have no card. The
    // value 9 lies past the last choice with a card and gives NONE too.
    const std::vector<std::pair<int, ResultCard::Type>> cards {
        {0, ResultCard::NONE},       {1, ResultCard::REPLAY}, {2, ResultCard::SHARE}, {3, ResultCard::COIN},
        {4, ResultCard::OTHER_PLAY}, {5, ResultCard::NONE},   {6, ResultCard::LIKE},  {7, ResultCard::FAVORITE},
        {8, ResultCard::BUILDER},    {9, ResultCard::NONE}};
    for (const auto& [choice, card] : cards) {
        EXPECT_EQ(ResultMenuLayer::cardTypeOf(static_cast<Choice>(choice)), card) << choice;
    }
}

TEST_F(ResultMenuLayerTest, TheLayoutPutsTheContentAboveTheButtonRow)
{
    ResultMenuLayer* menu = openMenu(game::STORY, true);
    EXPECT_EQ(menu->getContentSize(), platform::Size(1136, 640));
    EXPECT_THAT(cardTypes(menu), ElementsAre(ResultCard::REPLAY, ResultCard::SHARE, ResultCard::COIN));

    // The button row: 260 x 70 buttons 40 apart, centred, 40 above the bottom.
    const platform::Rect buttons = worldRect(menu->getButtonRow());
    // Two buttons and one gap make 260 + 40 + 260 = 560; centred in a width of 1136, the row
    // reaches from 288 to 848.
    EXPECT_FLOAT_EQ(buttons.size.width, 260.0f * 2 + 40.0f);
    EXPECT_FLOAT_EQ(buttons.size.height, 70.0f);
    EXPECT_FLOAT_EQ(buttons.getMidX(), 568.0f);
    EXPECT_FLOAT_EQ(buttons.getMinY(), 40.0f);

    // The content column: the logo at 0.8, then 25 below it the row; centred above the buttons.
    const platform::Rect content = worldRect(menu->getContentColumn());
    EXPECT_FLOAT_EQ(content.getMidX(), 568.0f);
    // The buttons take up the lowest 40 + 70 = 110, and the middle of what is left up to 640 is
    // (110 + 640) / 2 = 375, the same as 320 + 55.
    EXPECT_FLOAT_EQ(content.getMidY(), 320.0f + (70.0f + 40.0f) / 2.0f);
    ASSERT_NE(menu->getTitleLogo(), nullptr);
    EXPECT_FLOAT_EQ(menu->getTitleLogo()->getScale(), 0.8f);
    const platform::Rect logo = menu->getTitleLogo()->getBoundingBox();
    const platform::Rect row = worldRect(menu->getRow());
    // The bounding box already includes the scale of 0.8, so the space above the row is the drawn
    // height of the logo plus the gap.
    EXPECT_FLOAT_EQ(content.getMaxY() - row.getMaxY(), logo.size.height + 25.0f);

    // The 504-wide thumbnail, then 60 to its right the card column, its top 8 below the thumbnail's.
    const platform::Rect thumbnail = worldRect(menu->getThumbnailButton());
    EXPECT_FLOAT_EQ(thumbnail.size.width, 504.0f);
    // The height keeps the proportions of the image written in SetUp, about 283.94. It is not a
    // round number, hence the small tolerance.
    EXPECT_NEAR(thumbnail.size.height, 640.0f * 504.0f / 1136.0f, 1e-3f);
    EXPECT_FLOAT_EQ(thumbnail.getMinX(), row.getMinX());
    EXPECT_FLOAT_EQ(thumbnail.getMaxY(), row.getMaxY());
    const platform::Rect cards = worldRect(menu->getCardColumn());
    EXPECT_NEAR(cards.getMinX() - thumbnail.getMaxX(), 60.0f, 1e-3f);
    EXPECT_NEAR(thumbnail.getMaxY() - cards.getMaxY(), 8.0f, 1e-3f);

    // Cards 25 apart, left edges together.
    const std::vector<platform::Node*> items = cardButtons(menu);
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 1; i < items.size(); ++i) {
        // y grows upwards, so the lower edge of one card minus the upper edge of the next is the
        // gap. The 25 holds for these three cards; the column of four in a later test is set
        // closer, at 15.
        EXPECT_FLOAT_EQ(worldRect(items[i - 1]).getMinY() - worldRect(items[i]).getMaxY(), 25.0f);
        EXPECT_FLOAT_EQ(worldRect(items[i]).getMinX(), cards.getMinX());
    }
}

TEST_F(ResultMenuLayerTest, AWindowMuchTallerThanTheStageHasNoTitleLogo)
{
    // The window has to be opened before the menu, which is laid out for the size it finds.
    openWindow(852.0f);
    ResultMenuLayer* menu = openMenu(game::STORY, true);
    EXPECT_EQ(menu->getTitleLogo(), nullptr);
    // The column then holds just the row, with no empty place kept for the logo.
    EXPECT_EQ(menu->getContentColumn()->getChildrenCount(), 1u);
}

TEST_F(ResultMenuLayerTest, TheButtonRowFollowsTheVerdictAndThePlayMode)
{
    // Tags and texts belong together by position. Retry comes with a failure; next comes with a
    // success in story and festival play, while a completed user stage leaves sharing as its one
    // button.
    struct Case {
        game::Type mode;
        bool completed;
        std::vector<int> tags;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases {
        {game::STORY, true, {2, 5}, {"GAME_RESULT_SHARE_IMAGE", "GAME_RESULT_NEXT"}},
        {game::STORY, false, {2, 0}, {"GAME_RESULT_SHARE_IMAGE", "GAME_RESULT_RETRY"}},
        {game::USER, true, {2}, {"GAME_RESULT_SHARE_IMAGE"}},
        {game::USER, false, {2, 0}, {"GAME_RESULT_SHARE_IMAGE", "GAME_RESULT_RETRY"}},
        {game::FESTIVAL, true, {2, 5}, {"GAME_RESULT_SHARE_IMAGE", "GAME_RESULT_NEXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.completed);
        ResultMenuLayer* menu = makeMenu(c.mode, c.completed);
        EXPECT_THAT(buttonTags(menu), ElementsAreArray(c.tags));
        for (std::size_t i = 0; i < c.tags.size(); ++i) {
            auto* button = dynamic_cast<RoundButton*>(menu->getButtonRow()->getChildren().at(i));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getContentSize(), RoundButton::DEFAULT_SIZE);
            EXPECT_EQ(button->getFrame()->getColor(),
                      c.tags[i] == 2 ? ResultMenuLayer::SHARE_BUTTON_COLOR : ResultMenuLayer::PLAY_BUTTON_COLOR);
            auto* label = dynamic_cast<platform::Label*>(button->getFrame()->getContent());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), translated(c.texts[i]));
            EXPECT_FLOAT_EQ(label->getFontSize(), 30.0f);
            EXPECT_EQ(label->getColor(), platform::Color3B::WHITE);
        }
    }
}

TEST_F(ResultMenuLayerTest, TheEntryBringsInThumbnailCardsAndButtonsOneStepApartThenTheBadge)
{
    ResultMenuLayer* menu = openMenu(game::STORY, true);
    const std::vector<platform::Node*> cards = cardButtons(menu);
    ASSERT_EQ(cards.size(), 3u);
    // Before the first frame these parts are hidden already, so they do not flash up at full
    // strength. The thumbnail and the row start at opacity 0 and fade in, while the cards are
    // switched from invisible to visible.
    EXPECT_EQ(menu->getThumbnailButton()->getOpacity(), 0);
    EXPECT_EQ(menu->getButtonRow()->getOpacity(), 0);
    for (platform::Node* card : cards) {
        EXPECT_FALSE(card->isVisible());
    }

    advanceTo(0.15f);
    EXPECT_GT(menu->getThumbnailButton()->getOpacity(), 0);
    EXPECT_LT(menu->getThumbnailButton()->getOpacity(), 255);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The thumbnail has the first step, so the cards follow at 0.3, 0.6 and 0.9 s. Each is
        // checked about 3 frames before and after its time, to leave room for rounding.
        const float shownAt = 0.3f * static_cast<float>(i + 1);
        advanceTo(shownAt - 0.05f);
        EXPECT_FALSE(cards[i]->isVisible()) << i;
        advanceTo(shownAt + 0.05f);
        EXPECT_TRUE(cards[i]->isVisible()) << i;
    }
    EXPECT_EQ(menu->getThumbnailButton()->getOpacity(), 255);
    // The step after the last card, from 1.2 to 1.5 s, belongs to the button row, which is partly
    // faded in at 1.35 s. The badge waits until that fade is over.
    advanceTo(1.2f - 0.05f);
    EXPECT_EQ(menu->getButtonRow()->getOpacity(), 0);
    advanceTo(1.35f);
    EXPECT_GT(menu->getButtonRow()->getOpacity(), 0);
    EXPECT_LT(menu->getButtonRow()->getOpacity(), 255);
    EXPECT_EQ(menu->getThumbnail()->getBadge(), nullptr);
    advanceTo(1.5f + 0.05f);
    EXPECT_EQ(menu->getButtonRow()->getOpacity(), 255);
    ASSERT_NE(menu->getThumbnail()->getBadge(), nullptr);

    // The star burst ends 1.04 s after the badge appeared.
    advanceTo(1.5f + 1.04f - 0.05f);
    EXPECT_THAT(animationEnds, IsEmpty());
    advanceTo(1.5f + 1.04f + 0.05f);
    EXPECT_EQ(animationEnds.size(), 1u);
    // Run well past the end, to show that it is reported once and not again.
    advanceTo(5.0f);
    EXPECT_EQ(animationEnds.size(), 1u);
}

TEST_F(ResultMenuLayerTest, WithoutAThumbnailTheEntryEndsWhenTheButtonRowHasFadedIn)
{
    // Another folder hides the image written by SetUp, so the menu finds nothing to make a
    // thumbnail from.
    useWritableFolder("no_images");
    ResultMenuLayer* menu = openMenu(game::STORY, false);
    ASSERT_EQ(menu->getThumbnailButton(), nullptr);
    EXPECT_EQ(menu->getThumbnail(), nullptr);
    EXPECT_EQ(menu->getRow()->getChildrenCount(), 1u);
    const std::vector<platform::Node*> cards = cardButtons(menu);
    ASSERT_EQ(cards.size(), 3u);

    // Cards at 0, 0.3 and 0.6 s, the buttons from 0.9 to 1.2 s.
    advance(2);
    EXPECT_TRUE(cards[0]->isVisible());
    EXPECT_FALSE(cards[1]->isVisible());
    advanceTo(0.6f + 0.05f);
    EXPECT_TRUE(cards[2]->isVisible());
    advanceTo(1.2f - 0.05f);
    EXPECT_THAT(animationEnds, IsEmpty());
    EXPECT_GT(menu->getButtonRow()->getOpacity(), 0);
    advanceTo(1.2f + 0.05f);
    EXPECT_EQ(menu->getButtonRow()->getOpacity(), 255);
    EXPECT_EQ(animationEnds.size(), 1u);
}

TEST_F(ResultMenuLayerTest, EveryTouchReportsItsChoiceAndTheVerdict)
{
    ResultMenuLayer* cleared = openMenu(game::STORY, true);
    advanceTo(3.0f);
    ASSERT_EQ(cleared->getThumbnail()->getType(), ResultThumbnail::IMAGE);
    tapOn(cleared->getThumbnailButton());
    for (platform::Node* card : cardButtons(cleared)) {
        tapOn(card);
    }
    tapOn(rowButton(cleared, Choice::SHARE_IMAGE));
    tapOn(rowButton(cleared, Choice::NEXT));
    EXPECT_THAT(reported,
                ElementsAre(Reported {true, Choice::SHARE_IMAGE}, Reported {true, Choice::REPLAY},
                            Reported {true, Choice::SHARE_IMAGE}, Reported {true, Choice::COIN},
                            Reported {true, Choice::SHARE_IMAGE}, Reported {true, Choice::NEXT}));

    reported.clear();
    // With recorded thumbnails the menu shows a video instead of the image, and a touch on it then
    // means replay; on the plain image above it meant sharing.
    recordThumbnails(2);
    ResultMenuLayer* failed = openMenu(game::STORY, false);
    advanceTo(6.0f);
    ASSERT_EQ(failed->getThumbnail()->getType(), ResultThumbnail::VIDEO);
    tapOn(failed->getThumbnailButton());
    tapOn(rowButton(failed, Choice::RETRY));
    EXPECT_THAT(reported, ElementsAre(Reported {false, Choice::REPLAY}, Reported {false, Choice::RETRY}));
}

TEST_F(ResultMenuLayerTest, SwitchedOffMenusLeaveTheThumbnailTouchable)
{
    ResultMenuLayer* menu = openMenu(game::STORY, true);
    advanceTo(3.0f);
    // Cards and row buttons are switched off together, but the thumbnail is not part of that, so
    // one of the next three touches is reported.
    menu->setEnabled(false);
    tap(test_support::drawnCentre(cardButtons(menu).front()));
    tap(test_support::drawnCentre(rowButton(menu, Choice::NEXT)));
    tapOn(menu->getThumbnailButton());
    EXPECT_THAT(reported, ElementsAre(Reported {true, Choice::SHARE_IMAGE}));
    menu->setEnabled(true);
    tapOn(rowButton(menu, Choice::NEXT));
    EXPECT_EQ(reported.size(), 2u);

    // Without a choice callback a touch does nothing.
    menu->removeFromParent();
    // The first menu has left the scene, so it cannot answer the touch in place of this one. The
    // count staying at 2 then shows that the touch had no effect.
    auto* silent = ResultMenuLayer::create(game::STORY, storyStage(), true, {});
    scene->addChild(silent);
    advanceTo(6.0f);
    tapOn(silent->getThumbnailButton());
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(ResultMenuLayerTest, TheColumnHoldsFourCardsAndTakesCardsInAndOut)
{
    ResultMenuLayer* menu = openMenu(game::USER, true);
    advanceTo(3.0f);
    // builder, like, favourite, coin; the replay card would be the fifth.
    EXPECT_THAT(cardTypes(menu),
                ElementsAre(ResultCard::BUILDER, ResultCard::LIKE, ResultCard::FAVORITE, ResultCard::COIN));
    const std::vector<platform::Node*> items = cardButtons(menu);
    EXPECT_FLOAT_EQ(worldRect(items[0]).getMinY() - worldRect(items[1]).getMaxY(), 15.0f);

    // None of these adds a card: the column is full with four, and retry and next have no card to
    // add.
    for (Choice refused : {Choice::OTHER_PLAY, Choice::RETRY, Choice::NEXT}) {
        menu->enable(refused);
    }
    EXPECT_EQ(menu->getCards().size(), 4u);

    menu->disable(Choice::COIN);
    EXPECT_THAT(cardTypes(menu), ElementsAre(ResultCard::BUILDER, ResultCard::LIKE, ResultCard::FAVORITE));
    // Taking out the coin card has made room for this one. The second call adds nothing, since the
    // card is already in the column.
    menu->enable(Choice::REPLAY);
    menu->enable(Choice::REPLAY);
    EXPECT_THAT(cardTypes(menu),
                ElementsAre(ResultCard::BUILDER, ResultCard::LIKE, ResultCard::FAVORITE, ResultCard::REPLAY));
    platform::Node* replay = cardButtons(menu).back();
    EXPECT_TRUE(replay->isVisible());
    EXPECT_LT(worldRect(replay).getMaxY(), worldRect(cardButtons(menu)[2]).getMinY());
    // The changed column is laid out anew, so its top is still 8 below the top of the thumbnail.
    EXPECT_FLOAT_EQ(worldRect(menu->getThumbnailButton()).getMaxY() - worldRect(menu->getCardColumn()).getMaxY(), 8.0f);
    tapOn(replay);
    EXPECT_THAT(reported, ElementsAre(Reported {true, Choice::REPLAY}));

    menu->setActivated(Choice::FAVORITE, true);
    auto* favourite = dynamic_cast<platform::Label*>(menu->getCards()[2]->getContentsNode());
    EXPECT_EQ(favourite->getString(), translated("GAME_RESULT_UNFAVORITE"));
    // The coin card is gone by now, so the call has to pass without a card to change.
    menu->setActivated(Choice::COIN, true);
}

TEST_F(ResultMenuLayerTest, DisablingTakesTheCardFirstAndThenTheButton)
{
    ResultMenuLayer* failed = makeMenu(game::STORY, false);
    // A failed story has neither a card nor a button for next, so nothing changes.
    failed->disable(Choice::NEXT);
    EXPECT_THAT(buttonTags(failed), ElementsAre(Choice::SHARE_IMAGE, Choice::RETRY));
    EXPECT_EQ(failed->getCards().size(), 3u);

    ResultMenuLayer* cleared = openMenu(game::STORY, true);
    // Sharing is offered twice, as a card and as a button. One call removes one of them, the card
    // first, so it takes a second call to clear both places.
    cleared->disable(Choice::SHARE_IMAGE);
    EXPECT_THAT(cardTypes(cleared), ElementsAre(ResultCard::REPLAY, ResultCard::COIN));
    EXPECT_THAT(buttonTags(cleared), ElementsAre(Choice::SHARE_IMAGE, Choice::NEXT));
    cleared->disable(Choice::SHARE_IMAGE);
    EXPECT_THAT(buttonTags(cleared), ElementsAre(Choice::NEXT));
    // The remaining button is centred anew: 260 wide around 568, it reaches from 438 to 698.
    const platform::Rect buttons = worldRect(cleared->getButtonRow());
    EXPECT_FLOAT_EQ(buttons.size.width, 260.0f);
    EXPECT_FLOAT_EQ(buttons.getMidX(), 568.0f);
    EXPECT_FLOAT_EQ(buttons.getMinY(), 40.0f);
    // Asking again for a choice already gone, or for one this menu did not have, changes nothing.
    cleared->disable(Choice::SHARE_IMAGE);
    cleared->disable(Choice::LIKE);
    EXPECT_THAT(buttonTags(cleared), ElementsAre(Choice::NEXT));
    EXPECT_EQ(cleared->getCards().size(), 2u);
}

} // namespace

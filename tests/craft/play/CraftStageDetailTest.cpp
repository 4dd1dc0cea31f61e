// The stage detail popup's figures and layout, its review board, the report flow, and
// the builder popup it leads to.
#include "app/common/SpriteFrameManager.h"
#include "app/popup/CardPopupAction.h"
#include "craft/play/CraftReviewBoard.h"
#include "craft/play/CraftStageBanReportPopup.h"
#include "craft/play/CraftStageDetailPopup.h"
#include "craft/play/CraftStageDetailPopupProcedure.h"
#include "craft/play/CraftUserInformationPopup.h"
#include "craft/play/CraftUserInformationPopupProcedure.h"
#include "craft/service/StageCraftManager.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileUtils.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "player/data/UserDataManager.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "tests/select/HubFixture.h"
#include "tests/support/GameSheets.h"
#include "tests/support/StageServiceFixture.h"
#include "ui/LevelCard.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Two placed objects in the JSON array form that a stage's structure field carries. record() gives
// it to each stage, so every popup here has the same picture to draw.
const char* const STAGE_JSON = R"([{"type":12,"position":[400,300]},{"type":13,"position":[700,300]}])";

// Runs the popups over the hub scene with the test stage service behind them. record() supplies
// the stage shown, connect() decides whether the player counts as signed in, and
// publishedReports() reads back what the report flow sent.
class CraftStageDetailTest : public test_support::WithStageService<select_test::HubFixture> {
protected:
    void SetUp() override
    {
        WithStageService::SetUp();
        // The popups load their own sheets by the game's "res/texture/" paths.
        platform::FileUtils::getInstance()->addSearchPath(
            std::filesystem::weakly_canonical(PLINKORA_RESOURCE_ROOT).string() + "/");
        // Those of the hub, where the popups open.
        sheets.hold(LevelSelectSceneData::create(Folder::NEW, LevelSelect::STAGE_SELECT, stage::Index(0, 1))
                        ->getSpriteFramesFiles());
    }
    // Undoes SetUp in reverse: the held sheets go first, then the base fixture that was set up
    // before them.
    void TearDown() override
    {
        sheets.release();
        WithStageService::TearDown();
    }

    // Switches the sign-in state on the Java side. The popup is built after the call in the report
    // test, because its review board and report button are decided at creation.
    void connect(bool connected) { javaSide->gameServices().setConnected(connected); }

    // A published stage by the given builder. The default id differs from the "me" the report test
    // signs in with, so by default the stage belongs to somebody else.
    static stage::remote::Information record(const std::string& builder = "builder")
    {
        stage::remote::Information stage;
        stage.stageId = "s7";
        stage.status = stage::remote::PUBLISHED;
        // One below a thousand, so that a single like also has to bring in the thousands
        // separator: 999 becomes "1,000".
        stage.likeCount = 999;
        stage.structure = STAGE_JSON;
        stage.user.userId = builder;
        stage.user.name = "Bo";
        stage.user.countryCode = "JP";
        return stage;
    }

    // Whether the node or one below it is a label of the text.
    static bool showsText(const platform::Node* node, const std::string& text)
    {
        // The node itself is tested before its children, so a label may be passed directly. The
        // text must match in full, and a label with another text does not end the search, since
        // its own children are still visited.
        if (const auto* label = dynamic_cast<const platform::Label*>(node)) {
            if (label->getString() == text) {
                return true;
            }
        }
        for (const platform::Node* child : node->getChildren()) {
            if (showsText(child, text)) {
                return true;
            }
        }
        return false;
    }

    // Collects only the message bodies, in the order they were published. An empty result
    // therefore means that nothing was sent at all.
    std::vector<std::string> publishedReports() const
    {
        std::vector<std::string> reports;
        for (const auto& message : javaSide->pushTopics().getPublishedMessages()) {
            reports.push_back(message.message);
        }
        return reports;
    }

    GameSheets sheets;
};

// The popup is created but never opened, as only its label texts are read. The negative row shows
// that the clamp comes before the division: -3 of -9 would otherwise give a third, not 0%. The 0
// of 0 row must give 0% without dividing by zero.
TEST_F(CraftStageDetailTest, FiguresAreGroupedRatedAndNeverNegative)
{
    // The expected rate is plain text and its decimals are not uniform: 1 of 8 reads "12.50%",
    // while 4 of 21, which is 19.047 percent, reads "19.0%". A change to the rounding or the
    // format has to keep both rows.
    struct Case {
        int success;
        int challenge;
        std::string counts;
        std::string rate;
    };
    for (const Case& c :
         {Case {1234, 56789, "( 1,234 / 56,789 )", "2.17%"}, Case {1, 8, "( 1 / 8 )", "12.50%"},
          Case {4, 21, "( 4 / 21 )", "19.0%"}, Case {0, 0, "( 0 / 0 )", "0%"}, Case {-3, -9, "( 0 / 0 )", "0%"}}) {
        SCOPED_TRACE(c.counts);
        stage::remote::Information stage = record();
        stage.successCount = c.success;
        stage.challengeCount = c.challenge;
        CraftStageDetailPopup* popup = CraftStageDetailPopup::create(CraftStageDetailPopup::BEGIN, stage, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getCountsLabel()->getString(), c.counts);
        EXPECT_EQ(popup->getRateLabel()->getString(), c.rate);
    }
}

// The limit is twelve characters followed by "...". A name of exactly twelve stays whole and one
// of thirteen loses its last letter.
TEST_F(CraftStageDetailTest, NamesAreCutByCharactersAndTheCardAndPictureSitInPlace)
{
    struct Case {
        std::string name;
        std::string shown;
    };
    // The Japanese letters take three bytes each in UTF-8, so a cut at twelve bytes would leave
    // only four of them. The stray bytes ff and fe count as one character each: with ten letters
    // they fill the twelve. Their literal is split in two because a hex escape would otherwise
    // swallow the "abcdef" after it.
    for (const Case& c : {Case {"abcdefghijklm", "abcdefghijkl..."}, Case {"abcdefghijkl", "abcdefghijkl"},
                          Case {"ああああああああああああああ", "ああああああああああああ..."},
                          Case {"\xff\xfe"
                                "abcdefghijk",
                                "\xff\xfe"
                                "abcdefghij..."}}) {
        SCOPED_TRACE(c.name);
        stage::remote::Information stage = record();
        stage.user.name = c.name;
        CraftStageDetailPopup* popup = CraftStageDetailPopup::create(CraftStageDetailPopup::END, stage, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getNameLabel()->getString(), c.shown);
        ASSERT_NE(popup->getStageCard(), nullptr);
        // The position is checked for every name, so neither a long nor a malformed one may push
        // the card or the picture from its place.
        EXPECT_FLOAT_EQ(popup->getStageCard()->getBoundingBox().getMinX(), 80.0f);
        EXPECT_EQ(popup->getPictureMenu()->getBoundingBox().origin, platform::Vec2(730.0f, 265.0f));
        EXPECT_EQ(popup->getPlayButton(), nullptr) << "the end variant offers share only";
        EXPECT_NE(popup->getShareButton(), nullptr);
    }
}

// Builds the board alone, without the popup around it, and records each callback. The like goes
// one way, from SECOND to FIRST, and then locks, while the favourite can be switched on and off
// again.
TEST_F(CraftStageDetailTest, ALikeTouchShowsTheCountWithTheLikeAndCannotBeTakenBack)
{
    // The board's frames come with the detail popup's sheet.
    SpriteFrameManager::getInstance()->addSpriteFrames(sprite::STAGE_INFO);
    std::vector<std::pair<craft::review::Type, toggle::state>> reviews;
    CraftReviewBoard* board = CraftReviewBoard::create(
        record(), [&](craft::review::Type type, toggle::state state) { reviews.emplace_back(type, state); });
    ASSERT_NE(board, nullptr);
    board->setPosition(400.0f, 300.0f);
    scene->addChild(board);
    ToggleButton* like = board->getLikeToggle();
    EXPECT_EQ(like->getState(), toggle::SECOND);
    EXPECT_TRUE(showsText(like, "999"));
    press(like);
    EXPECT_EQ(like->getState(), toggle::FIRST);
    EXPECT_FALSE(like->isEnabled());
    // Touches the locked button where it is drawn. Nothing may come of it: the list of reviews
    // below holds a single LIKE.
    tap(test_support::drawnCentre(like));
    press(board->getFavoriteToggle());
    press(board->getFavoriteToggle());
    using Review = std::pair<craft::review::Type, toggle::state>;
    // Both the order and the number of callbacks are compared. The second favourite press reports
    // SECOND, which is how taking it back is told from setting it.
    EXPECT_EQ(reviews,
              (std::vector<Review> {{craft::review::LIKE, toggle::FIRST},
                                    {craft::review::FAVORITE, toggle::FIRST},
                                    {craft::review::FAVORITE, toggle::SECOND}}));
    EXPECT_TRUE(showsText(like, "1,000"));

    // A stage the player already liked starts out locked, with no touch needed. The callback may
    // be null here since nothing is pressed.
    stage::remote::Information liked = record();
    liked.like = true;
    EXPECT_FALSE(CraftReviewBoard::create(liked, nullptr)->getLikeToggle()->isEnabled());
    // Pairs with the sheet added by hand at the start of this test.
    SpriteFrameManager::getInstance()->removeSpriteFrames(sprite::STAGE_INFO);
}

// First checks who is offered the board and the report button, then walks one report through the
// procedure: denied, allowed, and asked for once more.
TEST_F(CraftStageDetailTest, AReportIsOfferedToOthersSignedInAndSentOnce)
{
    struct Case {
        std::string name;
        bool signedIn;
        std::string builder;
        bool board;
        bool report;
    };
    // This id plays two parts: it makes the second row's stage the player's own, and it is the
    // unique_user_id expected in the published report.
    UserDataManager::getInstance()->setId("me");
    // Signed out, the popup has neither board nor report button. The builder keeps the board but
    // cannot report their own stage. The row for another player comes last because it leaves the
    // player signed in, which the flow below relies on.
    for (const Case& c :
         {Case {"signed out", false, "builder", false, false}, Case {"the builder", true, "me", true, false},
          Case {"another player", true, "builder", true, true}}) {
        SCOPED_TRACE(c.name);
        connect(c.signedIn);
        CraftStageDetailPopup* popup =
            CraftStageDetailPopup::create(CraftStageDetailPopup::BEGIN, record(c.builder), nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getReviewBoard() != nullptr, c.board);
        EXPECT_EQ(popup->getReportButton() != nullptr, c.report);
    }

    std::vector<CraftStageDetailPopup::Choice> heard;
    // Here the procedure opens the popup itself, so it is fetched from the top of the popup stack.
    // The callback hears every choice, including those that send nothing.
    CraftStageDetailPopupProcedure::process(
        CraftStageDetailPopupProcedure::STAGE_SELECT, CraftStageDetailPopup::BEGIN, record(),
        [&](CraftStageDetailPopup*, const stage::remote::Information&, CraftStageDetailPopup::Choice choice,
            toggle::state) { heard.push_back(choice); });
    auto* detail = topPopup<CraftStageDetailPopup>();
    ASSERT_NE(detail, nullptr);
    press(detail->getReportButton());
    ASSERT_NE(topPopup<CraftStageBanReportPopup>(), nullptr);
    // A denial leads back to the very same detail popup, not a new one, and publishes nothing.
    press(topPopup<CraftStageBanReportPopup>()->getDenyButton());
    EXPECT_EQ(topPopup<CraftStageDetailPopup>(), detail);
    EXPECT_TRUE(publishedReports().empty());
    // The closed question takes the touches until its 0.7 s close animation removed it.
    runFor(0.8f);
    press(detail->getReportButton());
    press(topPopup<CraftStageBanReportPopup>()->getAllowButton());
    // The red icon is set as soon as the question is allowed, before the closing animation has
    // run.
    EXPECT_EQ(detail->getReportIcon()->getColor(), platform::Color3B(255, 0, 0));
    runFor(0.8f);
    press(detail->getReportButton());
    EXPECT_EQ(topPopup<CraftStageDetailPopup>(), detail) << "a reported stage offers no second report";
    // Exactly one message for three presses. The stage id comes from record() and the user id from
    // the one set at the top of the test.
    EXPECT_EQ(publishedReports(),
              std::vector<std::string> {R"({"stage_id":"s7","type":"undefined","unique_user_id":"me"})"});
    // The callback reports the press and not its result: the denied one, the allowed one and the
    // one that opened no question each count as REPORT.
    EXPECT_EQ(heard, std::vector<CraftStageDetailPopup::Choice>(3, CraftStageDetailPopup::REPORT));
}

// Opens each popup on the screen and touches its buttons by position, so a button that is drawn
// off the card or covered would fail here although its callback is wired.
TEST_F(CraftStageDetailTest, RowButtonsLieOnTheCardAndAnswerATouchAtTheirMiddle)
{
    // The button is held as a pointer to its getter, because the popup it belongs to is created
    // only inside the loop.
    struct Case {
        CraftStageDetailPopup::Type type;
        RoundButton* (CraftStageDetailPopup::*button)() const;
        CraftStageDetailPopup::Choice answer;
    };
    using Detail = CraftStageDetailPopup;
    for (const Case& c : {Case {Detail::BEGIN, &Detail::getShareButton, Detail::SHARE},
                          Case {Detail::BEGIN, &Detail::getPlayButton, Detail::PLAY},
                          Case {Detail::END, &Detail::getShareButton, Detail::SHARE}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.answer));
        std::vector<CraftStageDetailPopup::Choice> answers;
        CraftStageDetailPopup* popup = CraftStageDetailPopup::create(
            c.type, record(),
            [&](CraftStageDetailPopup*, const stage::remote::Information&, CraftStageDetailPopup::Choice choice,
                toggle::state) { answers.push_back(choice); });
        ASSERT_NE(popup, nullptr);
        popups()->open(popup, nullptr);
        // The opening time has to pass before the picture is saved and the card touched, since
        // both need the popup at its final place.
        runFor(CardPopupAction::OPEN_SECONDS);
        // Type and answer together keep the file names apart: share occurs in both variants, so
        // the answer alone would let one picture replace another.
        saveScreen("detail-" + std::to_string(c.type) + "-" + std::to_string(c.answer));
        touchOnCard(popup, (popup->*c.button)());
        EXPECT_EQ(answers, std::vector<CraftStageDetailPopup::Choice> {c.answer});
        // Closes the popup and runs a frame so that the next row opens its own on an empty stack.
        popups()->closeAll();
        runFrames(1);
    }

    // A counter instead of a flag, so that one touch answered twice would fail as well.
    int shown = 0;
    auto* builder = CraftUserInformationPopup::create(
        record().user, [&](CraftUserInformationPopup*, CraftUserInformationPopup::Choice) { ++shown; });
    ASSERT_NE(builder, nullptr);
    popups()->open(builder, nullptr);
    runFor(CardPopupAction::OPEN_SECONDS);
    saveScreen("builder");
    touchOnCard(builder, builder->getShowButton());
    EXPECT_EQ(shown, 1);
}

// The popup shows at most six cards, while the folder behind it keeps all eight stages for the
// list that the show button opens.
TEST_F(CraftStageDetailTest, TheBuilderPopupShowsSixOfEightStagesInTwoRowsAndANameAsText)
{
    for (int i = 0; i < 8; ++i) {
        store.addStage({record(), 0});
    }
    player::Information builder = record().user;
    // The "%s" would be replaced or read a missing argument if the name were used as a format
    // string. Finding it unchanged in the title proves that it is handled as text.
    builder.name = "50%s off";
    CraftUserInformationPopupProcedure::process(builder, nullptr);
    settle();
    auto* popup = topPopup<CraftUserInformationPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getTitleLabel()->getString().find("50%s off"), std::string::npos);
    const auto& cards = popup->getStageCards();
    ASSERT_EQ(cards.size(), 6u);
    // Depth is measured downwards from the card's upper edge, because y grows upwards in the node
    // coordinates.
    const float top = CraftUserInformationPopup::CARD_HEIGHT;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::Rect box = cards[i]->getBoundingBox();
        // Three cards to a row, with i % 3 as the column and i / 3 as the row. Card 4 is in column
        // 1 of row 1: its left edge lies at 50 + 280 = 330 and its top 100 + 165 = 265 below the
        // card's.
        EXPECT_FLOAT_EQ(box.getMinX(), 50.0f + 280.0f * static_cast<float>(i % 3));
        EXPECT_FLOAT_EQ(top - box.getMaxY(), 100.0f + 165.0f * static_cast<float>(i / 3));
    }
    EXPECT_EQ(StageCraftManager::getInstance()->getStages(Folder::ONE_BUILDER).size(), 8u);
    // The popup leaves the stack at once, but the scene is looked at only after 0.8 s of frames.
    press(popup->getShowButton());
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
    runFor(0.8f);
    EXPECT_NE(dynamic_cast<LevelSelectScene*>(director->getRunningScene()), nullptr);
}

} // namespace

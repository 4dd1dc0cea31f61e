/*
 * Opens the dialogs of the stage editor and its test play and checks what each answers and when it
 * closes. Popups are created with a recording callback, opened through the popup manager and
 * driven by button presses, card touches or the back key. Many callbacks also record how many
 * popups are open at that moment, which proves whether a dialog closes before it reports. Confirm
 * popups and the report popup leave closing to others when a choice is made, while the limit,
 * stage-gone and start-failure popups close first.
 */
#include "app/common/SpriteFrameManager.h"
#include "app/popup/CardPopupAction.h"
#include "app/popup/ErrorPopup.h"
#include "craft/editor/CraftTutorial.h"
#include "craft/play/BasicFolderLockedPopup.h"
#include "craft/play/CancelFavoriteConfirmPopup.h"
#include "craft/play/CraftFailToStartStagePopupProcedure.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftObjectLimitErrorPopup.h"
#include "craft/play/CraftObjectLockedPopup.h"
#include "craft/play/CraftPublishConfirmPopup.h"
#include "craft/play/CraftPublishRetryPopup.h"
#include "craft/play/CraftSaveConfirmPopup.h"
#include "craft/play/CraftSaveRetryPopup.h"
#include "craft/play/CraftStageBanReportPopup.h"
#include "craft/play/CraftStageNotExistPopup.h"
#include "craft/play/DeleteStageConfirmPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "game/scene/StageData.h"
#include "platform/text/Label.h"
#include "platform/ui/MenuItem.h"
#include "tests/select/HubFixture.h"
#include "tests/support/GameSheets.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The hub's fixture with the sheets of the test play, over which the dialogs open.
class CraftDialogsTest : public select_test::HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        // The scene data is made just to ask which sprite sheets a test play needs, so this list
        // follows the scene and does not have to be kept by hand.
        sheets.hold(CraftGameSceneData::create(StageData::create(stage::remote::Information(), stage::Index(0, 1)),
                                               Folder::MYSTAGE, craft::source::TEST_PLAY, false)
                        ->getSpriteFramesFiles());
    }
    void TearDown() override
    {
        // The sheets are given back while the base fixture is still up, in the reverse order of
        // SetUp.
        sheets.release();
        HubFixture::TearDown();
    }

    GameSheets sheets;
};

const char* const STAGE_JSON = R"({"objects":[]})";

// A record with a fixed id and an empty stage; the tests vary nothing but its status.
stage::remote::Information recordWithStatus(stage::remote::Status status)
{
    stage::remote::Information record;
    record.stageId = "42";
    record.status = status;
    record.structure = STAGE_JSON;
    return record;
}

// One popup of the family: how it is made, and whether its close button, the back key
// and the corner close button close it.
struct ClosingCase {
    std::string name;
    std::function<Popup*()> make;
    // Whether getCloseButton gives a button at all, as opposed to null.
    bool hasCloseButton;
    // Whether the back key takes the popup off the screen. When false, the key is still consumed.
    bool backKeyCloses;
};

TEST_F(CraftDialogsTest, EachPopupClosesByItsCloseButtonAndBackKeyAsItsKindSays)
{
    // This callback does nothing, so a confirm popup that disappears in this test was closed by
    // its own button and not by whoever received the answer.
    const CraftConfirmPopup::ChoiceCallback ignore = [](CraftConfirmPopup*, CraftConfirmPopup::Choice) {};
    const std::vector<ClosingCase> cases = {
        {"save confirm", [&] { return CraftSaveConfirmPopup::create(STAGE_JSON, ignore); }, true, false},
        {"save retry", [&] { return CraftSaveRetryPopup::create(STAGE_JSON, ignore); }, false, false},
        {"publish confirm", [&] { return CraftPublishConfirmPopup::create(STAGE_JSON, false, ignore); }, false, false},
        {"publish retry", [&] { return CraftPublishRetryPopup::create(STAGE_JSON, ignore); }, false, false},
        {"delete", [&] { return DeleteStageConfirmPopup::create(recordWithStatus(stage::remote::PRIVATE), ignore); },
         true, false},
        {"cancel favourite",
         [&] { return CancelFavoriteConfirmPopup::create(recordWithStatus(stage::remote::PUBLISHED), ignore); }, true,
         false},
        {"limit", [] { return LimitCreateStagePopup::create(LevelSelect::STAGE_SELECT, nullptr); }, true, true},
        {"folder locked", [] { return BasicFolderLockedPopup::create(12, nullptr); }, true, true},
        {"object locked", [] { return CraftObjectLockedPopup::create(4); }, true, true},
        {"object limit", [] { return ErrorPopup::create(ErrorPopup::OBJECT_LIMIT, nullptr); }, true, true},
        {"stage gone", [] { return CraftStageNotExistPopup::create(nullptr); }, true, true},
        {"report", [] { return CraftStageBanReportPopup::create(nullptr); }, true, true},
        {"start failure",
         [] { return CraftFailToStartStagePopup::create(craft::deep_link::result::BAD_STAGE_ID, nullptr); }, true,
         true},
    };
    for (const ClosingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Popup* popup = c.make();
        ASSERT_NE(popup, nullptr);
        auto* closable = dynamic_cast<ClosablePopup*>(popup);
        ASSERT_NE(closable, nullptr);
        EXPECT_EQ(closable->getCloseButton() != nullptr, c.hasCloseButton);
        popups()->open(popup, nullptr);
        // The key counts as handled in every case, even when the popup refuses to close, so it
        // does not go on to the screen behind.
        EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
        EXPECT_EQ(popups()->getOpenedPopupCount(), c.backKeyCloses ? 0u : 1u);
        // Reached by the popups that ignore the back key but have a close button, such as the save
        // confirmation. Those with neither, such as the save retry, are left open here and cleared
        // by closeAll.
        if (!c.backKeyCloses && c.hasCloseButton) {
            press(closable->getCloseButton());
            EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
        }
        popups()->closeAll();
    }
}

TEST_F(CraftDialogsTest, ConfirmPopupsReportDenyAllowAndBackWithoutClosingThemselves)
{
    std::vector<CraftConfirmPopup::Choice> answers;
    auto* popup = CraftSaveConfirmPopup::create(
        STAGE_JSON, [&](CraftConfirmPopup*, CraftConfirmPopup::Choice choice) { answers.push_back(choice); });
    ASSERT_NE(popup, nullptr);
    popups()->open(popup, nullptr);
    press(popup->getDenyButton());
    press(popup->getAllowButton());
    popup->onAndroidBackKeyTouched();
    press(popup->getCloseButton());
    // Four inputs give three answers. Deny and allow each report themselves, and of the back key
    // and the close button just one adds the second DENY.
    EXPECT_EQ(answers,
              (std::vector<CraftConfirmPopup::Choice> {CraftConfirmPopup::DENY, CraftConfirmPopup::ALLOW,
                                                       CraftConfirmPopup::DENY}));
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);

    int deleteAnswers = 0;
    auto* remove =
        DeleteStageConfirmPopup::create(recordWithStatus(stage::remote::PUBLISHED),
                                        [&](CraftConfirmPopup*, CraftConfirmPopup::Choice) { ++deleteAnswers; });
    ASSERT_NE(remove, nullptr);
    // Called directly on a popup that was never opened. Unlike the save confirmation's full
    // sequence, the back key on the delete question gives no answer at all.
    remove->onAndroidBackKeyTouched();
    EXPECT_EQ(deleteAnswers, 0);
    EXPECT_EQ(remove->getScreenType(), analytics::screen::POPUP_CRAFT_REMOVE_CONFIRM);
}

// One button of a popup's row and the answer a touch on it gives.
struct RowButton {
    // Finds the button on the popup passed in, since each button of a row is tested on a fresh
    // popup.
    std::function<platform::Node*(Popup*)> button;
    std::string answer;
};

// A popup that writes every answer it gives into `answers`, and the buttons of its row.
struct RowCase {
    std::string name;
    // The popup's callback keeps a reference to the vector, which therefore has to outlive the
    // popup.
    std::function<Popup*(std::vector<std::string>& answers)> make;
    std::vector<RowButton> buttons;
};

// Wraps a button getter of one popup class so that it can be called on a plain Popup pointer,
// which is all the table stores. T is deduced from the getter, so a getter declared on
// CraftConfirmPopup serves all popups derived from it.
template <typename T>
std::function<platform::Node*(Popup*)> buttonOf(RoundButton* (T::*getter)() const)
{
    return [getter](Popup* popup) -> platform::Node* { return (dynamic_cast<T*>(popup)->*getter)(); };
}

CraftConfirmPopup::ChoiceCallback confirmAnswers(std::vector<std::string>& answers)
{
    // The reference is captured, not a copy, so the answers land in the caller's vector.
    return [&answers](CraftConfirmPopup*, CraftConfirmPopup::Choice choice) {
        answers.push_back(choice == CraftConfirmPopup::ALLOW ? "allow" : "deny");
    };
}

TEST_F(CraftDialogsTest, EveryButtonOfAPopupRowLiesOnTheCardAndAnswersATouchAtItsMiddle)
{
    // Shared by the seven rows whose popups derive from CraftConfirmPopup.
    const std::vector<RowButton> denyAllow = {{buttonOf(&CraftConfirmPopup::getDenyButton), "deny"},
                                              {buttonOf(&CraftConfirmPopup::getAllowButton), "allow"}};
    using Answers = std::vector<std::string>;
    const std::vector<RowCase> cases = {
        {"save-confirm", [](Answers& a) { return CraftSaveConfirmPopup::create(STAGE_JSON, confirmAnswers(a)); },
         denyAllow},
        {"save-retry", [](Answers& a) { return CraftSaveRetryPopup::create(STAGE_JSON, confirmAnswers(a)); },
         denyAllow},
        {"publish-confirm",
         [](Answers& a) { return CraftPublishConfirmPopup::create(STAGE_JSON, false, confirmAnswers(a)); }, denyAllow},
        {"tutorial-publish-confirm",
         [](Answers& a) { return CraftPublishConfirmPopup::create(STAGE_JSON, true, confirmAnswers(a)); }, denyAllow},
        {"publish-retry", [](Answers& a) { return CraftPublishRetryPopup::create(STAGE_JSON, confirmAnswers(a)); },
         denyAllow},
        {"delete",
         [](Answers& a) {
             return DeleteStageConfirmPopup::create(recordWithStatus(stage::remote::PRIVATE), confirmAnswers(a));
         },
         denyAllow},
        {"cancel-favourite",
         [](Answers& a) {
             return CancelFavoriteConfirmPopup::create(recordWithStatus(stage::remote::PUBLISHED), confirmAnswers(a));
         },
         denyAllow},
        {"folder-locked",
         [](Answers& a) {
             // This popup passes no choice to its callback, so the row records a fixed word for
             // it.
             return BasicFolderLockedPopup::create(12, [&a](BasicFolderLockedPopup*) { a.push_back("close"); });
         },
         {{buttonOf(&BasicFolderLockedPopup::getBottomButton), "close"}}},
        {"stage-gone",
         [](Answers& a) { return CraftStageNotExistPopup::create([&a](platform::Ref*) { a.push_back("back"); }); },
         {{buttonOf(&CraftStageNotExistPopup::getBackButton), "back"}}},
        {"report",
         [](Answers& a) {
             using Report = CraftStageBanReportPopup;
             return Report::create(
                 [&a](Report*, Report::Choice c) { a.push_back(c == Report::ALLOW ? "allow" : "deny"); });
         },
         {{buttonOf(&CraftStageBanReportPopup::getDenyButton), "deny"},
          {buttonOf(&CraftStageBanReportPopup::getAllowButton), "allow"}}},
        {"start-failure",
         [](Answers& a) {
             using Failure = CraftFailToStartStagePopup;
             // The network error is chosen because it is the outcome that gives this popup a retry
             // button next to the close button.
             return Failure::create(craft::deep_link::result::NETWORK_ERROR, [&a](Failure*, Failure::Choice c) {
                 a.push_back(c == Failure::RETRY ? "retry" : "close");
             });
         },
         {{buttonOf(&CraftFailToStartStagePopup::getCloseChoiceButton), "close"},
          {buttonOf(&CraftFailToStartStagePopup::getRetryButton), "retry"}}},
    };
    for (const RowCase& c : cases) {
        for (const RowButton& b : c.buttons) {
            SCOPED_TRACE(c.name + ", " + b.answer);
            std::vector<std::string> answers;
            // A new popup for each button, because some popups close when answered and would leave
            // nothing for the second touch.
            Popup* popup = c.make(answers);
            ASSERT_NE(popup, nullptr);
            popups()->open(popup, nullptr);
            // Lets the opening time of the card run out first, so the button is touched where it
            // comes to rest.
            runFor(CardPopupAction::OPEN_SECONDS);
            // Compares addresses, which works because b refers to the element inside the list. It
            // is true for the first button alone, so each popup's picture is saved once.
            if (&b == &c.buttons.front()) {
                saveScreen(c.name);
            }
            touchOnCard(popup, b.button(popup));
            // The whole list is compared, so a touch that answers twice or reaches the
            // neighbouring button fails as well.
            EXPECT_EQ(answers, std::vector<std::string> {b.answer});
            popups()->closeAll();
            // Gives the closed popup one frame before the next one opens.
            runFrames(1);
        }
    }
}

TEST_F(CraftDialogsTest, ThePublishTutorialPointsAtTheDenyButton)
{
    // The hint's pictures come with the play scene's sheet.
    SpriteFrameManager::getInstance()->addSpriteFrames(sprite::BUILDER_PLAY);
    // With the tutorial flag set the popup carries a cursor. No answer is expected here, so the
    // callback is left null.
    auto* popup = CraftPublishConfirmPopup::create(STAGE_JSON, true, nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTutorialCursor(), nullptr);
    popups()->open(popup, nullptr);
    runFor(CardPopupAction::OPEN_SECONDS);
    // The hint's origin is where its pointer's tip sits.
    const platform::Vec2 tip = popup->getTutorialCursor()->convertToWorldSpace({0, 0});
    // Both the tip and the button's box are taken in world coordinates, so the check does not
    // depend on how the card nests them.
    EXPECT_TRUE(test_support::drawnBox(popup->getDenyButton()).containsPoint(tip)) << tip.x << ", " << tip.y;
    popups()->closeAll();
    // Balances the addSpriteFrames call at the start of this test, since this sheet is not among
    // those the fixture gives back.
    SpriteFrameManager::getInstance()->removeSpriteFrames(sprite::BUILDER_PLAY);
}

// With two buttons the card is split into thirds, delete at one third and yes at two thirds; a
// lone yes button sits in the middle. On a card 600 wide that is 200 and 400, or 300 alone.
TEST_F(CraftDialogsTest, LimitPopupPlacesItsButtonsByModeAndReportsAfterClosing)
{
    struct Case {
        LevelSelect::Mode mode;
        float yesX;
        bool offersDelete;
    };
    const float width = LimitCreateStagePopup::CARD_WIDTH;
    for (const Case& c : {Case {LevelSelect::STAGE_SELECT, width * 2.0f / 3.0f, true},
                          Case {static_cast<LevelSelect::Mode>(0), width / 2.0f, false}}) {
        SCOPED_TRACE(c.mode);
        std::vector<std::pair<LimitCreateStagePopup::ActionType, std::size_t>> reports;
        const auto make = [&] {
            return LimitCreateStagePopup::create(c.mode, [&](LimitCreateStagePopup::ActionType action) {
                // Stores the number of open popups along with the action. A zero means the popup
                // had already left when its callback ran, so a callback can open another popup
                // straight away.
                reports.emplace_back(action, popups()->getOpenedPopupCount());
            });
        };
        LimitCreateStagePopup* popup = make();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->getYesButton()->getPositionX(), c.yesX);
        EXPECT_FLOAT_EQ(popup->getYesButton()->getPositionY(), 70.0f);
        ASSERT_EQ(popup->getDeleteButton() != nullptr, c.offersDelete);
        if (c.offersDelete) {
            EXPECT_FLOAT_EQ(popup->getDeleteButton()->getPositionX(), width / 3.0f);
        }
        popups()->open(popup, nullptr);
        press(popup->getYesButton());
        // The first popup was closed by its yes button, so a second one is needed to try the back
        // key.
        popups()->open(make(), nullptr);
        EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
        using Report = std::pair<LimitCreateStagePopup::ActionType, std::size_t>;
        // The back key reports CLOSE, an action of its own, and does not count as a yes.
        EXPECT_EQ(reports,
                  (std::vector<Report> {{LimitCreateStagePopup::YES, 0u}, {LimitCreateStagePopup::CLOSE, 0u}}));
    }
}

TEST_F(CraftDialogsTest, ObjectLimitShowsOneHundredWhateverTypeItIsGiven)
{
    // The type passed in must not change anything: the popup keeps its own popup type and its own
    // text even when asked for a general or network error.
    for (ErrorPopup::Type type : {ErrorPopup::GENERAL, ErrorPopup::NETWORK, ErrorPopup::OBJECT_LIMIT}) {
        SCOPED_TRACE(type);
        auto* popup = CraftObjectLimitErrorPopup::create(type, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getType(), Popup::CRAFT_OBJECT_LIMIT_ERROR);
        EXPECT_NE(popup->getReasonLabel()->getString().find("100"), std::string::npos);
        // A leftover placeholder would mean the limit was never put into the text.
        EXPECT_EQ(popup->getReasonLabel()->getString().find("%d"), std::string::npos);
    }
    // Callers who know just ErrorPopup still get the craft version for this type.
    EXPECT_NE(dynamic_cast<CraftObjectLimitErrorPopup*>(ErrorPopup::create(ErrorPopup::OBJECT_LIMIT, nullptr)),
              nullptr);
}

TEST_F(CraftDialogsTest, StageNotExistCallsBackAfterClosingWithTheSender)
{
    std::vector<std::pair<platform::Ref*, std::size_t>> calls;
    const auto make = [&] {
        // The sender tells the two ways of closing apart: the back button passes itself, and the
        // back key passes null. A callback therefore has to accept a null sender.
        return CraftStageNotExistPopup::create(
            [&](platform::Ref* sender) { calls.emplace_back(sender, popups()->getOpenedPopupCount()); });
    };
    CraftStageNotExistPopup* popup = make();
    ASSERT_NE(popup, nullptr);
    popups()->open(popup, nullptr);
    press(popup->getBackButton());
    popups()->open(make(), nullptr);
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
    // Has to hold before the two calls are read by index below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(static_cast<platform::Ref*>(popup->getBackButton()), std::size_t {0}));
    EXPECT_EQ(calls[1], std::make_pair(static_cast<platform::Ref*>(nullptr), std::size_t {0}));
}

TEST_F(CraftDialogsTest, ReportPopupButtonsOnlyReport)
{
    std::vector<CraftStageBanReportPopup::Choice> answers;
    auto* popup = CraftStageBanReportPopup::create(
        [&](CraftStageBanReportPopup*, CraftStageBanReportPopup::Choice choice) { answers.push_back(choice); });
    ASSERT_NE(popup, nullptr);
    popups()->open(popup, nullptr);
    press(popup->getDenyButton());
    press(popup->getAllowButton());
    // Both choices were pressed and the popup is still open, so whoever handles the answer has to
    // close it.
    EXPECT_EQ(popups()->getOpenedPopupCount(), 1u);
    press(popup->getCloseButton());
    // The close button pressed last adds no third answer; leaving that way is silent.
    EXPECT_EQ(answers,
              (std::vector<CraftStageBanReportPopup::Choice> {CraftStageBanReportPopup::DENY,
                                                              CraftStageBanReportPopup::ALLOW}));
}

TEST_F(CraftDialogsTest, StartFailureOffersRetryOnlyAfterANetworkErrorAndClosesBeforeItReports)
{
    namespace result = craft::deep_link::result;
    struct Case {
        result::Type outcome;
        bool retry;
    };
    // A network error is the one outcome here that offers a retry. SUCCESS is in the list too, and
    // process opens a popup for it like the others, so a caller has to filter out success before
    // calling.
    for (const Case& c : {Case {result::SUCCESS, false}, Case {result::YET_BEGINNER, false},
                          Case {result::NETWORK_ERROR, true}, Case {result::BAD_STAGE_ID, false}}) {
        SCOPED_TRACE(c.outcome);
        std::vector<std::pair<CraftFailToStartStagePopup::Choice, std::size_t>> answers;
        const auto record = [&](CraftFailToStartStagePopup*, CraftFailToStartStagePopup::Choice choice) {
            answers.emplace_back(choice, popups()->getOpenedPopupCount());
        };
        CraftFailToStartStagePopupProcedure::process(c.outcome, record);
        // The procedure opens the popup itself and its result is not used here, so the popup is
        // fetched from the top of the stack.
        auto* popup = topPopup<CraftFailToStartStagePopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getRetryButton() != nullptr, c.retry);
        EXPECT_NE(popup->getMessageLabel()->getString(), "");
        // Presses the retry button where there is one, otherwise the button that closes.
        press(c.retry ? popup->getRetryButton() : popup->getCloseChoiceButton());
        // Opens the same popup again to try the back key, which has to report CLOSE even where a
        // retry is on offer.
        CraftFailToStartStagePopupProcedure::process(c.outcome, record);
        EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
        using Answer = std::pair<CraftFailToStartStagePopup::Choice, std::size_t>;
        // After a network error the list reads RETRY, CLOSE; after the other outcomes CLOSE,
        // CLOSE. The zeros show that the popup was gone each time before the callback ran.
        EXPECT_EQ(
            answers,
            (std::vector<Answer> {{c.retry ? CraftFailToStartStagePopup::RETRY : CraftFailToStartStagePopup::CLOSE, 0u},
                                  {CraftFailToStartStagePopup::CLOSE, 0u}}));
    }
    // An outcome outside the four tested above opens no popup.
    CraftFailToStartStagePopupProcedure::process(static_cast<result::Type>(4), nullptr);
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
}

} // namespace

/*
 * Opens the tutorial offer popup through the popup manager, leaves it by each of its three buttons
 * and by the back key, and checks the answer its callback receives. Leaving runs in a fixed order:
 * the popup leaves the manager's open popups first, and only then is the choice reported, once. A
 * second test creates the popup without opening it and checks its title, card size and button
 * positions.
 */
#include "menu/settings/ShowTutorialPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/popup/PopupManager.h"
#include "platform/render/LayerColor.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "tests/menu/MenuFixture.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using ShowTutorialPopupTest = menu_test::MenuFixture;

TEST_F(ShowTutorialPopupTest, EveryWayOutClosesThePopupThenReportsOnce)
{
    struct Case {
        const char* name;
        std::function<void(ShowTutorialPopup*)> leave;
        ShowTutorialPopup::Choice answer;
    };
    const Case cases[] = {
        {"yes button", [this](ShowTutorialPopup* offer) { press(offer->getYesButton()); }, ShowTutorialPopup::YES},
        {"no button", [this](ShowTutorialPopup* offer) { press(offer->getNoButton()); }, ShowTutorialPopup::NO},
        {"close button", [this](ShowTutorialPopup* offer) { press(offer->getCloseButton()); }, ShowTutorialPopup::NO},
        {"back key", [](ShowTutorialPopup*) { EXPECT_TRUE(popups()->informAndroidBackKeyEvent()); },
         ShowTutorialPopup::NO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ShowTutorialPopup::Choice> answers;
        // Starts at a count that no case expects, so a callback that never ran fails the check for
        // 0 below.
        std::size_t openWhenAnswered = 99;
        ShowTutorialPopup* offer = ShowTutorialPopup::create([&](ShowTutorialPopup::Choice choice) {
            answers.push_back(choice);
            openWhenAnswered = popups()->getOpenedPopupCount();
        });
        ASSERT_NE(offer, nullptr);
        offer->retain(); // to press it again after it left
        popups()->open(offer, nullptr);
        runFrames(30);
        c.leave(offer);
        // By now a choice has been made, and this tap lands where the yes button is drawn. The
        // answers must still hold a single entry, so in the "no button" case a late YES would show
        // up as {NO, YES}.
        tap(test_support::drawnCentre(offer->getYesButton()));
        EXPECT_EQ(answers, std::vector<ShowTutorialPopup::Choice> {c.answer});
        EXPECT_EQ(openWhenAnswered, 0u);
        // Gives the closed popup time to be taken off its parent. The extra reference keeps the
        // object alive for the parent check, so the release has to come last.
        runFrames(60);
        EXPECT_EQ(offer->getParent(), nullptr);
        offer->release();
    }
}

TEST_F(ShowTutorialPopupTest, ItShowsItsTitleAndItsTwoAnswers)
{
    ShowTutorialPopup* offer = ShowTutorialPopup::create([](ShowTutorialPopup::Choice) {});
    ASSERT_NE(offer, nullptr);
    LocalizeManager* texts = LocalizeManager::getInstance();
    EXPECT_EQ(offer->getType(), Popup::SHOW_TUTORIAL);
    EXPECT_EQ(offer->getTitleLabel()->getString(), texts->localize("SHOW_TUTORIAL_POPUP_TITLE"));
    const platform::Size card = offer->getCard()->getContentSize();
    EXPECT_EQ(card, platform::Size(920.0f, 500.0f));
    struct Button {
        RoundButton* button;
        float x;
    };
    // No stands on the left and yes on the right, at one and two thirds of the card: about 306.7
    // and 613.3 for a width of 920.
    for (const Button& b :
         {Button {offer->getNoButton(), card.width / 3.0f}, Button {offer->getYesButton(), card.width * 2.0f / 3.0f}}) {
        ASSERT_NE(b.button, nullptr);
        EXPECT_EQ(b.button->getParent(), offer->getMenu());
        EXPECT_FLOAT_EQ(b.button->getPosition().x, b.x);
        EXPECT_FLOAT_EQ(b.button->getPosition().y, b.button->getContentSize().height + 10.0f);
    }
}

} // namespace

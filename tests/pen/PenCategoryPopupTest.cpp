/*
 * Checks the popup that announces a pen category, from its creation to the ways out of it. The
 * action type picks the title, and a value outside the known ones yields no popup. Closing takes
 * the popup off the manager before the callback runs, whereas the select button leaves it open and
 * puts the pen shop on top.
 */
#include "pen/standin/PenCategoryPopup.h"

#include "app/LocalizeManager.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "select/standin/PenSelectPopup.h"
#include "tests/pen/PenPopupFixture.h"
#include "ui/RoundButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using PenCategoryPopupTest = PenPopupFixture;

TEST_F(PenCategoryPopupTest, TheActionTypeGivesTheTitleAndAnyOtherIsNoPopup)
{
    struct Case {
        PenCategoryPopup::ActionType action;
        const char* titleKey;
    };
    const Case cases[] = {
        {PenCategoryPopup::ActionType::UNLOCK, "PEN_CATEGORY_POPUP_TITLE_UNLOCK"},
        {PenCategoryPopup::ActionType::ACQUIRE, "PEN_CATEGORY_POPUP_TITLE_ACQUIRE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titleKey);
        // The callback may be null, as it is here and in the shop test below.
        PenCategoryPopup* popup = PenCategoryPopup::create(c.action, 3, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getType(), Popup::PEN_CATEGORY);
        EXPECT_EQ(popup->getCategory(), 3);
        EXPECT_EQ(popup->getTitleLabel()->getString(), LocalizeManager::getInstance()->localize(c.titleKey));
        ASSERT_NE(popup->getSelectButton(), nullptr);
        EXPECT_EQ(popup->getSelectButton()->getParent(), popup->getMenu());
    }
    // The cast makes a value that is neither UNLOCK nor ACQUIRE, and create answers it with null.
    EXPECT_EQ(PenCategoryPopup::create(static_cast<PenCategoryPopup::ActionType>(2), 3, nullptr), nullptr);
}

TEST_F(PenCategoryPopupTest, TheCloseButtonAndTheBackKeyCloseItThenCallBack)
{
    struct Case {
        const char* name;
        std::function<void(PenCategoryPopup*)> leave;
        // Tells the two ways out apart by what the callback receives: the close button itself when
        // it was activated, something else for the back key.
        bool senderIsTheButton;
    };
    const Case cases[] = {
        {"close button", [](PenCategoryPopup* popup) { popup->getCloseButton()->activate(); }, true},
        {"back key", [](PenCategoryPopup*) { EXPECT_TRUE(popups()->informAndroidBackKeyEvent()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<platform::Ref*> senders;
        // A count no case expects, so the check for 0 cannot pass unless the callback has set it.
        std::size_t openWhenCalled = 99;
        PenCategoryPopup* popup =
            PenCategoryPopup::create(PenCategoryPopup::ActionType::UNLOCK, 3, [&](platform::Ref* sender) {
                senders.push_back(sender);
                openWhenCalled = popups()->getOpenedPopupCount();
            });
        ASSERT_NE(popup, nullptr);
        popups()->open(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        // No frames are run between opening, leaving and checking, so the popup has to close and
        // call back within this very call.
        c.leave(popup);
        ASSERT_EQ(senders.size(), 1u);
        EXPECT_EQ(senders.front() == popup->getCloseButton(), c.senderIsTheButton);
        EXPECT_EQ(openWhenCalled, 0u);
    }
}

TEST_F(PenCategoryPopupTest, TheSelectButtonOpensThePenShopAboveIt)
{
    PenCategoryPopup* popup = PenCategoryPopup::create(PenCategoryPopup::ActionType::ACQUIRE, 3, nullptr);
    ASSERT_NE(popup, nullptr);
    popups()->open(popup, nullptr);
    popup->getSelectButton()->activate();
    // The list runs from the lowest popup to the topmost: the category popup stays at the front
    // and the newly opened shop is at the back.
    const auto& open = popups()->getOpenPopups();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open.front(), popup);
    EXPECT_NE(dynamic_cast<PenSelectPopup*>(open.back()), nullptr);
}

} // namespace

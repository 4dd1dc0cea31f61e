/*
 * Checks the error popups and the short network alert in a running scene. ErrorPopup::create picks
 * class, icon and texts from the type, and the popup manager opens the result and handles its
 * buttons and the back key. A recording callback notes what each popup reports and when. The alert
 * goes through its own manager, which shows one at a time and drops others meanwhile, so the last
 * test steps through its lifetime.
 */
#include "app/popup/ErrorPopup.h"
#include "app/popup/AlertManager.h"
#include "app/popup/NetworkErrorAlertLayer.h"
#include "app/popup/NetworkErrorPopup.h"
#include "app/popup/VideoAdErrorPopup.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "tests/app/PopupSceneFixture.h"
#include "ui/AlignedNode.h"
#include "ui/Rectangle.h"
#include "ui/effect/DropShadow.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ErrorPopupTest : public PopupSceneFixture {
protected:
    void SetUp() override
    {
        PopupSceneFixture::SetUp();
        SpriteFrameManager::getInstance()->addSpriteFrames(sprite::UI);
    }
    void TearDown() override
    {
        // This balances the load made in SetUp, as sheets are counted, and comes before the base
        // fixture is torn down.
        SpriteFrameManager::getInstance()->removeSpriteFrames(sprite::UI);
        PopupSceneFixture::TearDown();
    }

    // The callback captures the fixture and so must not be called after the test has ended. It
    // notes the number of open popups at the moment of the call, since afterwards the order of
    // closing and reporting could no longer be seen.
    ErrorPopup::ChoiceCallback recorder()
    {
        return [this](ErrorPopup* popup, ErrorPopup::Choice choice) {
            reports.push_back({popup, choice, manager()->getOpenedPopupCount()});
        };
    }

    struct Report {
        // The tests only compare this pointer and never follow it, so it does not matter whether
        // the popup still exists after closing.
        ErrorPopup* popup;
        ErrorPopup::Choice choice;
        std::size_t openWhenReported;
    };
    std::vector<Report> reports;
};

// Looks for the node itself among the direct children only; a node nested deeper does not count.
bool holdsChild(const platform::Node* parent, const platform::Node* child)
{
    for (const platform::Node* node : parent->getChildren()) {
        if (node == child) {
            return true;
        }
    }
    return false;
}

TEST_F(ErrorPopupTest, TypeChoosesTheClassIconAndKeys)
{
    // The texts are translation keys, compared after translation, so the test holds in whatever
    // language is active.
    struct Case {
        ErrorPopup::Type type;
        std::string title;
        std::string icon;
        std::string reason; // empty: no reason text
        std::string button;
    };
    // Type 7 has no popup of its own: it gets the general title, icon and button, with its number
    // in the key of the reason.
    const Case cases[] = {
        {ErrorPopup::GENERAL, "ERROR_POPUP_TITLE", "android_error.png", "ERROR_POPUP_REASON_0", "ERROR_POPUP_ALLOW"},
        {static_cast<ErrorPopup::Type>(7), "ERROR_POPUP_TITLE", "android_error.png", "ERROR_POPUP_REASON_7",
         "ERROR_POPUP_ALLOW"},
        {ErrorPopup::NETWORK, "NETWORK_ERROR_POPUP_TITLE", "network_error.png", "", "NETWORK_ERROR_POPUP_ALLOW"},
        {ErrorPopup::VIDEO_AD, "VIDEO_AD_ERROR_POPUP_TITLE", "video_ad_error.png", "VIDEO_AD_ERROR_POPUP_DESCRIPTION",
         "VIDEO_AD_ERROR_POPUP_ALLOW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " " + std::to_string(c.type));
        ErrorPopup* popup = ErrorPopup::create(c.type, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getIconName(), c.icon);
        EXPECT_EQ(popup->getTitleLabel()->getString(), translated(c.title));
        EXPECT_EQ(popup->getContentSize(), platform::Size(ErrorPopup::CARD_WIDTH, ErrorPopup::CARD_HEIGHT));
        EXPECT_TRUE(holdsChild(popup->getColumn(), popup->getIcon()));
        if (c.reason.empty()) {
            // The network popup must not show a reason. The check passes whether the label is
            // missing or just not added to the column.
            EXPECT_FALSE(holdsChild(popup->getColumn(), popup->getReasonLabel()));
        } else {
            EXPECT_TRUE(holdsChild(popup->getColumn(), popup->getReasonLabel()));
            EXPECT_EQ(popup->getReasonLabel()->getString(), translated(c.reason));
        }
        EXPECT_TRUE(holdsChild(popup->getMenu(), popup->getAllowButton()));
        EXPECT_EQ(popup->getAllowButton()->getFrame()->getColor(), platform::Color3B(55, 163, 233));
        // The shadow is looked up by its class among the card's children.
        bool shadowed = false;
        for (const platform::Node* child : popup->getCard()->getChildren()) {
            shadowed = shadowed || dynamic_cast<const DropShadow*>(child) != nullptr;
        }
        EXPECT_TRUE(shadowed) << "the card casts a drop shadow";
    }
    // create returns the base class, so only a cast reveals which subclass the type has chosen.
    EXPECT_NE(dynamic_cast<NetworkErrorPopup*>(ErrorPopup::create(ErrorPopup::NETWORK, nullptr)), nullptr);
    EXPECT_NE(dynamic_cast<VideoAdErrorPopup*>(ErrorPopup::create(ErrorPopup::VIDEO_AD, nullptr)), nullptr);
    // NOTHING gives null even with a callback, so a caller must check the result before opening
    // it.
    EXPECT_EQ(ErrorPopup::create(ErrorPopup::NOTHING, recorder()), nullptr);
}

TEST_F(ErrorPopupTest, TheColumnSitsBetweenTitleAndButton)
{
    ErrorPopup* popup = ErrorPopup::create(ErrorPopup::GENERAL, nullptr);
    ASSERT_NE(popup, nullptr);
    const platform::Label* title = popup->getTitleLabel();
    const RoundButton* button = popup->getAllowButton();
    // A position is that of the anchor point, so the lower edge lies the anchor's share of the
    // height below it: with a height of 40 and an anchor of 0.5, that is 20 lower.
    const float titleBottom = title->getPositionY() - title->getContentSize().height * title->getAnchorPoint().y;
    const float buttonTop = button->getPositionY() + button->getContentSize().height * button->getAnchorPoint().y;
    EXPECT_FLOAT_EQ(button->getPositionY() - button->getContentSize().height * button->getAnchorPoint().y, 30.0f);
    const AlignedNode* column = popup->getColumn();
    // The same idea for the middle: an anchor of 0 adds half the height, and one of 0.5 adds
    // nothing.
    const float columnMiddle =
        column->getPositionY() + column->getContentSize().height * (0.5f - column->getAnchorPoint().y);
    EXPECT_NEAR(columnMiddle, (titleBottom + buttonTop) / 2.0f, 0.01f);
}

TEST_F(ErrorPopupTest, OnlyTheButtonReportsAndItReportsAfterClosing)
{
    ErrorPopup* pressed = ErrorPopup::create(ErrorPopup::NETWORK, recorder());
    manager()->open(pressed, nullptr);
    stepSeconds(0.4f);
    press(pressed->getAllowButton());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].popup, pressed);
    EXPECT_EQ(reports[0].choice, ErrorPopup::ALLOW);
    // The popup has left the manager by the time the callback runs, so a callback finds no popup
    // open and may rely on that.
    EXPECT_EQ(reports[0].openWhenReported, 0u) << "closed before the report";

    ErrorPopup* closed = ErrorPopup::create(ErrorPopup::GENERAL, recorder());
    manager()->open(closed, nullptr);
    stepSeconds(0.4f);
    press(closed->getCloseButton());
    EXPECT_EQ(manager()->getOpenedPopupCount(), 0u);

    manager()->open(ErrorPopup::create(ErrorPopup::VIDEO_AD, recorder()), nullptr);
    stepSeconds(0.4f);
    // True means that the popup took the back key, which closes it just as the close button does.
    EXPECT_TRUE(manager()->informAndroidBackKeyEvent());
    EXPECT_EQ(manager()->getOpenedPopupCount(), 0u);
    // The records add up over all three popups, so a count still at 1 covers both silent ways of
    // closing.
    EXPECT_EQ(reports.size(), 1u) << "close button and back key report nothing";
}

TEST_F(ErrorPopupTest, AnAlertShowsAloneForOneAndAHalfSeconds)
{
    AlertManager* alerts = AlertManager::getInstance();
    // The manager is shared by the process. Clearing its state first keeps an alert left over from
    // an earlier test from causing the first one here to be dropped.
    alerts->onAlertClosed();
    NetworkErrorAlertLayer* first = NetworkErrorAlertLayer::create();
    ASSERT_NE(first, nullptr);
    first->retain(); // to look at it after it left
    alerts->alert(first);
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(first->getLocalZOrder(), AlertLayer::LOCAL_Z_ORDER);
    // One step is enough to reach full opacity, so the alert does not fade in slowly.
    step(1);
    EXPECT_EQ(first->getAlertFrame()->getOpacity(), AlertLayer::SHOWN_OPACITY);

    stepSeconds(0.5f);
    NetworkErrorAlertLayer* second = NetworkErrorAlertLayer::create();
    // A dropped alert gets no parent to hold it, so this reference keeps it valid until the
    // release at the end.
    second->retain();
    alerts->alert(second);
    EXPECT_EQ(second->getParent(), nullptr) << "dropped while the first shows";

    stepSeconds(0.7f);
    EXPECT_EQ(first->getAlertFrame()->getOpacity(), AlertLayer::SHOWN_OPACITY) << "still shown at 1.2 s";
    EXPECT_TRUE(alerts->isShowing());
    // The steps add up to 0.5 + 0.7 + 0.35 = 1.55 seconds, just past the alert's 1.5.
    stepSeconds(0.35f);
    EXPECT_EQ(first->getParent(), nullptr) << "gone after 1.5 s";
    // Nothing shows now, which proves that the second alert was dropped and not queued behind the
    // first.
    EXPECT_FALSE(alerts->isShowing());

    NetworkErrorAlertLayer* third = NetworkErrorAlertLayer::create();
    // Once the first has gone the manager accepts alerts again without being reset by hand.
    alerts->alert(third);
    EXPECT_EQ(third->getParent(), scene);
    first->release();
    second->release();
}

} // namespace

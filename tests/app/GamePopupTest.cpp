/*
 * Drives the game's popup manager through opening, closing and the back key, and checks the shared
 * cover, the offsets of stacked popups and the list of open ones. Manager, cover and scene come
 * from the fixture, and time moves by hand: a state is read after the steps its animation needs,
 * or on purpose in the middle of one. The size of the top popup decides where the cover goes, so
 * the tests open a small popup class whose size they choose. A popup that is looked at after its
 * removal is retained first and released afterwards.
 */
#include "app/popup/ClosablePopup.h"
#include "app/popup/PopupManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/MenuItem.h"
#include "tests/app/PopupSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

// A popup of a chosen size and type whose callback writes to a log, so that a test can tell which
// way it was closed.
class SizedPopup : public ClosablePopup {
public:
    // The callback holds the log by pointer, so the log has to outlive the popup; without a log
    // the callback does nothing.
    static SizedPopup* create(const Size& size, std::vector<std::string>* log = nullptr, Type type = Type::SETTING)
    {
        // The constructor sets the type, so getType() already gives the right answer while init()
        // runs.
        auto* popup = new SizedPopup(type);
        Callback callback = [log](platform::Ref* sender) {
            if (log != nullptr) {
                // A null sender marks a close that came from no button, such as one by the back
                // key.
                log->push_back(sender == nullptr ? "callback:null" : "callback:button");
            }
        };
        return platform::autoreleaseIfInitialized(popup, popup->init(callback, size));
    }
    Type getType() const override { return _type; }

private:
    explicit SizedPopup(Type type) : _type(type) {}
    Type _type;
};

using GamePopupTest = PopupSceneFixture;

TEST_F(GamePopupTest, CoverFollowsTheStackBySize)
{
    SizedPopup* large = SizedPopup::create(Size(920, 500));
    manager()->open(large, nullptr);
    EXPECT_EQ(cover()->getParent(), scene);
    stepSeconds(0.4f);
    EXPECT_EQ(cover()->getLocalZOrder(), PopupManager::COVER_BEHIND_Z_ORDER);
    EXPECT_EQ(cover()->getOpacity(), PopupManager::COVER_BEHIND_OPACITY);
    EXPECT_TRUE(large->getFloatingShadow()->isVisible());
    EXPECT_EQ(large->getPosition(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(large->getRotation(), 0.0f);

    struct Case {
        Size size;
        int zOrder;
        int opacity;
    };
    // Growing in one direction is enough to send the cover behind: 600x600 differs from 600x400 in
    // height only, and 920x300 is wider but lower.
    const Case cases[] = {
        {Size(600, 400), PopupManager::COVER_FRONT_Z_ORDER, PopupManager::COVER_FRONT_OPACITY},
        {Size(920, 500), PopupManager::COVER_BEHIND_Z_ORDER, PopupManager::COVER_BEHIND_OPACITY},
        {Size(600, 600), PopupManager::COVER_BEHIND_Z_ORDER, PopupManager::COVER_BEHIND_OPACITY},
        {Size(920, 300), PopupManager::COVER_BEHIND_Z_ORDER, PopupManager::COVER_BEHIND_OPACITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + "x" + std::to_string(c.size.height));
        SizedPopup* top = SizedPopup::create(c.size);
        top->retain(); // to look at it after it left
        manager()->open(top, nullptr);
        stepSeconds(0.4f);
        EXPECT_EQ(cover()->getLocalZOrder(), c.zOrder);
        EXPECT_EQ(cover()->getOpacity(), c.opacity);
        EXPECT_FALSE(top->getFloatingShadow()->isVisible());
        // One popup above shifts the lower one by (-20, -20); closing the upper one brings it back
        // to zero.
        EXPECT_EQ(large->getPosition(), Vec2(-20, -20));

        manager()->close(top);
        stepSeconds(0.8f);
        EXPECT_EQ(top->getParent(), nullptr);
        top->release();
        EXPECT_EQ(cover()->getLocalZOrder(), PopupManager::COVER_BEHIND_Z_ORDER);
        EXPECT_EQ(cover()->getOpacity(), PopupManager::COVER_BEHIND_OPACITY);
        EXPECT_EQ(large->getPosition(), Vec2::ZERO);
    }

    // Closing the last popup also fades the cover out: it is still in the scene after 0.1 s and
    // gone after 0.3 s, sooner than the popup's own 0.7 s animation ends.
    manager()->close(large);
    stepSeconds(0.1f);
    EXPECT_EQ(cover()->getParent(), scene);
    stepSeconds(0.2f);
    EXPECT_EQ(cover()->getParent(), nullptr);
    EXPECT_EQ(manager()->getOpenedPopupCount(), 0u);
}

TEST_F(GamePopupTest, ClosingTheMiddlePopupMovesOnlyThoseBelow)
{
    std::vector<SizedPopup*> stack;
    for (int i = 0; i < 3; ++i) {
        stack.push_back(SizedPopup::create(Size(920, 500)));
        manager()->open(stack.back(), nullptr);
        stepSeconds(0.4f);
    }
    SizedPopup* bottom = stack[0];
    SizedPopup* middle = stack[1];
    SizedPopup* top = stack[2];
    middle->retain(); // to look at it after it left
    // The offset grows by 20 for each popup above: two above give -40, one gives -20.
    EXPECT_EQ(bottom->getPosition(), Vec2(-40, -40));
    EXPECT_EQ(middle->getPosition(), Vec2(-20, -20));
    manager()->close(middle);
    stepSeconds(0.3f);
    // After 0.3 s the bottom popup has already moved up one place although the closed one is still
    // on screen, so the offsets follow the list of open popups and not the children of the scene.
    EXPECT_EQ(bottom->getPosition(), Vec2(-20, -20));
    EXPECT_EQ(top->getPosition(), Vec2::ZERO);
    // The close animation keeps the popup on screen for 0.7 s.
    EXPECT_EQ(middle->getParent(), scene);
    stepSeconds(0.5f);
    EXPECT_EQ(middle->getParent(), nullptr);
    middle->release();
    EXPECT_EQ(manager()->getOpenedPopupCount(), 2u);
}

TEST_F(GamePopupTest, BackKeyGoesToTheTopPopup)
{
    std::vector<std::string> log;
    // With no popup open the key is not taken, and the caller may use it for something else.
    EXPECT_FALSE(manager()->informAndroidBackKeyEvent());

    SizedPopup* locked = SizedPopup::create(Size(920, 500), &log);
    locked->setBackButtonClosable(false);
    manager()->open(locked, nullptr);
    // A popup that the key may not close still takes it: the answer is true, the popup stays open
    // and its callback is not called.
    EXPECT_TRUE(manager()->informAndroidBackKeyEvent());
    EXPECT_EQ(manager()->getOpenedPopupCount(), 1u);

    SizedPopup* closable = SizedPopup::create(Size(600, 400), &log);
    manager()->open(closable, nullptr);
    EXPECT_TRUE(manager()->informAndroidBackKeyEvent());
    EXPECT_EQ(manager()->getOpenedPopupCount(), 1u);
    EXPECT_EQ(log, std::vector<std::string> {"callback:null"});

    // The closed popup takes the touches until its 0.7 s close animation removed it.
    stepSeconds(0.8f);
    press(locked->getCloseButton());
    // The lock holds for the back key only; the close button still closes the popup.
    EXPECT_EQ(manager()->getOpenedPopupCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string> {"callback:null", "callback:button"}));
}

TEST_F(GamePopupTest, TheBackKeyClosesATopPopupThatIsNoGamePopup)
{
    // Derives from the core popup directly, so it has none of what the game's own popup class
    // adds.
    class BarePopup : public zf::core::Popup {
    public:
        static BarePopup* create()
        {
            auto* popup = new BarePopup();
            return platform::autoreleaseIfInitialized(popup, popup->init());
        }
    };
    std::vector<std::string> log;
    SizedPopup* below = SizedPopup::create(Size(920, 500), &log);
    manager()->open(below, nullptr);
    // The qualified call runs the core class's open() itself, whatever the game's manager defines
    // under that name; both popups still end up in one list.
    manager()->zf::core::PopupManager::open(BarePopup::create(), nullptr, scene);
    ASSERT_EQ(manager()->getOpenedPopupCount(), 2u);

    EXPECT_TRUE(manager()->informAndroidBackKeyEvent());
    ASSERT_EQ(manager()->getOpenedPopupCount(), 1u);
    EXPECT_EQ(manager()->getOpenPopups().back(), below);
    EXPECT_TRUE(log.empty()) << "the popup below did not hear the key";
    EXPECT_TRUE(manager()->informAndroidBackKeyEvent());
    EXPECT_EQ(manager()->getOpenedPopupCount(), 0u);

    // The bare popup alone: the cover that the closed game popup left goes with it.
    manager()->open(SizedPopup::create(Size(920, 500)), nullptr);
    manager()->zf::core::PopupManager::open(BarePopup::create(), nullptr, scene);
    // The list runs from the bottom popup to the top one, so front() is the game popup just opened
    // and the cast holds.
    manager()->close(static_cast<Popup*>(manager()->getOpenPopups().front()));
    stepSeconds(0.8f);
    // The cover would be gone by now if the list were empty, but the bare popup is still open.
    EXPECT_EQ(cover()->getParent(), scene);
    EXPECT_TRUE(manager()->informAndroidBackKeyEvent());
    stepSeconds(0.4f);
    EXPECT_EQ(cover()->getParent(), nullptr);
}

TEST_F(GamePopupTest, ReopeningWhileTheCoverFadesOutKeepsIt)
{
    SizedPopup* first = SizedPopup::create(Size(920, 500));
    manager()->open(first, nullptr);
    stepSeconds(0.4f);
    manager()->close(first);
    // Short enough that the cover is still fading out when the next popup opens.
    step(3);
    manager()->open(SizedPopup::create(Size(920, 500)), nullptr);
    // Runs past the time at which the first fade would have removed the cover, so a removal left
    // pending would show here.
    stepSeconds(0.5f);
    EXPECT_EQ(cover()->getParent(), scene);
    EXPECT_EQ(cover()->getOpacity(), PopupManager::COVER_BEHIND_OPACITY);
}

TEST_F(GamePopupTest, KeysComeFromTheType)
{
    struct Case {
        Popup::Type type;
        std::string prefix;
        std::string title;
    };
    // The title key is the prefix with TITLE added, but an empty prefix gives an empty title key.
    // The number 39 behaves like PLAIN_TEXT, and a popup of that type can still be created.
    const Case cases[] = {
        {Popup::NETWORK_ERROR, "NETWORK_ERROR_POPUP_", "NETWORK_ERROR_POPUP_TITLE"},
        {Popup::DELETE_STAGE_CONFIRM, "DELETE_STAGE_CONFIRM_POPUP_", "DELETE_STAGE_CONFIRM_POPUP_TITLE"},
        {Popup::PLAIN_TEXT, "", ""},
        {static_cast<Popup::Type>(39), "", ""},
    };
    for (const Case& c : cases) {
        SizedPopup* popup = SizedPopup::create(Size(600, 400), nullptr, c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalizeKeyPrefix(), c.prefix);
        EXPECT_EQ(Popup::titleKey(c.type), c.title);
    }
}

// A scene's exit closes its own popups; those the incoming scene opened stay.
TEST_F(GamePopupTest, SceneExitClosesOnlyItsOwnPopups)
{
    manager()->open(SizedPopup::create(Size(920, 500)), nullptr);
    manager()->open(SizedPopup::create(Size(600, 400)), nullptr);
    PopupTestScene* next = PopupTestScene::create();
    SizedPopup* incoming = SizedPopup::create(Size(920, 500));
    // Opened for the next scene before that scene runs, so the list holds popups of both scenes
    // when the old one exits.
    manager()->open(incoming, next);
    director->replaceScene(next);
    step(2);
    ASSERT_EQ(director->getRunningScene(), next);
    EXPECT_EQ(manager()->getOpenedPopupCount(), 1u);
    EXPECT_EQ(manager()->getOpenPopups().back(), incoming);
}

// The scene leaving with the director makes no manager, whose cover would make a new director.
TEST_F(GamePopupTest, ASceneLeavingWithTheDirectorMakesNoManager)
{
    // The manager goes first, so that the scene's exit during the director's end finds none; the
    // check then uses the getter that does not make one.
    PopupManager::destroyInstance();
    platform::Director::destroyInstance();
    EXPECT_EQ(PopupManager::getExistingInstance(), nullptr);
}

// A popup a scene change already took away is only dropped from the list.
TEST_F(GamePopupTest, ClosingAPopupNoLongerInASceneOnlyForgetsIt)
{
    SizedPopup* below = SizedPopup::create(Size(920, 500));
    manager()->open(below, nullptr);
    stepSeconds(0.4f);
    SizedPopup* orphan = SizedPopup::create(Size(600, 400));
    orphan->retain(); // to look at it after it left
    manager()->open(orphan, nullptr);
    stepSeconds(0.4f);
    // Takes the popup off the scene behind the manager's back; its entry in the list remains until
    // close().
    orphan->removeFromParent();
    manager()->close(orphan);
    stepSeconds(0.4f);
    EXPECT_EQ(manager()->getOpenedPopupCount(), 1u);
    // Nothing is rearranged: the lower popup keeps its offset, the cover stays where the 600x400
    // popup put it, and no close animation starts on the orphan.
    EXPECT_EQ(below->getPosition(), Vec2(-20, -20));
    EXPECT_EQ(cover()->getLocalZOrder(), PopupManager::COVER_FRONT_Z_ORDER);
    EXPECT_EQ(orphan->getNumberOfRunningActions(), 0u);
    orphan->release();
}

} // namespace

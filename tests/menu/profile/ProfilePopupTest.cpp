/*
 * Drives the profile popup from sign-in to edits of name, country and picture, with a local web
 * service in place of the game's API and a scripted Java side for sign-in, picker and uploads. An
 * edit travels from the popup to the service, and the stored value changes only with the answer,
 * so the tests run frames until the user data manager or the popup shows the result. The fixture
 * starts each test signed in as player P, named Ada, from JP. It also redirects static request
 * settings, which must be restored afterwards.
 */
#include "menu/profile/ProfilePopup.h"

#include "menu/profile/CountrySelectPopup.h"
#include "menu/profile/ProfilePicture.h"
#include "ui/CountryBoard.h"

#include "app/popup/ErrorPopup.h"
#include "core/bridge/ImagePickerAndroid.h"
#include "game/area/LevelManager.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Menu.h"
#include "player/data/UserDataManager.h"
#include "player/web/PlinkoraRequest.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/TestWebService.h"
#include "tools/game_service/ProfileRoutes.h"
#include "ui/CountryFlag.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

class ProfilePopupTest : public menu_test::MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // These settings are shared by the whole process, so their old values are saved before
        // each is changed. Without that, tests that run later would talk to this test's service.
        savedResourceRoot = files()->getResourceRoot();
        // Certificate pinning is switched on just below, and the resource root is where the
        // matching test certificate is to be found.
        files()->setResourceRoot(TEST_PINNED_CERTIFICATE_ROOT);
        savedPinning = PlinkoraRequest::PINS_CERTIFICATE;
        PlinkoraRequest::PINS_CERTIFICATE = true;
        savedDomain = PlinkoraRequest::API_DOMAIN;
        PlinkoraRequest::API_DOMAIN = service.domain();
        javaSide->gameServices().setPlayerId("P");
        javaSide->gameServices().setConnected(true);
        manager->setName("Ada");
        manager->setCountryCode("JP");
    }

    void TearDown() override
    {
        // Restored before the base TearDown, while the files object obtained through the fixture
        // can still be used.
        PlinkoraRequest::API_DOMAIN = savedDomain;
        PlinkoraRequest::PINS_CERTIFICATE = savedPinning;
        files()->setResourceRoot(savedResourceRoot);
        MenuFixture::TearDown();
    }

    ProfilePopup* openProfile()
    {
        // The popup is created after SetUp or the test has set the sign-in state, name and
        // country, since these decide which face it builds.
        ProfilePopup* profile = ProfilePopup::create(nullptr);
        popups()->open(profile, nullptr);
        runFrames(1);
        return profile;
    }

    // The player types the text and confirms it.
    static void typeName(ProfilePopup* profile, const std::string& text)
    {
        platform::EditBox* box = profile->getNameEditBox();
        profile->editBoxEditingDidBegin(box);
        box->setText(text);
        profile->editBoxReturn(box);
    }

    bool runFramesUntil(const std::function<bool()>& done)
    {
        // The limit is real time, not a number of frames, because the service answers over a
        // connection whose speed does not depend on the frames run. On a timeout the method
        // returns false, so callers have to check the result.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            runFrames(1);
            std::this_thread::yield();
        }
        return true;
    }

    // The picker's answer on the Java thread, then the frames that hand it to the engine thread.
    void awaitPick()
    {
        // The thread is waited for first: frames run before the answer exists would have nothing
        // to hand over.
        javaSide->waitForJavaThread();
        runFor(0.1f);
    }

    static bool showsFlag(CountryFlag* flag, const std::string& code)
    {
        platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(
            CountryFlag::frameName(code, CountryFlag::MEDIUM));
        // The texture alone does not identify a flag, as several frames can share one sheet; the
        // rectangle inside it must match too. A missing flag or frame counts as not shown.
        return flag != nullptr && frame != nullptr && flag->getTexture() == frame->getTexture() &&
            flag->getTextureRect() == frame->getRect();
    }

    test_support::TestWebService service;
    // Declared after the service because it is built with a reference to it; members are
    // constructed in this order and destroyed in reverse.
    game_service::ProfileRoutes routes {service};
    std::string savedResourceRoot;
    std::string savedDomain;
    bool savedPinning = false;
};

TEST_F(ProfilePopupTest, SignedOutItInvitesToConnectAndASignInShowsTheProfile)
{
    for (bool syncAnswer : {true, false}) {
        SCOPED_TRACE(syncAnswer);
        // The previous round left the player signed in, so the state is reset before the next
        // popup is created.
        javaSide->gameServices().setConnected(false);
        javaSide->gameServices().setSyncAnswer(platform::ScriptedAnswer<bool>::atOnce(syncAnswer));
        ProfilePopup* profile = openProfile();
        ASSERT_NE(profile->getConnectButton(), nullptr);
        EXPECT_EQ(profile->getNameEditBox(), nullptr);
        EXPECT_EQ(profile->getCountryFlag(), nullptr);
        press(profile->getConnectButton());
        EXPECT_TRUE(runFramesUntil([profile] { return profile->getNameEditBox() != nullptr; }))
            << "the profile face, whatever the sync answered";
        EXPECT_EQ(profile->getConnectButton(), nullptr);
        popups()->closeAll();
    }
}

TEST_F(ProfilePopupTest, ConnectPressedTwiceBeforeTheAnswerShowsTheProfileAndFreesThePopupOnClose)
{
    javaSide->gameServices().setConnected(false);
    ProfilePopup* profile = openProfile();
    // The extra reference keeps the popup valid after the close, so its reference count can still
    // be read.
    profile->retain();
    runFor(0.5f);
    ASSERT_NE(profile->getConnectButton(), nullptr);
    // The position is taken once, before the first tap, so that the second tap needs no button
    // that may be gone by then.
    const platform::Vec2 connect = onScreen(profile->getConnectButton());
    tap(connect);
    tap(connect);
    EXPECT_TRUE(runFramesUntil([profile] { return profile->getNameEditBox() != nullptr; }));
    popups()->closeAll();
    EXPECT_TRUE(runFramesUntil([profile] { return profile->getParent() == nullptr; }));
    runFrames(1);
    // A callback of either press that still held the popup would show here as a count above 1.
    EXPECT_EQ(profile->getReferenceCount(), 1u) << "only the test holds the closed popup";
    profile->release();
}

TEST_F(ProfilePopupTest, TheTilesShowTheRecordAndALongNameIsCut)
{
    for (int i = 0; i < 12; ++i) {
        // The division puts all of 0 to 11 into group 0, as stages 0 to 11, which makes 12
        // different cleared stages.
        manager->setLevelCleared(stage::Information(i / 12, i % 12));
    }
    struct Case {
        int published;
        const char* shown;
    };
    // A count of -1 stands for no known number and is shown as a dash, which keeps it apart from a
    // true 0.
    for (const Case& c : {Case {-1, "-"}, Case {0, "0"}, Case {7, "7"}}) {
        manager->setPublishingStageCount(c.published);
        EXPECT_EQ(ProfilePopup::itemText(ProfilePopup::PUBLISHED_STAGES), c.shown);
    }
    // The cleared count is padded with spaces to five characters, here three spaces and 12.
    EXPECT_EQ(ProfilePopup::itemText(ProfilePopup::CLEARED_STAGES), "   12/516");
    EXPECT_EQ(ProfilePopup::displayName("Ada"), "Ada");
    EXPECT_EQ(ProfilePopup::displayName("abcdefghijklm"), "abcdefghijklm");
    // A name of 13 characters is shown whole. This one has 20, so its first 13 are kept and three
    // dots follow.
    EXPECT_EQ(ProfilePopup::displayName("abcdefghijklmnopqrst"), "abcdefghijklm...");

    manager->setName("abcdefghijklmnopqrst");
    ProfilePopup* profile = openProfile();
    ASSERT_NE(profile->getNameEditBox(), nullptr);
    EXPECT_EQ(profile->getNameEditBox()->getText(), "abcdefghijklm...");
    const platform::Label* drawnName = nullptr;
    // The box may have more than one label among its children, so only a visible one with the cut
    // text is accepted.
    for (platform::Node* child : profile->getNameEditBox()->getChildren()) {
        auto* label = dynamic_cast<platform::Label*>(child);
        if (label != nullptr && label->isVisible() && label->getString() == "abcdefghijklm...") {
            drawnName = label;
        }
    }
    ASSERT_NE(drawnName, nullptr);
    EXPECT_EQ(drawnName->getFontSize(), 28.0f);
    EXPECT_TRUE(showsFlag(profile->getCountryFlag(), "JP"));
}

TEST_F(ProfilePopupTest, EditingTheNameDisablesCloseUntilItReturns)
{
    ProfilePopup* profile = openProfile();
    platform::EditBox* box = profile->getNameEditBox();
    ASSERT_NE(box, nullptr);
    profile->editBoxEditingDidBegin(box);
    EXPECT_FALSE(profile->getMenu()->isEnabled());
    EXPECT_FALSE(profile->getEditIcon()->isVisible());
    profile->editBoxReturn(box);
    EXPECT_TRUE(profile->getMenu()->isEnabled());
    EXPECT_TRUE(profile->getEditIcon()->isVisible());
    // Begin and return without a change of text must not count as an edit, or opening the keyboard
    // alone would send an update.
    EXPECT_TRUE(service.received(game_service::ProfileRoutes::UPDATE).empty()) << "the name did not change";
}

TEST_F(ProfilePopupTest, ANewNameIsStoredOnlyAsTheServiceConfirmsIt)
{
    // The service confirms a different name from the one typed, so the test can tell whether the
    // popup stores the answer or its own input.
    routes.confirmedName = "Ada Lovelace";
    ProfilePopup* profile = openProfile();
    typeName(profile, "Ada L");
    EXPECT_EQ(manager->getName(), "Ada") << "not before the answer";
    ASSERT_TRUE(runFramesUntil([this] { return manager->getName() != "Ada"; }));
    EXPECT_EQ(manager->getName(), "Ada Lovelace") << "the answer's value";
    const auto sent = service.received(game_service::ProfileRoutes::UPDATE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.at("name"), "Ada L");
    EXPECT_EQ(sent[0].parameters.at("unique_id"), "P");
    EXPECT_EQ(profile->getNameEditBox()->getText(), "Ada Lovelace");
}

TEST_F(ProfilePopupTest, AFailedOrOfflineUpdateStoresNothingAndShowsTheError)
{
    service.fault(game_service::ProfileRoutes::UPDATE, test_support::TestWebService::Fault::STATUS_CODE, 500);
    ProfilePopup* profile = openProfile();
    typeName(profile, "Bob");
    ASSERT_TRUE(runFramesUntil([] { return topPopup<ErrorPopup>() != nullptr; }));
    EXPECT_EQ(manager->getName(), "Ada");
    EXPECT_EQ(profile->getNameEditBox()->getText(), "Ada") << "the stored name again";
    // The first error is closed and the received requests are cleared, so that the offline half
    // cannot pass or fail on what the failed request left behind.
    popups()->close(topPopup<ErrorPopup>());
    runFor(0.5f);

    service.clearReceived();
    javaSide->network().setStatus(0);
    typeName(profile, "Carol");
    // No frames run between the typing and this check: the offline error has to appear within the
    // call itself.
    EXPECT_NE(topPopup<ErrorPopup>(), nullptr);
    runFor(0.5f);
    EXPECT_TRUE(service.received(game_service::ProfileRoutes::UPDATE).empty()) << "offline: no request";
    EXPECT_EQ(manager->getName(), "Ada");
}

TEST_F(ProfilePopupTest, TheStoredNameOrItsCutFormOrAnEmptyBoxSendsNothing)
{
    manager->setName("abcdefghijklmnopqrst");
    ProfilePopup* profile = openProfile();
    // The box shows a long name in its cut form. If that text came back unedited and were sent,
    // the full name would be overwritten with abcdefghijklm... and lost.
    for (const char* typed : {"", "abcdefghijklmnopqrst", "abcdefghijklm..."}) {
        typeName(profile, typed);
    }
    runFor(0.2f);
    EXPECT_TRUE(service.received(game_service::ProfileRoutes::UPDATE).empty());
    EXPECT_EQ(topPopup<ProfilePopup>(), profile);
}

TEST_F(ProfilePopupTest, AChosenCountryIsStoredAndFlaggedAsTheServiceConfirmsIt)
{
    ProfilePopup* profile = openProfile();
    press(profile->getCountryFlag());
    runFor(0.5f);
    CountrySelectPopup* picker = topPopup<CountrySelectPopup>();
    ASSERT_NE(picker, nullptr);
    // A board of the row below the current country's, which opens on top.
    CountryBoard* chosen = nullptr;
    const auto& boards = picker->getBoards();
    // With three boards a row, index i + 3 is the same column one row down. The bound keeps that
    // index inside the list, and a missing JP or a JP in the last row leaves chosen null.
    for (std::size_t i = 0; i + 3 < boards.size(); ++i) {
        if (boards[i]->getCountryCode() == "JP") {
            chosen = boards[i + 3];
        }
    }
    ASSERT_NE(chosen, nullptr);
    // Copied before the press, because the choice closes the picker and its boards may go with it.
    const std::string code = chosen->getCountryCode();
    press(chosen);
    runFrames(1);
    EXPECT_EQ(topPopup<CountrySelectPopup>(), nullptr) << "closed by the choice";
    ASSERT_TRUE(runFramesUntil([this] { return manager->getCountryCode() != "JP"; }));
    EXPECT_EQ(manager->getCountryCode(), code);
    EXPECT_EQ(service.received(game_service::ProfileRoutes::UPDATE).at(0).parameters.at("country_code"), code);
    EXPECT_TRUE(showsFlag(profile->getCountryFlag(), code));
    EXPECT_EQ(topPopup<ProfilePopup>(), profile) << "the picker closed itself";
}

TEST_F(ProfilePopupTest, APickedPictureReplacesTheFaceAndAnUnpickedOneChangesNothing)
{
    manager->setId("me-1");
    const std::string path = ProfilePicture::getPictureFileName("me-1");
    ProfilePopup* profile = openProfile();
    ASSERT_NE(profile->getCameraButton(), nullptr);
    ASSERT_NE(profile->getProfilePicture()->getDefaultPicture(), nullptr);

    const std::string bucketFolder = files()->getWritablePath() + "bucket";
    javaSide->objectStorage().setBucketFolder(bucketFolder);

    // An answer of 0 means that nothing was picked and 1 that a picture was. The 0 case runs
    // first, while no file exists, so the missing file proves that nothing was written.
    javaSide->imagePicker().setAnswer(platform::ScriptedAnswer<int>::atOnce(0));
    press(profile->getCameraButton());
    awaitPick();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(profile->getProfilePicture()->getDefaultPicture(), nullptr) << "not picked: nothing changes";
    EXPECT_TRUE(javaSide->objectStorage().getUploads().empty());

    javaSide->imagePicker().setAnswer(platform::ScriptedAnswer<int>::atOnce(1));
    press(profile->getCameraButton());
    ASSERT_TRUE(runFramesUntil([profile] { return profile->getProfilePicture()->getDefaultPicture() == nullptr; }));
    platform::Image picked;
    ASSERT_TRUE(picked.initWithImageFile(path));
    EXPECT_EQ(picked.getWidth(), 150);
    EXPECT_TRUE(manager->hasPicTexture()) << "the new picture is kept for the other screens";
    const auto uploads = javaSide->objectStorage().getUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].key, "users/me-1/profile/picture_150.png");
    // The upload is recorded before its file is sure to be in the bucket, so the Java thread is
    // waited for before the copy is read.
    javaSide->waitForJavaThread();
    platform::Image uploaded;
    EXPECT_TRUE(uploaded.initWithImageFile(bucketFolder + "/" + uploads[0].bucket + "/" + uploads[0].key));
}

TEST_F(ProfilePopupTest, APickWithoutASafeOwnIdOrAfterTheCloseLeavesThePopupAlone)
{
    // This id gives no picture file name, so the popup must not even start the picker.
    manager->setId("../me");
    ProfilePopup* profile = openProfile();
    press(profile->getCameraButton());
    javaSide->waitForJavaThread();
    EXPECT_TRUE(javaSide->registry().getCalls(zf::core::ImagePickerAndroid::CLASS_NAME).empty()) << "no pick";
    popups()->closeAll();

    manager->setId("me-1");
    javaSide->imagePicker().setAnswer(platform::ScriptedAnswer<int> {1, 1.0f, 1});
    profile = openProfile();
    press(profile->getCameraButton());
    // The popup is closed while the pick is still open, and the time that releases the scripted
    // answer is advanced only afterwards. The answer thus meets a closed popup: it must still save
    // the file but not touch the popup.
    popups()->closeAll();
    runFor(0.5f);
    javaSide->advanceTime(1.0f);
    awaitPick();
    EXPECT_TRUE(std::filesystem::exists(ProfilePicture::getPictureFileName("me-1"))) << "the pick itself is kept";
}

} // namespace

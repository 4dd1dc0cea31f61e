/*
 * Checks what the favourite and like helpers of CraftServiceUtil do around a service call: the
 * status they report, the alert or popup they open, and the loading overlay they raise and take
 * down. Two tables of answers and failures go through the same run helper, which clears the screen
 * state, sends one request, waits and records what is left. The last test sends two requests at
 * once to check that the overlay is counted.
 */
#include "craft/service/CraftServiceUtil.h"

#include "app/popup/AlertManager.h"
#include "craft/play/CraftStageNotExistPopup.h"
#include "tests/select/CatalogueFixture.h"
#include "tests/select/HubFixture.h"
#include "tests/support/StageServiceFixture.h"
#include "ui/loading/LoadingManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using test_support::TestWebService;

// Joins the hub scene, which the popups need, with the test web service, so the helpers work
// against real screen state.
class CraftServiceUtilTest : public test_support::WithStageService<select_test::HubFixture> {
protected:
    void SetUp() override
    {
        WithStageService::SetUp();
        // Stores a single stage, "s0". The id "missing" in the tables below is therefore unknown
        // to the service.
        select_test::serveStages(store, PLAYER_ID, Folder::NEW, select_test::records(1, "s"));
        // The alert manager is a singleton, so an alert left open elsewhere would otherwise count
        // as one raised here.
        AlertManager::getInstance()->onAlertClosed();
    }

    void TearDown() override
    {
        AlertManager::getInstance()->onAlertClosed();
        WithStageService::TearDown();
    }

    struct Seen {
        // Stays empty when the callback never ran, which the like test relies on.
        std::optional<int> status;
        bool alert = false;
        bool notExist = false;
        int overlay = 0;
    };

    // Sends one request and returns what it left behind. The state is read only after settling, so
    // the overlay count is the one after the answer.
    Seen run(const std::function<void(CraftServiceUtil::Callback)>& toggle)
    {
        // Closes what the row before left open, so an alert or popup seen afterwards comes from
        // this request.
        AlertManager::getInstance()->onAlertClosed();
        popups()->closeAll();
        Seen seen;
        toggle([&seen](craft::response::Status status) { seen.status = status; });
        settle();
        seen.alert = AlertManager::getInstance()->isShowing();
        seen.notExist = isOpen<CraftStageNotExistPopup>();
        seen.overlay = LoadingManager::getInstance()->getNestingCount();
        return seen;
    }

    // Answers the path with that JSON from now on.
    void answer(const std::string& path, const std::string& json)
    {
        // The JSON is copied into the route because the route outlives this call. The request's
        // parameters are ignored.
        service.route(path, [json](const TestWebService::Parameters&) { return TestWebService::Answer {json}; });
    }
};

TEST_F(CraftServiceUtilTest, TheFavouriteReportsTheAnswersStatusAndShowsWhatItMeans)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* stageId;
        // Each failed call reports 1 whatever its own code was, so HTTP 500 gives 1 with an alert.
        // An answer without a status gives -1 and shows nothing, and 2 opens the popup in place of
        // the alert.
        std::optional<int> status;
        bool alert;
        bool notExist;
    } cases[] = {
        {"done", [] {}, "s0", 0, false, false},
        {"the stage is gone", [] {}, "missing", 2, false, true},
        {"an error", [this] { answer("v1/craft/stage/favorite/add", R"({"status":1})"); }, "s0", 1, true, false},
        {"no status", [this] { answer("v1/craft/stage/favorite/add", "{}"); }, "s0", -1, false, false},
        {"HTTP 500", [this] { setServiceUp(false); }, "s0", 1, true, false},
        {"a body that is no object", [this] { setServiceUp(false, TestWebService::Fault::NOT_AN_OBJECT); }, "s0", 1,
         true, false},
        // A held request reaches its route once released: a stage it cannot change.
        {"held past the time-out", [this] { setServiceUp(false, TestWebService::Fault::HOLD); }, "missing", 1, true,
         false},
        {"signed out", [this] { signOut(); }, "s0", 1, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.arrange();
        const Seen seen = run([&row](CraftServiceUtil::Callback callback) {
            CraftServiceUtil::requestFavAPI(toggle::FIRST, row.stageId, callback);
        });
        EXPECT_EQ(seen.status, row.status);
        EXPECT_EQ(seen.alert, row.alert);
        EXPECT_EQ(seen.notExist, row.notExist);
        EXPECT_EQ(seen.overlay, 0) << "the overlay goes with every answer";
        setServiceUp(true);
        // Puts back the favourite route that answer() replaced. Without it the "{}" answer would
        // serve the rows that follow.
        store.install(service);
        signIn(PLAYER_ID);
    }
    // The first row made s0 a favourite, and none of the failing rows may have undone it.
    EXPECT_FALSE(store.favoritesOf(PLAYER_ID).empty());
    run([](CraftServiceUtil::Callback callback) { CraftServiceUtil::requestFavAPI(toggle::SECOND, "s0", callback); });
    EXPECT_TRUE(store.favoritesOf(PLAYER_ID).empty()) << "the second state removes the favourite";
}

TEST_F(CraftServiceUtilTest, ALikeIsSentOnlyForTheFirstStateAndPassesAnyStatusOnAsAnError)
{
    service.clearReceived();
    const Seen unliked = run(
        [](CraftServiceUtil::Callback callback) { CraftServiceUtil::requestLikeAPI(toggle::SECOND, "s0", callback); });
    // The second state returns without running the callback, so a caller must not wait for one.
    EXPECT_FALSE(unliked.status.has_value());
    EXPECT_TRUE(service.received().empty()) << "a like is never taken back";

    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* stageId;
        // The service's status 2 arrives as 1 and without an alert; only a failed call raises one.
        // The second row gets status 1 because the first row has already liked the stage, so their
        // order matters.
        int status;
        bool alert;
    } cases[] = {
        {"liked", [] {}, "s0", 0, false},
        {"liked before (status 1)", [] {}, "s0", 1, false},
        {"the stage is gone (status 2)", [] {}, "missing", 1, false},
        {"HTTP 500", [this] { setServiceUp(false); }, "s0", 1, true},
        {"a body that does not decipher", [this] { setServiceUp(false, TestWebService::Fault::UNDECIPHERABLE); }, "s0",
         1, true},
        {"signed out", [this] { signOut(); }, "s0", 1, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.arrange();
        const Seen seen = run([&row](CraftServiceUtil::Callback callback) {
            CraftServiceUtil::requestLikeAPI(toggle::FIRST, row.stageId, callback);
        });
        EXPECT_EQ(seen.status, row.status);
        EXPECT_EQ(seen.alert, row.alert);
        EXPECT_EQ(seen.overlay, 0);
        setServiceUp(true);
        signIn(PLAYER_ID);
    }
    EXPECT_TRUE(store.isLiked(PLAYER_ID, "s0"));
    // The repeated like was refused, so two sent likes count once.
    EXPECT_EQ(store.stage("s0").likeCount, 1);
}

TEST_F(CraftServiceUtilTest, TwoFavouritesInFlightKeepTheOverlayUntilBothEnd)
{
    int answered = 0;
    CraftServiceUtil::requestFavAPI(toggle::FIRST, "s0", [&answered](craft::response::Status) { ++answered; });
    CraftServiceUtil::requestFavAPI(toggle::SECOND, "s0", [&answered](craft::response::Status) { ++answered; });
    // Both requests are raised before any frame runs, so the count is exactly 2 here.
    EXPECT_EQ(LoadingManager::getInstance()->getNestingCount(), 2);
    ASSERT_TRUE(runFramesUntil([&answered] { return answered >= 1; }));
    // Both answers may arrive in the same frame. The count then has to be 0, or 1 if only one has
    // come, and 2 - answered covers both.
    EXPECT_EQ(LoadingManager::getInstance()->getNestingCount(), 2 - answered);
    settle();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(LoadingManager::getInstance()->getNestingCount(), 0);
}

} // namespace

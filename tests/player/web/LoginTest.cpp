/*
 * Checks what a login sends from the stored user data, and how its answer changes that data, the
 * saved slot and the observers. Each test prepares the user data, scripts an answer for the login
 * path and calls loginAndWait, which sends a second request as a marker because login() itself
 * reports nothing to its caller. The server therefore sees the login first and the marker after
 * it, or the marker alone when no login could be made.
 */
#include "tests/player/web/WebApiFixture.h"

#include "player/present/PresentData.h"
#include "player/web/PlinkoraService.h"
#include "player/web/ServiceGameGlobalInfoRequest.h"
#include "player/web/ServiceUserLoginRequest.h"
#include "player/web/UserServiceManager.h"
#include "player/web/UserServiceObserver.h"

#include <gtest/gtest.h>

#include <memory>

using player_test::WebApiFixture;

namespace {

constexpr const char* LOGIN = "/v1/user/login";

class CountingObserver : public UserServiceObserver {
public:
    void didFinishLogin() override { ++count; }
    int count = 0;
};

class LoginTest : public WebApiFixture {
protected:
    void SetUp() override
    {
        WebApiFixture::SetUp();
        // No removal is needed at the end of a test, because an observer leaves the manager when
        // it is destroyed; the last test checks this.
        UserServiceManager::getInstance()->addObserver(&observer);
    }

    // Logs in and waits until the answer was handled: the client answers in order, so
    // once a request sent after the login has its answer, so has the login.
    void loginAndWait()
    {
        UserServiceManager::getInstance()->login();
        bool probed = false;
        // Success and failure both end the wait, since the probe only marks a place in the order
        // and its own answer does not matter.
        PlinkoraService::request(
            ServiceGameGlobalInfoRequest::create(), [&probed](const std::vector<char>&) { probed = true; },
            [&probed](int) { probed = true; });
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(runFramesUntil([&probed] { return probed; }));
    }

    static PresentData* present(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        return PresentData::create(document);
    }

    CountingObserver observer;
};

TEST_F(LoginTest, SendsTheProfileAndStoresTheAnswer)
{
    manager->setName("Ann & Bob=1");
    manager->setCountryCode("FR");
    // Both presents are marked as received, but the answer below lists only "kept", so the test
    // can tell a merge from a plain replacement or addition.
    manager->addPresent(present(R"({"id":"kept","item_pack":{"type":1,"amount":1},"received":true})"));
    manager->addPresent(present(R"({"id":"gone","item_pack":{"type":1,"amount":1},"received":true})"));
    manager->saveUserData();
    // Taken after the test's own save, so that the difference later counts only the saves made by
    // the login.
    const std::size_t savesBefore = callsOf("saveData").size();
    server.answer(
        LOGIN, 200,
        encipher(R"({"user":{"id":"u-9","name":"Ann","country_code":"JP","stage_limit":30,)"
                 R"("stage_count":4,"banned":true,"presents":[{"id":"inner","item_pack":{"type":1}}]},)"
                 R"("presents":[{"id":"kept","item_pack":{"type":1,"amount":1}},)"
                 R"({"id":"bad","item_pack":{"type":5}},{"id":"new","item_pack":{"type":2,"category":4}}]})"));

    loginAndWait();

    // The first request is the login. The ampersand and equals sign in the name are escaped, while
    // the spaces stay as they are.
    EXPECT_EQ(plainTextOf(server.received()[0].body),
              "country_code=FR&language=en&name=Ann %26 Bob%3D1&platform=2&unique_id=player-1");
    EXPECT_EQ(manager->getId(), "u-9");
    EXPECT_EQ(manager->getName(), "Ann");
    EXPECT_EQ(manager->getCountryCode(), "JP");
    EXPECT_EQ(manager->getStageCreationLimit(), 30);
    EXPECT_EQ(manager->getPublishingStageCount(), 4);
    EXPECT_TRUE(manager->isBanned());
    std::vector<std::string> ids;
    for (const PresentData* stored : manager->getPresents()) {
        ids.push_back(stored->getPresentId());
    }
    // "gone" is dropped because the answer does not list it, "bad" because of its item pack type,
    // and "inner" because presents count only beside the user, not inside it.
    EXPECT_EQ(ids, (std::vector<std::string> {"kept", "new"}));
    // The answer says nothing about "kept" being received, so the flag must have come from the
    // stored present.
    EXPECT_TRUE(manager->getPresents().at(0)->isReceived());
    EXPECT_EQ(callsOf("saveData").size(), savesBefore + 1);
    EXPECT_EQ(observer.count, 1);
}

TEST_F(LoginTest, MissingOrMistypedFieldsKeepTheirDefaults)
{
    manager->setId("old-id");
    manager->setStageCreationLimit(40);
    manager->saveUserData();
    struct Case {
        const char* answer;
        int storedLimit;
    };
    // A limit of 0 keeps the stored 40, while a string, a fraction or a missing limit gives the
    // default 24. The number 1 is no boolean, so it does not ban the player.
    for (const Case& item :
         {Case {R"({"user":{"stage_limit":0,"banned":1}})", 40}, Case {R"({"user":{"stage_limit":"50"}})", 24},
          Case {R"({"user":{"stage_limit":3.5}})", 24}, Case {R"({})", 24}}) {
        SCOPED_TRACE(item.answer);
        // Set again in every round, since the round before may have left 24 and cleared the ban.
        manager->setStageCreationLimit(40);
        manager->setBanned(true);
        manager->saveUserData();
        server.answer(LOGIN, 200, encipher(item.answer));
        loginAndWait();
        EXPECT_EQ(manager->getId(), "old-id");
        EXPECT_EQ(manager->getStageCreationLimit(), item.storedLimit);
        // The value the count takes when the answer has no stage_count.
        EXPECT_EQ(manager->getPublishingStageCount(), -10000);
        EXPECT_FALSE(manager->isBanned());
    }
    EXPECT_EQ(observer.count, 4);
}

TEST_F(LoginTest, FailedOrUnreadableAnswersChangeNothing)
{
    manager->setName("Ann");
    manager->addPresent(present(R"({"id":"old","item_pack":{"type":1,"amount":1},"received":true})"));
    manager->saveUserData();
    const std::string slotBefore = slot();
    // The three answers fail at different points: the text does not decipher, the JSON is an array
    // and not an object, and the last is well formed but comes with status 500.
    for (const auto& [status, body] : {std::pair<int, std::string> {200, "not enciphered"},
                                       {200, encipher("[1,2]")},
                                       {500, encipher(R"({"user":{"name":"X"}})")}}) {
        SCOPED_TRACE(body);
        server.answer(LOGIN, status, body);
        loginAndWait();
    }
    EXPECT_EQ(slot(), slotBefore);
    EXPECT_EQ(manager->getPresents().size(), 1u);
    EXPECT_EQ(observer.count, 0);
}

TEST_F(LoginTest, WithoutPlayerIdNothingIsSent)
{
    javaSide->gameServices().setPlayerId("");

    EXPECT_EQ(ServiceUserLoginRequest::create("a", "en", "JP"), nullptr);
    loginAndWait();
    // The single request is the probe of loginAndWait, so the login itself sent nothing.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].target, "/v1/game/global_info");
}

TEST_F(LoginTest, ObserversAreToldOncePerRegistrationAndLeaveWhenDestroyed)
{
    server.answer(LOGIN, 200, encipher("{}"));
    // SetUp has already added this observer, so it is now registered twice and one login raises
    // its count by two.
    UserServiceManager::getInstance()->addObserver(&observer);
    auto shortLived = std::make_unique<CountingObserver>();
    UserServiceManager::getInstance()->addObserver(shortLived.get());
    shortLived.reset();

    loginAndWait();
    EXPECT_EQ(observer.count, 2);

    // One removal takes out both registrations: the second login leaves the count at 2.
    UserServiceManager::getInstance()->removeObserver(&observer);
    loginAndWait();
    EXPECT_EQ(observer.count, 2);
}

} // namespace

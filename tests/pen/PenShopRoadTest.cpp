// Buying a pen category in the running game, headless: from a saved game with coins and
// an available category, the hub's pen-shop button opens the shop, the carousel is
// dragged to the category, its coin button buys it, its use button makes it the pen and
// closes the shop; the next story stage then draws with that pen. The screenshots stay
// in the test's folder for a person to look at.
#include "pen/PenFactory.h"
#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "player/data/UserDataManager.h"
#include "tests/support/RoadScript.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int COINS = 250;
constexpr int CATEGORY = 4;

using road::Step;

class PenShopRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(dataFolder() / "saved_games");
        platform::FileUtils* files = platform::FileUtils::getInstance();
        files->setSearchPaths(
            {std::string(PLINKORA_RESOURCE_ROOT) + "/res/", std::string(PLINKORA_RESOURCE_ROOT) + "/"});
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
    }
    void TearDown() override
    {
        platform::FileUtils::getInstance()->setSearchPaths({});
        platform::UserDefault::destroyInstance();
    }

    // The saved game the program starts from, written through the game's own keeper.
    void writeSave() const
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        platform::AudioEngine audio;
        platform::JavaStandIns javaSide(&audio);
        javaSide.install();
        javaSide.gameServices().setStorageFolder((dataFolder() / "saved_games").string() + "/");
        platform::FileUtils::getInstance()->setWritablePath(dataFolder().string() + "/");
        platform::UserDefault::destroyInstance();
        UserDataManager* user = UserDataManager::getInstance();
        user->setPenPossession({1, 0, 0});
        user->setPenAvailable({1, 0, 0});
        user->restoreUserData();
        user->setLevelCleared(stage::Information(0, 0));
        user->setAvailable(CATEGORY);
        user->addCoin(COINS);
        user->saveUserData();
        platform::UserDefault::destroyInstance();
        platform::AndroidLog::getInstance().setStderrEnabled(true);
    }

    // The data folder's save as the game reads it.
    UserData* readSave() const
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        platform::AudioEngine audio;
        platform::JavaStandIns javaSide(&audio);
        javaSide.install();
        javaSide.gameServices().setStorageFolder((dataFolder() / "saved_games").string() + "/");
        UserDataManager::getInstance()->restoreUserData();
        platform::AndroidLog::getInstance().setStderrEnabled(true);
        return UserDataManager::getInstance()->getUserData();
    }

    int run(const std::string& input, const std::vector<Step>& steps, std::string& output) const
    {
        return road::run(PLINKORA_RESOURCE_ROOT, folder, dataFolder(), input, steps, output);
    }

    TreeDump tree(const char* step) const { return TreeDump(folder / (std::string(step) + ".json")); }
    std::filesystem::path dataFolder() const { return folder / "data"; }

    // A finger moved evenly from one point to another, then held still before it lifts,
    // so the carousel does not coast.
    static std::string drag(unsigned int frame, platform::Vec2 from, platform::Vec2 to, int moves)
    {
        std::string lines = std::to_string(frame) + " down 1" + road::at(from);
        for (int move = 1; move <= moves; ++move) {
            const platform::Vec2 point = from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves));
            lines += std::to_string(frame + move) + " move 1" + road::at(point);
        }
        for (int hold = 1; hold <= 5; ++hold) {
            lines += std::to_string(frame + moves + hold) + " move 1" + road::at(to);
        }
        return lines + std::to_string(frame + moves + 6) + " up 1" + road::at(to);
    }
    // The first body found under a node of the class, or null.
    static const rapidjson::Value* bodyUnder(const rapidjson::Value& node, const std::string& className,
                                             bool inside = false)
    {
        const std::string nodeClass = node["class"].GetString();
        const bool here = inside || nodeClass == className;
        if (here && node["body"].IsObject()) {
            return &node["body"];
        }
        for (const auto& child : node["children"].GetArray()) {
            if (const rapidjson::Value* body = bodyUnder(child, className, here)) {
                return body;
            }
        }
        return nullptr;
    }

    const std::filesystem::path folder = scratchPathForTest("pen_shop_road");
};

// Where the hub's home menu puts the pen-shop button and the stage select its second card.
constexpr float AREA_X = 568.0f;
constexpr float AREA_Y = (640.0f - 110.0f) / 2.0f + 20.0f;

TEST_F(PenShopRoadTest, CoinsBuyACategoryInTheShopAndTheNextStageDrawsWithItsPen)
{
    writeSave();
    // A first run finds the buttons.
    const std::string toStages = road::tap(160, 100, 100) + road::tap(300, 100, 100) + road::tap(420, AREA_X, AREA_Y);
    std::string output;
    ASSERT_EQ(run(toStages, {{520, "0-stage-table"}}, output), 0) << output;
    const TreeDump stages = tree("0-stage-table");
    ASSERT_EQ(stages.sceneClass(), "LevelSelectScene") << output;
    const rapidjson::Value* penButton = stages.find("Button", 2);
    ASSERT_NE(penButton, nullptr);
    const float penX = (*penButton)["world"][0].GetFloat();
    const float penY = (*penButton)["world"][1].GetFloat();
    float cardX = 0.0f;
    float cardY = 0.0f;
    ASSERT_TRUE(stages.cardAt(1, cardX, cardY)) << "the second stage's card";

    // The shop is centred: its carousel's view spans x 168 to 968 and y 180 to 470, and the
    // buttons under it stand at (568, 140). Category 4 is the fourth in the showcase.
    const std::vector<Step> steps = {
        {540, "1-hub"},    {600, "2-shop"},  {660, "3-dragged-to-category"}, {700, "4-bought"}, {760, "5-counted"},
        {820, "6-closed"}, {900, "7-stage"}, {1000, "8-line-drawn"},
    };
    std::string input = toStages + road::tap(540, penX, penY);
    input += drag(610, {820.0f, 325.0f}, {340.0f, 325.0f}, 30);
    input += road::tap(680, 568.0f, 140.0f);
    input += road::tap(780, 568.0f, 140.0f);
    input += road::tap(840, cardX, cardY);
    input += road::stroke(920, {{300, 300}, {568, 260}, {836, 300}});
    std::filesystem::remove_all(dataFolder());
    std::filesystem::create_directories(dataFolder() / "saved_games");
    writeSave();
    output.clear();
    ASSERT_EQ(run(input, steps, output), 0) << output;

    EXPECT_EQ(tree("1-hub").sceneClass(), "LevelSelectScene");
    const TreeDump shop = tree("2-shop");
    ASSERT_TRUE(shop.shows("PenSelectPopup")) << output;
    EXPECT_TRUE(shop.shows("FixedCoinBox"));
    EXPECT_TRUE(tree("3-dragged-to-category").shows("CoinButton"));
    const TreeDump bought = tree("4-bought");
    EXPECT_TRUE(bought.shows("PenSelectPopup"));
    EXPECT_TRUE(tree("5-counted").shows("RoundButton"));
    const TreeDump closed = tree("6-closed");
    const rapidjson::Value* closing = closed.find("PenSelectPopup");
    EXPECT_TRUE(closing == nullptr || (*closing)["world"][1].GetFloat() > 640.0f) << "use sends the shop away";
    EXPECT_EQ(tree("7-stage").sceneClass(), "GameScene");

    UserData* save = readSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->getCoin(), COINS - PenFactory::getCategoryData(CATEGORY).getCoin());
    EXPECT_TRUE(UserDataManager::getInstance()->isCategoryOwned(CATEGORY));
    EXPECT_EQ(PenFactory::create(save->getPenIndex()).getCategory(), CATEGORY);

    const TreeDump line = tree("8-line-drawn");
    ASSERT_TRUE(line.loaded());
    const rapidjson::Value* body = bodyUnder(line.scene(), "UserLine");
    ASSERT_NE(body, nullptr) << "the line became a body";
    const platform::PhysicsMaterial material = PenFactory::getCategoryData(CATEGORY).getMaterial();
    const rapidjson::Value& shape = (*body)["shapes"][0];
    EXPECT_FLOAT_EQ(shape["density"].GetFloat(), material.density);
    EXPECT_FLOAT_EQ(shape["friction"].GetFloat(), material.friction);
    EXPECT_FLOAT_EQ(shape["restitution"].GetFloat(), material.restitution);
}

} // namespace

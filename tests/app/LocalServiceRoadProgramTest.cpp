// The game program run headless with its local game web service, as ./run.sh starts it: the
// road of tests/app/road/menu.txt into the hub, where the status file's notice opens once with
// its picture and closes by its button, and no more in the next run. The service's folder in
// the data folder holds its own certificate, readable by the user alone, and the seeded store;
// the pictures stay in the test's folder for a person to look at.
#include "platform/render/Image.h"
#include "tests/support/RoadScript.h"
#include "tests/support/SaveFolder.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The menu road's frame when it is back in the hub.
constexpr unsigned int HUB_FRAME = 1400;

// The notice's picture: the blue band below the popup's title.
bool showsThePicture(const std::filesystem::path& shot)
{
    platform::Image image;
    if (!image.initWithImageFile(shot.string())) {
        ADD_FAILURE() << "no screenshot " << shot;
        return false;
    }
    const std::uint32_t rgba = image.getPixel(568, 260);
    const int red = static_cast<int>(rgba >> 24);
    const int blue = static_cast<int>((rgba >> 8) & 0xFF);
    return blue > red + 60;
}

TEST(LocalServiceRoadProgramTest, TheNoticeOpensOnceWithItsPictureFromTheLocalService)
{
    const std::filesystem::path folder = scratchPathForTest("road");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The menu road up to the hub, then the notice's close button.
    const std::string input = road::scriptBefore("menu.txt", HUB_FRAME) + road::tap(1430, 972, 515);
    const std::vector<road::Step> steps = {{1420, "1-hub-with-the-notice"}, {1550, "2-hub-after-closing-it"}};
    std::string output;
    ASSERT_EQ(road::run(PLINKORA_RESOURCE_ROOT, folder, folder / "data", input, steps, output, "", ""), 0) << output;

    const TreeDump withNotice(folder / "1-hub-with-the-notice.json");
    EXPECT_EQ(withNotice.sceneClass(), "LevelSelectScene");
    EXPECT_TRUE(withNotice.shows("InformationPopup"));
    EXPECT_TRUE(showsThePicture(folder / "1-hub-with-the-notice.png"));
    const TreeDump closed(folder / "2-hub-after-closing-it.json");
    EXPECT_FALSE(closed.shows("InformationPopup"));

    const std::filesystem::path service = folder / "data" / "local_service";
    for (const char* file : {"local_service.crt", "local_service.key"}) {
        struct stat status {};
        ASSERT_EQ(stat((service / file).c_str(), &status), 0) << file;
        EXPECT_EQ(status.st_mode & 0777, 0600u) << file;
    }
    std::ifstream storeFile(service / "store.json");
    std::stringstream store;
    store << storeFile.rdbuf();
    rapidjson::Document document;
    document.Parse(store.str().c_str());
    ASSERT_TRUE(document.IsObject());
    EXPECT_GT(document["festival_begin"].GetInt64(), 0);
    EXPECT_GE(document["stages"].Size(), 16u);
}

TEST(LocalServiceRoadProgramTest, TheNoticeShownInOneRunStaysClosedInTheNext)
{
    const std::filesystem::path folder = scratchPathForTest("road");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path data = folder / "data";
    std::string output;
    ASSERT_EQ(road::run(PLINKORA_RESOURCE_ROOT, folder, data, road::scriptBefore("menu.txt", HUB_FRAME),
                        {{1420, "1-first-run-hub"}}, output, "", ""),
              0)
        << output;
    EXPECT_TRUE(TreeDump(folder / "1-first-run-hub.json").shows("InformationPopup"));
    // The seeded notice's id is 1.
    EXPECT_EQ(SaveFolder(data).setting("information_1_shown"), "true");

    // Stage 1 is cleared already: the title's two taps lead into the hub.
    const std::string input = road::tap(160, 100, 100) + road::tap(300, 100, 100);
    const std::vector<road::Step> steps = {{420, "2-second-run-hub"}, {600, "3-second-run-hub-later"}};
    ASSERT_EQ(road::run(PLINKORA_RESOURCE_ROOT, folder, data, input, steps, output, "", ""), 0) << output;
    for (const road::Step& step : steps) {
        const TreeDump hub(folder / (std::string(step.name) + ".json"));
        EXPECT_EQ(hub.sceneClass(), "LevelSelectScene") << step.name;
        EXPECT_FALSE(hub.shows("InformationPopup")) << step.name;
    }
    EXPECT_EQ(SaveFolder(data).setting("information_1_shown"), "true");
}

} // namespace

// The game program run headless with its local game web service, as ./run.sh starts it: the
// road of tests/app/road/menu.txt into the hub, where the status file's notice opens once with
// its picture and closes by its button. The service's folder in the data folder holds its own
// certificate, readable by the user alone, and the seeded store; the pictures stay in the
// test's folder for a person to look at.
#include "platform/render/Image.h"
#include "tests/support/RoadScript.h"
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
    std::ifstream script(std::string(PLINKORA_SOURCE_DIR) + "/tests/app/road/menu.txt");
    std::string line;
    std::string input;
    while (std::getline(script, line)) {
        if (!line.empty() && line[0] != '#' && std::stoul(line) < 1400) {
            input += line + "\n";
        }
    }
    input += road::tap(1430, 972, 515);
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

} // namespace

// The game program run headless through tests/app/road/menu.txt: the home menu opened from
// the hub, the settings, the language choice and the profile on top of it, each closed by
// its button and by the back key, read back from the node trees and screenshots. The
// pictures stay in the test's folder for a person to look at.
#include "platform/render/Image.h"
#include "tests/support/RoadScript.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Popups = std::vector<std::string>;

struct Stop {
    unsigned int frame;
    const char* name;
    Popups popups;
};

// The popups on the scene from the bottom up, each by its class.
Popups popupsOn(const TreeDump& tree)
{
    Popups popups;
    if (!tree.loaded()) {
        return {"<no tree>"};
    }
    for (const auto& child : tree.scene()["children"].GetArray()) {
        const std::string name = child["class"].GetString();
        if (child["visible"].GetBool() && name.size() > 5 && name.compare(name.size() - 5, 5, "Popup") == 0) {
            popups.push_back(name);
        }
    }
    return popups;
}

// An open popup dims the whole screen, the graph paper in the top-left corner too.
bool dimmed(const std::filesystem::path& shot)
{
    platform::Image image;
    if (!image.initWithImageFile(shot.string())) {
        ADD_FAILURE() << "no screenshot " << shot;
        return false;
    }
    const std::uint32_t rgba = image.getPixel(5, 5);
    return (rgba >> 24) < 200 && ((rgba >> 16) & 0xFF) < 200 && ((rgba >> 8) & 0xFF) < 200;
}

TEST(MenuRoadProgramTest, TheMenuAndEachPopupOnItCloseByTheirButtonAndByTheBackKey)
{
    const std::filesystem::path folder = scratchPathForTest("road");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Popups menu = {"MenuPopup"};
    const Popups settings = {"MenuPopup", "SettingPopup"};
    const std::vector<Stop> stops = {
        {1410, "1-hub", {}},
        {1470, "2-menu", menu},
        {1530, "3-hub-after-the-menu-button", {}},
        {1650, "4-hub-after-back", {}},
        {1780, "5-settings", settings},
        {1840, "6-menu-after-the-settings-button", menu},
        {1960, "7-menu-after-back", menu},
        {2090, "8-language", {"MenuPopup", "SettingPopup", "SettingLanguagePopup"}},
        {2150, "9-settings-after-the-language-button", settings},
        {2270, "10-settings-after-back", settings},
        {2330, "11-menu-after-back", menu},
        {2400, "12-profile", {"MenuPopup", "ProfilePopup"}},
        {2460, "13-menu-after-the-profile-button", menu},
        {2580, "14-menu-after-back", menu},
        {2640, "15-hub-after-back", {}},
    };
    std::vector<road::Step> steps;
    for (const Stop& stop : stops) {
        steps.push_back({stop.frame, stop.name});
    }
    std::ifstream script(std::string(PLINKORA_SOURCE_DIR) + "/tests/app/road/menu.txt");
    std::stringstream input;
    input << script.rdbuf();
    ASSERT_FALSE(input.str().empty());
    std::string output;
    ASSERT_EQ(road::run(PLINKORA_RESOURCE_ROOT, folder, folder / "data", input.str(), steps, output), 0) << output;

    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        const TreeDump tree(folder / (std::string(stop.name) + ".json"));
        EXPECT_EQ(tree.sceneClass(), "LevelSelectScene");
        EXPECT_EQ(popupsOn(tree), stop.popups);
        EXPECT_EQ(dimmed(folder / (std::string(stop.name) + ".png")), !stop.popups.empty());
    }
}

} // namespace

#pragma once

#include "app/common/CipherKeys.h"
#include "platform/render/Image.h"
#include "tests/support/RoadScript.h"
#include "tests/support/SaveFolder.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Runs of the game program with its local game web service over one data folder, for a
// player who starts with the first story area cleared, so that the folders past the story
// are open. Each run leaves its steps' pictures and node trees in its own folder of the
// test's output.
class LocalServiceRoadFixture : public ::testing::Test {
public:
    using Colour = std::array<int, 3>;

    // Title to the hub and its first popup (the notice, in later runs the house ad) closed,
    // tapped twice for a popup that comes late; the hub takes touches from frame 600 on. The
    // service's answers take real time: each road leaves the hub's folders 200 frames to fill.
    static std::string toTheHub()
    {
        return road::tap(160, 100, 100) + road::tap(300, 100, 100) + road::tap(440, 973, 515) +
            road::tap(500, 973, 515);
    }

protected:
    void SetUp() override
    {
        folder = scratchPathForTest("road");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Every stage of the first story area cleared and the second area open, so that no
        // offer to open it comes up.
        std::filesystem::create_directories(dataFolder() / "saved_games");
        std::ofstream(dataFolder() / "saved_games" / "user_data_key", std::ios::binary)
            << cipher::create(cipher::Type::USER_DATA)->encrypt(R"({"area":["3"],"progress":["4095"]})");
    }

    void runProgram(const std::string& run, const std::string& input, const std::vector<road::Step>& steps) const
    {
        std::filesystem::create_directories(folder / run);
        std::string output;
        ASSERT_EQ(road::run(PLINKORA_RESOURCE_ROOT, folder / run, dataFolder(), input, steps, output, "", ""), 0)
            << output;
    }

    TreeDump tree(const std::string& run, const std::string& step) const
    {
        return TreeDump(folder / run / (step + ".json"));
    }
    std::filesystem::path shot(const std::string& run, const std::string& step) const
    {
        return folder / run / (step + ".png");
    }

    // An uploaded object of the service's storage: its only bucket's file under the key.
    std::filesystem::path upload(const std::string& key) const
    {
        std::error_code error;
        for (const auto& bucket : std::filesystem::directory_iterator(saved().storeFile().parent_path() / "storage", error)) {
            return bucket.path() / key;
        }
        return {};
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }
    SaveFolder saved() const { return SaveFolder(dataFolder()); }

    static Colour colourOf(const rapidjson::Value& node)
    {
        return {node["color"][0].GetInt(), node["color"][1].GetInt(), node["color"][2].GetInt()};
    }

    // A picture's colour at a point; pictures of the screen are in design units (1136 x 640).
    static Colour shownAt(const std::filesystem::path& picture, float x, float y)
    {
        platform::Image image;
        if (!image.initWithImageFile(picture.string())) {
            ADD_FAILURE() << "no picture " << picture;
            return {};
        }
        const std::uint32_t rgba =
            image.getPixel(static_cast<int>(x), image.getHeight() - 1 - static_cast<int>(y));
        return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF),
                static_cast<int>((rgba >> 8) & 0xFF)};
    }
    // Where a node of a tree is drawn.
    static Colour shownAt(const std::filesystem::path& picture, const rapidjson::Value& node)
    {
        return shownAt(picture, node["world"][0].GetFloat(), node["world"][1].GetFloat());
    }

    static bool near(const Colour& shown, const Colour& expected)
    {
        for (std::size_t channel = 0; channel < shown.size(); ++channel) {
            if (std::abs(shown[channel] - expected[channel]) > 16) {
                return false;
            }
        }
        return true;
    }

    std::filesystem::path folder;
};

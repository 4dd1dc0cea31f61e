#pragma once

#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// One-frame sprite sheets for tests, loadable through the engine's frame cache with
// the shared headless GL context current. The sheets live in a folder of the running
// test alone (test cases run in parallel processes): "icons" (frame "icon.png") in
// res/texture/ and "loose" (frame "loose.png") at the top. While an instance lives
// the resource root points there.
class SpriteSheetFiles {
public:
    SpriteSheetFiles()
    {
        context()->makeCurrent();
        _previousRoot = platform::FileUtils::getInstance()->getResourceRoot();
        platform::FileUtils::getInstance()->setResourceRoot(root());
    }
    ~SpriteSheetFiles() { platform::FileUtils::getInstance()->setResourceRoot(_previousRoot); }
    SpriteSheetFiles(const SpriteSheetFiles&) = delete;
    SpriteSheetFiles& operator=(const SpriteSheetFiles&) = delete;

private:
    static std::string root()
    {
        const std::string top = scratchPathForTest("sheets").string() + "/";
        write(top + "res/texture/", "icons", "icon.png");
        write(top, "loose", "loose.png");
        return top;
    }

    static platform::HeadlessGLContext* context()
    {
        static const std::unique_ptr<platform::HeadlessGLContext> instance = [] {
            std::string error;
            auto created = platform::HeadlessGLContext::create(8, 8, &error);
            if (!created) {
                ADD_FAILURE() << "headless GL context: " << error;
            }
            return created;
        }();
        return instance.get();
    }

    // A sheet and its 2 x 2 white texture.
    static void write(const std::string& folder, const std::string& sheet, const std::string& frame)
    {
        std::filesystem::create_directories(folder);
        const std::vector<std::uint8_t> pixels(2 * 2 * 4, 255);
        auto* image = new platform::Image();
        EXPECT_TRUE(image->initWithRawData(pixels.data(), 2, 2, true));
        EXPECT_TRUE(image->saveToFile(folder + sheet + ".png"));
        image->release();
        std::ofstream(folder + sheet + ".plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
               "<key>frames</key><dict><key>"
            << frame
            << "</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>"
               "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{2,2}</string></dict></dict>\n"
               "<key>metadata</key><dict><key>textureFileName</key><string>"
            << sheet << ".png</string></dict>\n</dict></plist>\n";
    }

    std::string _previousRoot;
};

#pragma once

#include "core/localize/LabelUtils.h"
#include "platform/base/Color.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/FingerTap.h"
#include "tests/support/HeadlessDirectorFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchPath.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The headless scene with the generated sheets of the widgets and an English font loaded,
// and a writable folder of the running test alone.
class WidgetFixture : public HeadlessDirectorFixture {
protected:
    // `moreSheets` on top of the widgets' own.
    explicit WidgetFixture(const std::vector<std::string>& moreSheets = {})
        : HeadlessDirectorFixture({sheetsWith(moreSheets)})
    {
    }

    void SetUp() override
    {
        writablePath = scratchPathForTest("widgets");
        emptyScratchFolder(writablePath);
        platform::FileUtils::getInstance()->setWritablePath(writablePath.string() + "/");
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           std::string(PLINKORA_RESOURCE_ROOT) + "/res/fonts/NotoSans-Regular.ttf");
        HeadlessDirectorFixture::SetUp();
    }

    // A finger's tap at the middle of where the button is drawn.
    void press(const platform::Node* button) { test_support::tapDrawnCentre(view, button); }

    static bool near(const platform::Color4B& actual, const platform::Color3B& expected, int tolerance = 4)
    {
        return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
            std::abs(actual.b - expected.b) <= tolerance;
    }

    std::filesystem::path writablePath;

private:
    static std::vector<std::string> sheetsWith(const std::vector<std::string>& more)
    {
        std::vector<std::string> sheets {"ui", "common", "tutorial", "builder", "countries"};
        sheets.insert(sheets.end(), more.begin(), more.end());
        return sheets;
    }
};

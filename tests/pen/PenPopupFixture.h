#pragma once

#include "app/popup/PopupManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "tests/pen/PenSheetFixture.h"

#include <gtest/gtest.h>

#include <string>

// The pen sheets' fixture where the pen popups can open as well: the build's popup and
// widget sheets and a font. The popups are dropped at the end.
class PenPopupFixture : public PenSheetFixture {
protected:
    void SetUp() override
    {
        PenSheetFixture::SetUp();
        for (const char* sheet : SHEETS) {
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(sheet))) << sheet;
        }
        zf::core::LabelUtils::registerFont(zf::core::LabelUtils::getDefaultLanguage(), "");
    }

    void TearDown() override
    {
        PopupManager::destroyInstance();
        for (const char* sheet : SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(sheet));
        }
        PenSheetFixture::TearDown();
    }

    static PopupManager* popups() { return PopupManager::getInstance(); }

private:
    static constexpr const char* SHEETS[] = {"popup", "ui"};

    static std::string sheetPath(const char* sheet)
    {
        return std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/" + sheet + ".plist";
    }
};

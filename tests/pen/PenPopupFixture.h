#pragma once

#include "app/PopupManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/SpriteFrameCache.h"
#include "tests/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The player's fixture with a running scene where the pen popups can open: a headless
// GL context, the build's popup and widget sheets and a font. The popups are dropped
// at the end.
class PenPopupFixture : public player_test::PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        std::string error;
        context = platform::HeadlessGLContext::create(8, 8, &error);
        ASSERT_NE(context, nullptr) << error;
        context->makeCurrent();
        for (const char* sheet : SHEETS) {
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(sheet))) << sheet;
        }
        zf::core::LabelUtils::registerFont(zf::core::LabelUtils::getDefaultLanguage(), "");
        startScene();
    }

    void TearDown() override
    {
        PopupManager::destroyInstance();
        for (const char* sheet : SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(sheet));
        }
        PlayerFixture::TearDown();
        context.reset();
    }

    static PopupManager* popups() { return PopupManager::getInstance(); }

private:
    static constexpr const char* SHEETS[] = {"popup", "ui"};

    static std::string sheetPath(const char* sheet)
    {
        return std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/" + sheet + ".plist";
    }

    std::unique_ptr<platform::HeadlessGLContext> context;
};

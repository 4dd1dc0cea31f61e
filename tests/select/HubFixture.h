#pragma once

#include "tests/select/CardFixture.h"

#include "app/PopupManager.h"
#include "platform/render/SpriteFrameCache.h"

#include <filesystem>
#include <string>

namespace select_test {

// The card fixture with the popups' sheet loaded as well; popups opened by a test
// case are dropped with the popup manager at its end.
class HubFixture : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(popupSheet()));
    }

    void TearDown() override
    {
        PopupManager::destroyInstance();
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(popupSheet());
        CardFixture::TearDown();
    }

    static PopupManager* popups() { return PopupManager::getInstance(); }

    template <typename T>
    static T* topPopup()
    {
        const auto& open = popups()->getOpenPopups();
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }

    template <typename T>
    static bool isOpen()
    {
        for (auto* popup : popups()->getOpenPopups()) {
            if (dynamic_cast<T*>(popup) != nullptr) {
                return true;
            }
        }
        return false;
    }

private:
    static std::string popupSheet()
    {
        return std::filesystem::weakly_canonical(std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/popup.plist")
            .string();
    }
};

} // namespace select_test

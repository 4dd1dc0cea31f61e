#pragma once

#include "tests/select/CardFixture.h"

#include "app/popup/Popup.h"
#include "app/popup/PopupManager.h"
#include "platform/render/LayerColor.h"
#include "tests/support/DrawnBox.h"

#include <string>

namespace select_test {

// The card fixture whose popups opened by a test case are dropped with the popup manager
// at its end.
class HubFixture : public CardFixture {
protected:
    void TearDown() override
    {
        PopupManager::destroyInstance();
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

    // Checks that a popup's button lies wholly on its card, then touches it at the middle
    // of where it is drawn, as a finger would.
    void touchOnCard(const Popup* popup, const platform::Node* button)
    {
        ASSERT_NE(button, nullptr);
        const platform::Rect box = test_support::drawnBox(button);
        const platform::Rect card = test_support::drawnBox(popup->getCard());
        EXPECT_TRUE(test_support::liesInside(box, card))
            << "button at (" << box.getMinX() << ", " << box.getMinY() << ") size " << box.size.width << " x "
            << box.size.height << ", card at (" << card.getMinX() << ", " << card.getMinY() << ") size "
            << card.size.width << " x " << card.size.height;
        press(button);
    }
};

} // namespace select_test

#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Node.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "tests/support/DrawnBox.h"

#include <gtest/gtest.h>

namespace test_support {

// Whether the node or one of its ancestors runs an action, as a popup does while it flies in.
inline bool movesWithAnAction(const platform::Node* node)
{
    for (; node != nullptr; node = node->getParent()) {
        if (node->getNumberOfRunningActions() > 0) {
            return true;
        }
    }
    return false;
}

// A finger's tap through the view at the middle of where the node is drawn. As a player
// waits for a button to come to rest, it first runs frames of 1/60 s while the node's
// drawn middle lies off the screen or still moves with an action, for at most 3 s. Fails
// the test when that point stays off the screen, or when the node is an item of a menu the
// finger does not press (hidden, disabled, covered by another node or off its menu).
inline void tapDrawnCentre(platform::GLView* view, const platform::Node* node)
{
    constexpr float FRAME_DT = 1.0f / 60.0f;
    constexpr int MOST_WAITED_FRAMES = 180;
    ASSERT_NE(node, nullptr);
    const platform::Rect screen(view->getVisibleOrigin(), view->getVisibleSize());
    platform::Vec2 point = drawnCentre(node);
    for (int frame = 0; frame < MOST_WAITED_FRAMES && (!screen.containsPoint(point) || movesWithAnAction(node));
         ++frame) {
        platform::Director::getInstance()->runFrame(FRAME_DT);
        const platform::Vec2 next = drawnCentre(node);
        if (next == point && screen.containsPoint(next)) {
            break;
        }
        point = next;
    }
    ASSERT_TRUE(screen.containsPoint(point)) << "drawn centre (" << point.x << ", " << point.y << ") off the screen";
    view->handleTouch(platform::TouchPhase::BEGAN, 0, point);
    const auto* item = dynamic_cast<const platform::MenuItem*>(node);
    if (item != nullptr && dynamic_cast<const platform::Menu*>(item->getParent()) != nullptr) {
        EXPECT_TRUE(item->isSelected()) << "a touch at (" << point.x << ", " << point.y
                                        << ") does not press the item drawn there";
    }
    view->handleTouch(platform::TouchPhase::ENDED, 0, point);
}

} // namespace test_support

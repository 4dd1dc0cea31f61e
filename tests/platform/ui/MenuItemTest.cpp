/*
 * Exercises the kinds of menu item directly, with no menu around them: the tests call selected(),
 * unselected() and activate() themselves and read back size, parent, visibility and callbacks. Any
 * node can serve as the look of an item, so plain sized nodes are enough. An item keeps its
 * enabled and pressed state from step to step, so the order of the calls within a test matters.
 */
#include "platform/ui/MenuItem.h"
#include "platform/ui/MenuItemLabel.h"
#include "platform/ui/MenuItemSprite.h"
#include "platform/ui/MenuItemToggle.h"

#include "platform/scene/Scene.h"

#include "tests/platform/ui/UiTestSupport.h"

#include <string>
#include <vector>

namespace platform::uitest {
namespace {

using MenuItemTest = UiFixture;

// An empty node with a size will do, because the tests look at size, parent and visibility and not
// at pixels.
Node* image(float width, float height)
{
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

TEST_F(MenuItemTest, ActivationCallsBackOnlyWhileEnabled)
{
    std::vector<Ref*> senders;
    MenuItem* item = MenuItem::create([&senders](Ref* sender) { senders.push_back(sender); });
    EXPECT_TRUE(item->isCascadeColorEnabled());
    EXPECT_TRUE(item->isCascadeOpacityEnabled());
    item->activate();
    item->setEnabled(false);
    item->activate();
    // Two activations leave one entry, since the second came while the item was disabled. The
    // sender passed to the callback is the item itself.
    EXPECT_EQ(senders, std::vector<Ref*> {item});
    MenuItem::create()->activate(); // no callback

    // The engine leaves opacity to the item's owner.
    scene->addChild(item);
    item->setOpacity(255);
    runFrames(2);
    EXPECT_EQ(item->getOpacity(), 255);

    item->setContentSize(Size(40, 20));
    item->setPosition(100, 50);
    // The rectangle is centred on the position: 100 - 40 / 2 = 80 and 50 - 20 / 2 = 40.
    EXPECT_EQ(item->rect(), Rect(80, 40, 40, 20));
}

TEST_F(MenuItemTest, SpriteItemShowsTheImageOfItsState)
{
    Node* normal = image(120, 60);
    Node* selected = image(10, 10);
    Node* disabled = image(10, 10);
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled, nullptr);
    // The size comes from the normal image; the two smaller ones have no say.
    EXPECT_EQ(item->getContentSize(), Size(120, 60));
    EXPECT_EQ(normal->getParent(), item);

    struct Case {
        bool enabled;
        bool pressed;
        Node* shown;
    };
    // Covers the four combinations of enabled and pressed. Disabled wins over pressed, as the last
    // case shows.
    for (const Case& c : {Case {true, false, normal}, Case {true, true, selected}, Case {false, false, disabled},
                          Case {false, true, disabled}}) {
        item->setEnabled(c.enabled);
        c.pressed ? item->selected() : item->unselected();
        for (Node* node : {normal, selected, disabled}) {
            // Exactly one of the three images may be visible at a time.
            EXPECT_EQ(node->isVisible(), node == c.shown) << c.enabled << c.pressed;
        }
    }

    // Without a disabled image the normal one stands in; replaced images take over.
    item->setDisabledImage(nullptr);
    EXPECT_EQ(disabled->getParent(), nullptr);
    // The last case above ended with selected(), yet the disabled item falls back to the normal
    // image and not to the selected one.
    item->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
    item->setEnabled(true);
    Node* pressedLook = image(5, 5);
    item->setSelectedImage(pressedLook);
    item->selected();
    EXPECT_TRUE(pressedLook->isVisible());
    EXPECT_FALSE(normal->isVisible());
    Node* bigger = image(200, 80);
    // The item is still pressed here and shows another image, but its size follows the new normal
    // image at once. The old one loses its parent.
    item->setNormalImage(bigger);
    EXPECT_EQ(item->getContentSize(), Size(200, 80));
    EXPECT_EQ(normal->getParent(), nullptr);
}

TEST_F(MenuItemTest, LabelItemTakesItsLabelsSize)
{
    Node* label = image(90, 30);
    int calls = 0;
    MenuItemLabel* item = MenuItemLabel::create(label, [&calls](Ref*) { ++calls; });
    EXPECT_EQ(item->getContentSize(), Size(90, 30));
    item->selected();
    // A pressed label item keeps its scale.
    EXPECT_EQ(item->getScale(), 1.0f);
    item->activate();
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuItemTest, ToggleCyclesItsSubItemsAndThenCallsBack)
{
    MenuItem* off = MenuItem::create();
    off->setContentSize(Size(40, 40));
    MenuItem* on = MenuItem::create();
    on->setContentSize(Size(60, 30));
    MenuItemToggle* toggle = MenuItemToggle::create(off);
    toggle->addSubItem(on);
    // Only the chosen sub-item is a child of the toggle, and the toggle takes its size. The other
    // one is detached.
    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->getContentSize(), Size(60, 30));
    EXPECT_EQ(on->getParent(), toggle);
    EXPECT_EQ(off->getParent(), nullptr);
    // Two sub-items allow the indices 0 and 1; an index past the end keeps the selection.
    toggle->setSelectedIndex(7); // ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);

    std::vector<std::size_t> seen;
    // Reading the index inside the callback shows that the toggle moves on before it calls back.
    // From index 1 the first activation reports 0, and the second wraps round to 1.
    toggle->setCallback([&seen, toggle](Ref*) { seen.push_back(toggle->getSelectedIndex()); });
    // The pressed state is passed on to the sub-item that is shown.
    toggle->selected();
    EXPECT_TRUE(on->isSelected());
    toggle->unselected();
    EXPECT_FALSE(on->isSelected());
    toggle->activate();
    toggle->activate();
    EXPECT_EQ(seen, (std::vector<std::size_t> {0, 1}));
    EXPECT_EQ(toggle->getContentSize(), Size(60, 30));

    // Disabling reaches both sub-items, including the detached one, and activate() then neither
    // moves the index nor calls back.
    toggle->setEnabled(false);
    EXPECT_FALSE(off->isEnabled());
    EXPECT_FALSE(on->isEnabled());
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
} // namespace platform::uitest

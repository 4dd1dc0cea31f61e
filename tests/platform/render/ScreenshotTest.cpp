/*
 * Renders a small node tree, captures one scaled node out of it into an image, then renders the
 * tree again. The capture is checked for its size and blended colours, the second render for the
 * node still standing where it stood. The sampled pixels follow from the layout, so moving or
 * rescaling a node means working them out afresh.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

using namespace platform;
using rendertest::describe;
using rendertest::near;
using rendertest::pixel;

TEST(Screenshot, CapturesANodeCroppedAndLeavesItsScreenPlaceAlone)
{
    Node* root = Node::create();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    root->addChild(parent);
    LayerColor* card = LayerColor::create(Color4B(255, 0, 0, 255), 40, 20);
    // Local (10, 10) under the parent at (100, 50) puts the unscaled corner at (110, 60) and the
    // centre at (130, 70); doubling 40 x 20 around it covers (90, 50) to (170, 90).
    card->setPosition(10, 10);
    card->setScale(2.0f);
    LayerColor* corner = LayerColor::create(Color4B(0, 255, 0, 128), 10, 10);
    card->addChild(corner);
    parent->addChild(card);
    rendertest::renderFrame("before-capture", root);

    Image* image = Screenshot::captureNode(card);
    ASSERT_NE(image, nullptr);
    image->saveToFile(rendertest::outputFolder() + "node-capture.png");
    // Layers scale around their centre: 80 x 40 from (90, 50), the child lower left.
    EXPECT_EQ(image->getWidth(), 80);
    EXPECT_EQ(image->getHeight(), 40);
    EXPECT_TRUE(near(pixel(image, 60, 30), Color4B(255, 0, 0, 255))) << describe(pixel(image, 60, 30));
    // Half green over red, premultiplied: (127, 128, 0, 255).
    EXPECT_TRUE(near(pixel(image, 5, 5), Color4B(127, 128, 0, 255))) << describe(pixel(image, 5, 5));

    Image* frame = rendertest::renderFrame("after-capture", root, 0);
    EXPECT_TRUE(near(pixel(frame, 92, 52), Color4B(127, 128, 0, 255))) << describe(pixel(frame, 92, 52));
    EXPECT_TRUE(near(pixel(frame, 165, 85), Color4B(255, 0, 0, 255))) << describe(pixel(frame, 165, 85));
    // The card's right edge is at x = 170, so 165 is still red and 171 shows the background.
    EXPECT_TRUE(near(pixel(frame, 171, 85), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(Screenshot::saveFrame(rendertest::context(), rendertest::outputFolder() + "saved-frame.png"));
    rendertest::drainPool();
}

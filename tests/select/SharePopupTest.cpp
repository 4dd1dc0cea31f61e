/*
 * Opens a share popup with a preview and a result callback, and checks that the preview stays
 * inside its part of the card and that the callback hears of the closing while the popup still
 * counts as open.
 */
#include "select/standin/SharePopup.h"

#include "platform/scene/Node.h"
#include "tests/select/HubFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using SharePopupTest = select_test::HubFixture;

TEST_F(SharePopupTest, TheCloseButtonReportsClosedBeforeThePopupGoes)
{
    std::vector<SharePopup::ShareResult> results;
    std::vector<std::size_t> openWhenReported;
    zf::core::ShareContent content;
    content.setTags({"Plinkora", "stage"});
    platform::Node* preview = platform::Node::create();
    preview->setContentSize(platform::Size(1200, 900));
    auto* share = SharePopup::create(content, preview,
                                     [&](SharePopup::ShareResult result) {
                                         results.push_back(result);
                                         openWhenReported.push_back(popups()->getOpenedPopupCount());
                                     },
                                     false);
    ASSERT_NE(share, nullptr);
    popups()->open(share, nullptr);
    EXPECT_EQ(share->getContent().getTags(), (std::vector<std::string>{"Plinkora", "stage"}));
    // The preview fits the left half under the title.
    EXPECT_LE(preview->getBoundingBox().getMaxX(), SharePopup::CARD_WIDTH / 2);
    EXPECT_LE(preview->getBoundingBox().getMaxY(), SharePopup::CARD_HEIGHT - SharePopup::TITLE_SPACE);
    EXPECT_GE(preview->getBoundingBox().getMinX(), 0.0f);

    // A reported share result leaves the popup open, so the close that follows adds a second
    // result: SUCCEEDED, then CLOSED.
    share->reportShareResult(SharePopup::SUCCEEDED);
    share->onTouchButton(nullptr);
    EXPECT_EQ(results, (std::vector<SharePopup::ShareResult>{SharePopup::SUCCEEDED, SharePopup::CLOSED}));
    // back() is the count noted at the CLOSED report. It is 1 there and 0 once onTouchButton has
    // returned, so a callback still runs with the popup in the manager's list.
    EXPECT_EQ(openWhenReported.back(), 1u);
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
}

} // namespace

/*
 * Checks that a stage id is validated before it becomes part of a share link or a storage key. The
 * same ids go through AWSUtil, ShareUtil and the image upload, and all three have to agree on
 * which are acceptable.
 */
#include "craft/play/CraftCloudMessages.h"
#include "service/AWSUtil.h"
#include "service/ShareUtil.h"
#include "tests/select/HubFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CraftCloudMessagesTest = select_test::HubFixture;

TEST_F(CraftCloudMessagesTest, OnlySafeServerIdsEnterLinksAndStorageKeys)
{
    struct Case {
        std::string id;
        bool safe;
    };
    // Letters, digits, hyphen and underscore pass; an empty id, dots, slashes, spaces and
    // non-ASCII letters do not.
    for (const Case& c : {Case{"s42", true}, Case{"A-b_9", true}, Case{"", false}, Case{"../x", false},
                          Case{"a/b", false}, Case{"a b", false}, Case{"é", false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AWSUtil::isValidId(c.id), c.safe);
        EXPECT_EQ(ShareUtil::stageUrl(c.id), c.safe ? ShareUtil::SHARE_SITE_URL + "/stage/#/?id=" + c.id : "");
        // The storage keeps the uploads of earlier rounds, so each round looks at the growth and
        // not at the total.
        const std::size_t before = javaSide->objectStorage().getUploads().size();
        CraftCloudMessages::uploadCraftStageImage("u1", c.id, "/tmp/shareImage.png");
        EXPECT_EQ(javaSide->objectStorage().getUploads().size(), before + (c.safe ? 1u : 0u));
    }
    const auto uploads = javaSide->objectStorage().getUploads();
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.front().key, "users/u1/stages/s42.png");
    EXPECT_EQ(uploads.front().contentType, "image/png");
    EXPECT_EQ(uploads.front().cacheControl, "max-age=86400");
    EXPECT_EQ(ShareUtil::SHARE_SITE_URL.rfind("https://", 0), 0u);
    // The stage path is appended with its own leading slash, so one at the end here would double
    // it.
    EXPECT_NE(ShareUtil::SHARE_SITE_URL.back(), '/');
}

} // namespace

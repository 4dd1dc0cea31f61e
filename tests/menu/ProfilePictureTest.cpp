/*
 * Maps player ids to picture file paths, then builds the picture node before and after a file
 * exists at such a path. The face test writes its image to the path that getPictureFileName
 * returns, so the write and the later load depend on the same mapping. The id set on the manager
 * decides whose file counts as the player's own.
 */
#include "menu/ProfilePicture.h"

#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileUtils.h"
#include "player/UserDataManager.h"
#include "tests/menu/MenuFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ProfilePictureTest : public menu_test::MenuFixture {
protected:
    // A white 150-pixel picture at the path.
    static void writePicture(const std::string& path)
    {
        // Four bytes a pixel, so 150 * 150 * 4 = 90,000 bytes at 255 give opaque white.
        const std::vector<std::uint8_t> pixels(150 * 150 * 4, 255);
        auto* image = new platform::Image();
        image->initWithRawData(pixels.data(), 150, 150, true);
        ASSERT_TRUE(image->saveToFile(path));
        image->release();
    }
};

TEST_F(ProfilePictureTest, OnlyASafeIdNamesAPictureFile)
{
    const std::string folder = platform::FileUtils::getInstance()->getWritablePath();
    struct Case {
        std::string id;
        std::string path;
    };
    // A refused id yields an empty path rather than a cleaned-up one, so "../x" and "a/b" cannot
    // lead out of the writable folder. The length limit is inclusive: 64 characters pass, 65 do
    // not.
    for (const Case& c : {Case{"user-1_A", folder + "picuser-1_A.png"}, Case{"", ""}, Case{"../x", ""},
                          Case{"a/b", ""}, Case{std::string(64, 'a'), folder + "pic" + std::string(64, 'a') + ".png"},
                          Case{std::string(65, 'a'), ""}}) {
        EXPECT_EQ(ProfilePicture::getPictureFileName(c.id), c.path) << c.id;
    }
    EXPECT_EQ(ProfilePicture::sizeText(ProfilePicture::SIZE_80), "80");
    EXPECT_EQ(ProfilePicture::sizeText(ProfilePicture::SIZE_150), "150");
}

TEST_F(ProfilePictureTest, TheOwnPictureFileReplacesTheDefaultFaceAndIsKept)
{
    const std::string own = "me-1";
    manager->setId(own);
    ProfilePicture* before = ProfilePicture::create(own, ProfilePicture::DEFAULT, ProfilePicture::SIZE_150, false);
    ASSERT_NE(before, nullptr);
    EXPECT_NE(before->getDefaultPicture(), nullptr) << "no file yet";
    EXPECT_FLOAT_EQ(before->getContentSize().width, 150.0f);

    // The file must appear between the two create calls: the first has to find none and fall back
    // to the default face, the second has to load it.
    writePicture(ProfilePicture::getPictureFileName(own));
    ProfilePicture* after = ProfilePicture::create(own, ProfilePicture::DEFAULT, ProfilePicture::SIZE_80, false);
    EXPECT_EQ(after->getDefaultPicture(), nullptr);
    EXPECT_TRUE(manager->hasPicTexture());
    EXPECT_FLOAT_EQ(after->getContentSize().width, 80.0f);

    // With the own picture already loaded, another id and an empty id must still get the default
    // face.
    ProfilePicture* other =
        ProfilePicture::create("someone-else", ProfilePicture::DEFAULT, ProfilePicture::SIZE_80, true);
    EXPECT_NE(other->getDefaultPicture(), nullptr);
    ProfilePicture* empty = ProfilePicture::create("", ProfilePicture::DEFAULT, ProfilePicture::SIZE_80, true);
    EXPECT_NE(empty->getDefaultPicture(), nullptr);
}

} // namespace

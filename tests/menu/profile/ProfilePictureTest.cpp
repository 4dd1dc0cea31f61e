/*
 * Checks where a profile picture comes from: a saved file, a download from the storage host, or
 * the default face when neither gives an image. A non-null default picture is the sign that the
 * default face is still shown. Tests with downloads create their nodes through the fixture, which
 * holds them, then run frames until no node is waiting, and finally compare the nodes, the
 * requests received by the host and the texture kept by the user data manager.
 */
#include "menu/profile/ProfilePicture.h"

#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileUtils.h"
#include "player/data/UserDataManager.h"
#include "service/cloud/AWSUtil.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/ServedStatusFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

class ProfilePictureTest : public menu_test::MenuFixture {
protected:
    // A white 150-pixel picture at the path.
    static void writePicture(const std::string& path)
    {
        // Four bytes a pixel, all 255, make an opaque white picture of 90000 bytes.
        const std::vector<std::uint8_t> pixels(150 * 150 * 4, 255);
        auto* image = new platform::Image();
        image->initWithRawData(pixels.data(), 150, 150, true);
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on after
        // a failed save.
        ASSERT_TRUE(image->saveToFile(path));
        image->release();
    }

    // A white picture of the size in the storage host's bucket under the key.
    void storePicture(const std::string& key, int size)
    {
        const std::filesystem::path file = std::filesystem::path(bucketFolder()) / AWSUtil::S3_BUCKET / key;
        // The key contains folders, such as users/other-1/profile, which must exist before the
        // image can be saved there.
        std::filesystem::create_directories(file.parent_path());
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4), 255);
        auto* image = new platform::Image();
        image->initWithRawData(pixels.data(), size, size, true);
        ASSERT_TRUE(image->saveToFile(file.string()));
        image->release();
        // The file alone answers no request; the route for the key is added once the picture is on
        // disk.
        storage.routes().servePicture(bucketFolder(), key);
    }

    std::string bucketFolder() const { return files()->getWritablePath() + "bucket"; }

    void TearDown() override
    {
        // Gives back the references taken in create, and does so before the base fixture is torn
        // down.
        for (ProfilePicture* picture : created) {
            picture->release();
        }
        MenuFixture::TearDown();
    }

    // A picture node the test holds until its end.
    ProfilePicture* create(const std::string& id, ProfilePicture::PictureType size)
    {
        ProfilePicture* picture = ProfilePicture::create(id, ProfilePicture::DEFAULT, size, true);
        if (picture != nullptr) {
            // The node is in no scene, so this reference keeps it alive through the frames of
            // awaitDownloads, and the list lets that method ask it whether it still waits.
            picture->retain();
            created.push_back(picture);
        }
        return picture;
    }

    // Frames until every download answered.
    void awaitDownloads()
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const auto waiting = [this] {
            for (ProfilePicture* picture : created) {
                if (picture->isWaitingForPicture()) {
                    return true;
                }
            }
            return false;
        };
        runFrames(1);
        while (waiting() && std::chrono::steady_clock::now() < limit) {
            runFrames(1);
            // Gives other threads a chance to run between two frames.
            std::this_thread::yield();
        }
    }

    std::vector<ProfilePicture*> created;
    test_support::ServedStatusFile storage;
};

TEST_F(ProfilePictureTest, OnlyASafeIdNamesAPictureFile)
{
    const std::string folder = platform::FileUtils::getInstance()->getWritablePath();
    struct Case {
        std::string id;
        std::string path;
    };
    // An id becomes part of a file path, so separators and parent folders must give an empty path
    // instead of a name. The length limit is tested on both sides: 64 characters are accepted and
    // 65 are refused.
    for (const Case& c : {Case {"user-1_A", folder + "picuser-1_A.png"}, Case {"", ""}, Case {"../x", ""},
                          Case {"a/b", ""}, Case {std::string(64, 'a'), folder + "pic" + std::string(64, 'a') + ".png"},
                          Case {std::string(65, 'a'), ""}}) {
        EXPECT_EQ(ProfilePicture::getPictureFileName(c.id), c.path) << c.id;
    }
    EXPECT_EQ(ProfilePicture::sizeText(ProfilePicture::SIZE_80), "80");
    EXPECT_EQ(ProfilePicture::sizeText(ProfilePicture::SIZE_150), "150");
}

TEST_F(ProfilePictureTest, TheOwnPictureFileReplacesTheDefaultFaceAndIsKept)
{
    // The order matters: the first node is created while no file exists and shows the default
    // face, then the file is written, and only a node created after that can find it.
    const std::string own = "me-1";
    manager->setId(own);
    ProfilePicture* before = ProfilePicture::create(own, ProfilePicture::DEFAULT, ProfilePicture::SIZE_150, false);
    ASSERT_NE(before, nullptr);
    EXPECT_NE(before->getDefaultPicture(), nullptr) << "no file yet";
    EXPECT_FLOAT_EQ(before->getContentSize().width, 150.0f);

    writePicture(ProfilePicture::getPictureFileName(own));
    ProfilePicture* after = ProfilePicture::create(own, ProfilePicture::DEFAULT, ProfilePicture::SIZE_80, false);
    EXPECT_EQ(after->getDefaultPicture(), nullptr);
    EXPECT_TRUE(manager->hasPicTexture());
    // The file is 150 pixels wide, yet the node measures 80: the requested size decides, not that
    // of the picture.
    EXPECT_FLOAT_EQ(after->getContentSize().width, 80.0f);

    ProfilePicture* other =
        ProfilePicture::create("someone-else", ProfilePicture::DEFAULT, ProfilePicture::SIZE_80, true);
    EXPECT_NE(other->getDefaultPicture(), nullptr);
    ProfilePicture* empty = ProfilePicture::create("", ProfilePicture::DEFAULT, ProfilePicture::SIZE_80, true);
    EXPECT_NE(empty->getDefaultPicture(), nullptr);
}

TEST_F(ProfilePictureTest, AnotherPlayersPictureComesFromTheStorageHostOrTheDefaultFaceStays)
{
    storePicture("users/other-1/profile/picture_80.png", 80);
    ProfilePicture* other = create("other-1", ProfilePicture::SIZE_80);
    // This route answers with a body that cannot be decoded as an image, which differs from gone-1
    // below, for which the test sets up no route at all. Both must end with the default face.
    storage.service().routeGet(AWSUtil::S3_BUCKET + "/users/text-1/profile/picture_80.png",
                               [](const test_support::TestWebService::Received&) {
                                   test_support::TestWebService::Reply reply;
                                   reply.body = "not a picture";
                                   return reply;
                               });
    ProfilePicture* notAnImage = create("text-1", ProfilePicture::SIZE_80);
    ProfilePicture* missing = create("gone-1", ProfilePicture::SIZE_80);
    for (const char* id : {"", "../x"}) {
        EXPECT_NE(create(id, ProfilePicture::SIZE_80)->getDefaultPicture(), nullptr);
    }
    awaitDownloads();
    const auto received = storage.service().received();
    // The three requests are for other-1, text-1 and gone-1. The empty id and ../x were created
    // before the wait as well, so a request for them would have raised the count.
    ASSERT_EQ(received.size(), 3u) << "no request for an empty or unsafe id";
    EXPECT_EQ(received[0].path, AWSUtil::S3_BUCKET + "/users/other-1/profile/picture_80.png");
    EXPECT_EQ(other->getDefaultPicture(), nullptr);
    EXPECT_NE(notAnImage->getDefaultPicture(), nullptr);
    EXPECT_NE(missing->getDefaultPicture(), nullptr);
    EXPECT_FALSE(manager->hasPicTexture()) << "another player's picture is not kept";
}

TEST_F(ProfilePictureTest, TheOwnPictureDownloadedAt150IsKeptAndSavedForTheNextNode)
{
    manager->setId("me-1");
    storePicture("users/me-1/profile/picture_150.png", 150);
    ProfilePicture* own = create("me-1", ProfilePicture::SIZE_150);
    awaitDownloads();
    EXPECT_EQ(own->getDefaultPicture(), nullptr);
    EXPECT_TRUE(manager->hasPicTexture());
    platform::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(ProfilePicture::getPictureFileName("me-1")));
    EXPECT_EQ(saved.getWidth(), 150);

    // Dropping the kept texture leaves the saved file as the source for the next node. The
    // 80-point node then shows the picture saved at 150, and the request count stays at 1.
    manager->setPicTexture(nullptr);
    EXPECT_EQ(create("me-1", ProfilePicture::SIZE_80)->getDefaultPicture(), nullptr) << "from the saved file";
    EXPECT_EQ(storage.service().received().size(), 1u) << "no second download";
}

} // namespace

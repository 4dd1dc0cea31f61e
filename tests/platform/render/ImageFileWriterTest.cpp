/*
 * Checks that a background image writer puts on disk what was handed to it and that each write
 * reports its own success or failure. Each write call returns a shared handle, and the tests wait
 * on one path, on the whole writer or on the writer's destruction before they read that handle or
 * the file. Both tests start from an emptied folder, so a file found there was made by the test
 * itself.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/Image.h"
#include "platform/render/ImageFileWriter.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::string freshFolder()
{
    const std::filesystem::path folder = scratchPathForTest("image-file-writer");
    // Files left by an earlier run would let an existence check pass without a write.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

constexpr int SIDE = 64;

// Opaque; red is the column and green the row.
Image* pattern()
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            pixels.insert(pixels.end(), {std::uint8_t(x), std::uint8_t(y), 0, 255});
        }
    }
    auto* image = new Image();
    image->initWithRawData(pixels.data(), SIDE, SIDE, true);
    image->autorelease();
    return image;
}

} // namespace

TEST(ImageFileWriter, WritesWhatImageWouldWriteAndTellsEachWritesResult)
{
    const std::string folder = freshFolder();
    ImageFileWriter writer;
    Image* image = pattern();
    const auto saved = writer.write(*image, folder + "a.png", false);
    // The emptied folder has no "missing" subfolder, so this write has nowhere to go and must fail
    // on its own, without spoiling the first.
    const auto failed = writer.write(*image, folder + "missing/b.png", false);
    rendertest::drainPool(); // the writes hold copies of the pixels
    writer.waitUntilWritten(folder + "a.png");
    EXPECT_TRUE(saved->isFinished());
    EXPECT_TRUE(saved->isSaved());
    Image written;
    ASSERT_TRUE(written.initWithImageFile(folder + "a.png"));
    ASSERT_EQ(written.getWidth(), SIDE);
    for (const int y : {0, 17, SIDE - 1}) {
        for (const int x : {0, 31, SIDE - 1}) {
            // Red sits in the top byte and alpha in the lowest: column 31 of row 17 reads
            // 0x1F1100FF.
            EXPECT_EQ(written.getPixel(x, y), (std::uint32_t(x) << 24) | (std::uint32_t(y) << 16) | 0xFF);
        }
    }
    writer.waitForAll();
    EXPECT_TRUE(failed->isFinished());
    EXPECT_FALSE(failed->isSaved());

    // Pixels handed over are written as the image holding them would be.
    const auto handedOver = writer.write(pattern()->takeData(), SIDE, SIDE, true, folder + "c.png", false);
    writer.waitUntilWritten(folder + "c.png");
    EXPECT_TRUE(handedOver->isSaved());
    const auto bytesOf = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytesOf(folder + "c.png"), bytesOf(folder + "a.png"));
}

TEST(ImageFileWriter, QueuedWritesAreFinishedBeforeTheWriterGoes)
{
    const std::string folder = freshFolder();
    // Declared outside the writer's block, so the handles outlive the writer and can still be
    // asked for their results.
    std::vector<std::shared_ptr<const ImageFileWriter::Write>> writes;
    {
        ImageFileWriter writer;
        Image* image = pattern();
        for (int i = 0; i < 8; ++i) {
            writes.push_back(writer.write(*image, folder + std::to_string(i) + ".png", true));
        }
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(writes[i]->isSaved()) << i;
        EXPECT_TRUE(std::filesystem::exists(folder + std::to_string(i) + ".png")) << i;
    }
    rendertest::drainPool();
}

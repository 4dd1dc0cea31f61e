#include "tests/platform/bridge/StandInFixture.h"

#include "platform/bridge/JavaBridge.h"
#include "tests/support/ScratchPath.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using ::testing::ElementsAre;

namespace {

constexpr const char* PICKER = "jp/co/zofarin/libzfcore/image/picker/ImagePickerManager";

// Width and height from a PNG file's header; (0, 0) when it is no PNG.
std::pair<int, int> pngSize(const std::string& path)
{
    // A PNG starts with an 8-byte signature, then the length and type of its first chunk at 4
    // bytes each, so the width is at offset 16 and the height at 20. A file shorter than 24 bytes
    // fails the read and gives (0, 0).
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    if (!file || std::string(reinterpret_cast<char*>(header) + 1, 3) != "PNG") {
        return {0, 0};
    }
    // Big-endian: bytes 0, 0, 0, 150 give 150. The unsigned buffer matters, since a signed 150
    // would turn negative.
    auto big = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {big(16), big(20)};
}

class ImagePickerStandInTest : public StandInFixture {
protected:
    ImagePickerStandInTest()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        bindNative("image/picker/ImagePickerManager", "executePickCallback", NativeMethodSignature::INT,
                   std::function<void(std::int32_t)>([this](std::int32_t result) { results.push_back(result); }));
    }

    void pick(const std::string& path, int size)
    {
        JavaBridge::callStaticVoidMethod(PICKER, "pickAndSaveImage", "(Ljava/lang/String;I)V", path, size);
        settle();
    }

    const std::filesystem::path folder = scratchPathForTest("picker");
    std::vector<int> results;
};

TEST_F(ImagePickerStandInTest, PickedPictureIsWrittenAtTheRequestedSize)
{
    const std::string path = (folder / "pic42.png").string();
    pick(path, 150);
    EXPECT_THAT(results, ElementsAre(1));
    EXPECT_EQ(pngSize(path), std::make_pair(150, 150));
}

TEST_F(ImagePickerStandInTest, CancelledOrFailedPicksWriteNothing)
{
    // Code 1 reports a saved picture; 0 and 2 are passed on unchanged and write nothing.
    for (const int answer : {0, 2}) {
        standIns.imagePicker().setAnswer(ScriptedAnswer<int>::atOnce(answer));
        pick((folder / "none.png").string(), 150);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));

    // A path that cannot be written turns the answer into "not saved".
    standIns.imagePicker().setAnswer(ScriptedAnswer<int>::atOnce(1));
    pick((folder / "missing-folder/pic.png").string(), 150);
    pick((folder / "zero.png").string(), 0);
    // The loop gives 0 and 2. The two picks after it were scripted as 1 but come back as 0: one
    // has no parent folder to write to, the other asks for size 0.
    EXPECT_THAT(results, ElementsAre(0, 2, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(folder / "zero.png"));
}

} // namespace

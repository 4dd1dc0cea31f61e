// Feeds arbitrary sprite sheets to the frame cache: the input is the sheet's property list,
// next to a small texture it may name, and every frame it loads is looked up and the sheet
// removed again. Nothing may crash or hang.
#include "platform/base/AutoreleasePool.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "tests/support/WhiteFrameSheet.h"
#include "tests/support/fuzz/PlistKeys.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

const std::filesystem::path& sheetFolder()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("plinkora-sheet-fuzz-" + std::to_string(getpid()));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static std::unique_ptr<platform::HeadlessGLContext> context;
    std::string error;
    context = platform::HeadlessGLContext::create(8, 8, &error);
    if (!context) {
        std::fprintf(stderr, "headless GL context: %s\n", error.c_str());
        std::abort();
    }
    context->makeCurrent();
    std::filesystem::create_directories(sheetFolder());
    writeWhitePng(sheetFolder() / "sheet.png", 16, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string sheet = (sheetFolder() / "sheet.plist").string();
    std::ofstream(sheet, std::ios::binary | std::ios::trunc) << text;
    platform::SpriteFrameCache* cache = platform::SpriteFrameCache::getInstance();
    if (cache->addSpriteFramesWithFile(sheet)) {
        forEachPlistKey(text, [cache](const std::string& name) {
            if (platform::SpriteFrame* frame = cache->getSpriteFrameByName(name)) {
                frame->getRect();
            }
        });
    }
    cache->removeSpriteFramesFromFile(sheet);
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}

#include "tests/support/scenes/HeadlessStageAssets.h"

#include "core/localize/LabelUtils.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/WhiteFrameSheet.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Every frame the stage objects look up (the drawing view's default pen included), side
// by side on one strip.
void writeSheet(const std::filesystem::path& folder)
{
    // Each number is the side of a square frame. The frames follow one another in this order, so
    // effect_circle.png starts at x = 44, and the whole strip is 897 x 140.
    const std::vector<std::pair<std::string, int>> frames {{"object_ball.png", 44},
                                                           {"effect_circle.png", 16},
                                                           {"object_unit_circle.png", 16},
                                                           {"conveyor.png", 115},
                                                           {"gear.png", 40},
                                                           {"object_ami_outline.png", 40},
                                                           {"christmas_snow.png", 80},
                                                           {"christmas_snowbig.png", 140},
                                                           {"android_s.png", 60},
                                                           {"android_m.png", 90},
                                                           {"android_l.png", 120},
                                                           {"effect_star.png", 16},
                                                           {"effect_ripple_stencil.png", 32},
                                                           {"effect_ripple.png", 32},
                                                           {"effect_ray.png", 16},
                                                           {"pen_pencil.png", 40}};
    writeWhiteFrameSheet(folder, "fuzz_sheet", frames);
}

} // namespace

void HeadlessStageAssets::setUp()
{
    // The process's own folder, removed when it ends.
    struct ProcessFolder {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("plinkora-stage-assets-" + std::to_string(::getpid()));
        ~ProcessFolder()
        {
            // The overload with an error code reports failure without throwing; an exception
            // leaving a destructor would end the program.
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    // Static, so repeated calls share one folder and it is removed at normal exit, not when this
    // call returns.
    static const ProcessFolder folder;
    setUp(folder.path);
}

void HeadlessStageAssets::setUp(const std::filesystem::path& folder)
{
    platform::AndroidLog::getInstance().setStderrEnabled(false);
    // Comes before the sheet is loaded, because a GL texture can only be made while a context is
    // current.
    sharedHeadlessContext(8, 8);

    // Creates `folder` itself too, which writeSheet relies on for its files.
    std::filesystem::create_directories(folder / "res/gimmick/texture");
    // These two are separate files outside the sheet, to be found by their path under the folder.
    writeWhitePng(folder / "res/gimmick/texture/laser.png", 34, 14);
    writeWhitePng(folder / "res/gimmick/texture/object_ami.png", 16, 16);
    writeSheet(folder);
    // Given by its path in the folder, since the search paths are set only afterwards.
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile((folder / "fuzz_sheet.plist").string());
    auto* files = platform::FileUtils::getInstance();
    files->setWritablePath(folder.string() + "/");
    // The folder comes before the sources, so a white picture wins over a source file of the same
    // relative name.
    files->setSearchPaths({folder.string() + "/", std::string(PLINKORA_SOURCE_DIR) + "/"});
    zf::core::LabelUtils::registerFont(zf::core::LabelUtils::getDefaultLanguage(),
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

#include "tools/stage_solver/HeadlessStageWorld.h"

#include "app/common/SoundManager.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "core/localize/LabelUtils.h"
#include "core/localize/Language.h"
#include "pen/PenFactory.h"
#include "platform/base/Ref.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "player/data/UserDataManager.h"

#include <unistd.h>

#include <new>
#include <system_error>

namespace {

constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;

// The design view of the director; touches come in through handleTouch.
class DesignView : public platform::GLView {
public:
    static DesignView* create()
    {
        auto* view = new (std::nothrow) DesignView();
        return platform::autoreleaseIfInitialized(view, view != nullptr);
    }
};

} // namespace

std::unique_ptr<HeadlessStageWorld> HeadlessStageWorld::create(std::string* error)
{
    std::unique_ptr<HeadlessStageWorld> world(new HeadlessStageWorld());
    if (!world->setUp(error)) {
        return nullptr;
    }
    return world;
}

bool HeadlessStageWorld::setUp(std::string* error)
{
    platform::AndroidLog::getInstance().setStderrEnabled(false);
    _context = platform::HeadlessGLContext::create(WIDTH, HEIGHT, error);
    if (!_context) {
        return false;
    }
    _context->makeCurrent();

    // The process id keeps solvers running side by side out of each other's save data: process
    // 4711 writes to plinkora-stage-play-4711.
    _writableFolder = std::filesystem::temp_directory_path() / ("plinkora-stage-play-" + std::to_string(::getpid()));
    std::error_code ignored;
    // An earlier process may have had the same id; its leftovers would give this player a history.
    std::filesystem::remove_all(_writableFolder, ignored);
    std::filesystem::create_directories(_writableFolder, ignored);
    platform::FileUtils* files = platform::FileUtils::getInstance();
    files->setWritablePath(_writableFolder.string() + "/");
    files->setResourceRoot(PLINKORA_BINARY_DIR);
    files->setSearchPaths(
        {PLINKORA_BINARY_DIR, PLINKORA_SOURCE_DIR, PLINKORA_BINARY_DIR "/res", PLINKORA_SOURCE_DIR "/res"});
    _javaSide = std::make_unique<platform::JavaStandIns>(&_audio);
    _javaSide->install();

    DesignView* view = DesignView::create();
    view->setFrameSize(WIDTH, HEIGHT);
    view->setDesignResolutionSize(WindowUtil::BASE_RESOLUTION.width, WindowUtil::BASE_RESOLUTION.height,
                                  platform::ResolutionPolicy::FIXED_WIDTH);
    platform::Director* director = platform::Director::getInstance();
    director->setOpenGLView(view);
    director->startAnimation();

    // As the game sets itself up: labels, settings, the pen catalogue, the sounds, the shared
    // sheets and the saved player.
    zf::core::LabelUtils::registerDefaultLanguage(zf::core::Language::ENGLISH);
    zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH, "");
    UserDefaultUtil::registerDefault();
    PenFactory::loadCategoryData();
    PenFactory::loadPenData();
    SoundManager::getInstance()->initialize();
    for (sprite::Type sheet : {sprite::COMMON, sprite::POPUP, sprite::UI}) {
        SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
    }
    SpriteFrameManager::getInstance()->addLocaledLogoSpriteFrames(zf::core::Language::ENGLISH);
    UserDataManager::getInstance()->restoreUserData();
    return true;
}

HeadlessStageWorld::~HeadlessStageWorld()
{
    // Members are destroyed after this body, so the GL context still exists while the director
    // goes.
    platform::Director::destroyInstance();
    platform::UserDefault::destroyInstance();
    _javaSide.reset();
    std::error_code ignored;
    // Comes after the singletons are gone, so that files written on their way out are removed too.
    std::filesystem::remove_all(_writableFolder, ignored);
}

#include "player/standin/GamePlatformManager.h"

#include "core/JNIUtils.h"

namespace zf {
namespace core {

namespace {

constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils";

} // namespace

GamePlatformManager* GamePlatformManager::getInstance()
{
    static GamePlatformManager instance;
    return &instance;
}

std::string GamePlatformManager::getId() const { return JNIUtils::callStaticStringMethod(CLASS_NAME, "getId"); }

} // namespace core
} // namespace zf

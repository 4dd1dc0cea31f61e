/*
 * Gives each resource list an empty default, so a subclass overrides just the kinds it needs and
 * Scene loads nothing for the rest.
 */
#include "core/scene/SceneData.h"

namespace zf {
namespace core {

SceneData::~SceneData() = default;

std::vector<std::string> SceneData::getSpriteFramesFiles() const
{
    return {};
}

std::vector<std::string> SceneData::getSpriteFramesFilesReadOnLookUp() const
{
    return {};
}

std::vector<std::string> SceneData::getBGMFiles() const
{
    return {};
}

std::vector<std::string> SceneData::getSEFiles() const
{
    return {};
}

} // namespace core
} // namespace zf

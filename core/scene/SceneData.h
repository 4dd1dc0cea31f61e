#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace zf {
namespace core {

// What a scene loads on setup and unloads on exit. Each list must come out the same
// on both calls.
class SceneData : public platform::Ref, public Uncopyable {
public:
    ~SceneData() override = 0;

    virtual std::vector<std::string> getSpriteFramesFiles() const;
    // Those of the sheets above that are read only when a frame no loaded sheet holds is
    // first looked up (see SpriteFrameManager::deferSpriteFrames): sheets seldom shown.
    virtual std::vector<std::string> getSpriteFramesFilesReadOnLookUp() const;
    virtual std::vector<std::string> getBGMFiles() const;
    virtual std::vector<std::string> getSEFiles() const;
};

} // namespace core
} // namespace zf

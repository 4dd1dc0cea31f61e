#pragma once

namespace zf {
namespace core {

// The Java side of the Cricket sound engine.
class SoundManagerAndroid {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/sound/CricketSoundManager";

    SoundManagerAndroid() = delete;
};

} // namespace core
} // namespace zf

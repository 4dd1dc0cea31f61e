#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <cstdint>
#include <string>

namespace zf {
namespace core {

// What the sound manager plays through. Paths are what the engine addresses a sound
// by: a file path for the built-in engine, a bank cue for the Cricket engine.
class SoundEngine : public platform::Ref, private Uncopyable {
public:
    enum class Type : std::int32_t {
        BUILTIN = 0,
        CRICKET = 1,
    };

    // A new engine of that kind, autoreleased; null for a kind without an engine.
    static SoundEngine* createEngine(Type type);

    ~SoundEngine() override = 0;

    // Stores the kind.
    virtual bool initWithType(Type type);
    // Initialises with the engine's own kind.
    virtual bool init() = 0;
    Type getType() const { return _type; }

    virtual void preloadBGM(const std::string& path) = 0;
    virtual void unloadBGM(const std::string& path) = 0;
    virtual void preloadSE(const std::string& path) = 0;
    virtual void unloadSE(const std::string& path) = 0;
    virtual void playBGM(const std::string& path, float volume) = 0;
    virtual void pauseBGM() = 0;
    virtual void resumeBGM() = 0;
    virtual void stopBGM() = 0;
    virtual void changePlayingBGMVolume(float volume) = 0;
    // The play id, 0 when nothing plays.
    virtual unsigned int playSE(const std::string& path, float volume, bool loop) = 0;
    virtual void pauseSE(unsigned int id) = 0;
    virtual void resumeSE(unsigned int id) = 0;
    virtual void stopSE(unsigned int id) = 0;

protected:
    SoundEngine() = default;

private:
    Type _type = Type::BUILTIN;
};

} // namespace core
} // namespace zf

#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/render/HeadlessGLContext.h"

#include <filesystem>
#include <memory>
#include <string>

// What a process needs to play story stages as the game does, without a window or drawing:
// a current headless GL context for the textures, a design view of 1136 x 640 under the
// director, the build's resources, a fresh writable folder with the save data of a new
// player, the Java side's stand-ins, the pen catalogue and the sheets the game loads at its
// start. One per process; the writable folder goes with it.
class HeadlessStageWorld {
public:
    // Null with the reason in error when no GL context can be made.
    static std::unique_ptr<HeadlessStageWorld> create(std::string* error);
    ~HeadlessStageWorld();

    HeadlessStageWorld(const HeadlessStageWorld&) = delete;
    HeadlessStageWorld& operator=(const HeadlessStageWorld&) = delete;

private:
    HeadlessStageWorld() = default;
    bool setUp(std::string* error);

    std::unique_ptr<platform::HeadlessGLContext> _context;
    std::filesystem::path _writableFolder;
    platform::AudioEngine _audio;
    std::unique_ptr<platform::JavaStandIns> _javaSide;
};

#pragma once

#include "core/Uncopyable.h"

#include <string>

namespace zf {
namespace core {

// The game platform's sign-in, with the least the game API needs until the platform
// bridges are built.
class GamePlatformManager : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils";

    static GamePlatformManager* getInstance();
    // Whether the player is signed in, asked of the platform.
    bool isConnected() const;
    // The platform account's name; empty when none is known.
    std::string getName() const;

    // The platform's player id, asked afresh at every call; empty when none is known.
    std::string getId() const;
    // Always possible on this platform.
    bool isSigninSuccess() const { return true; }
    // The platform's achievements screen.
    void showAchievements() const;

private:
    GamePlatformManager() = default;
};

} // namespace core
} // namespace zf

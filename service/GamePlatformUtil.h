#pragma once

#include <functional>

// Sign-in to the game platform.
class GamePlatformUtil {
public:
    GamePlatformUtil() = delete;

    // Signs in; when signed in, a stored country code that is not valid becomes the
    // device's and an empty player name the platform account's. Then the callback gets
    // the answer on the engine thread. Every connect sends its own sign-in; the first
    // answer reaches every waiting callback, in the order they came.
    static void connect(const std::function<void(bool)>& callback);
};

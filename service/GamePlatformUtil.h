#pragma once

#include <functional>

// Sign-in to the game platform.
class GamePlatformUtil {
public:
    GamePlatformUtil() = delete;

    // Signs in; when signed in, a stored country code that is not valid becomes the
    // device's and an empty player name the platform account's. Then the callback gets
    // the answer on the engine thread. A connect while one is under way joins it: every
    // waiting callback gets the one answer, in the order they came.
    static void connect(const std::function<void(bool)>& callback);
};

#pragma once

#include <functional>

// Sign-in to the game platform, until the online services are built.
class GamePlatformUtil {
public:
    GamePlatformUtil() = delete;

    // Signs in; when signed in, a stored country code that is not valid becomes the
    // device's and an empty player name the platform account's. Then the callback gets
    // the answer on the engine thread. A later connect replaces a waiting callback.
    static void connect(const std::function<void(bool)>& callback);
};

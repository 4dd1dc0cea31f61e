#pragma once

// Starts the game again at a new title scene through a 0.5 s card turn-back; the scene
// exit closes every open popup.
class TitleRestart {
public:
    static constexpr float TRANSITION_SECONDS = 0.5f;

    TitleRestart() = delete;

    static void restart();
};

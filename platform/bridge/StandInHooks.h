#pragma once

#include <functional>

namespace platform {

// What the stand-ins need from the program that runs them. Unset hooks are
// logged and skipped, except runOnEngineThread, which then runs the work at once.
struct StandInHooks {
    // Runs work on the engine (GL) thread, e.g. through the scheduler's hand-off queue.
    std::function<void(std::function<void()>)> runOnEngineThread;
    // Sends the application to the background and back to the foreground, as
    // leaving for another app and returning does.
    std::function<void()> backgroundCycle;
    // Ends the program.
    std::function<void()> exitApplication;
    // Tells the program that a change to the saved games could not be written; it is kept
    // and written again later. Runs on the thread that saved.
    std::function<void()> savingFailed;
    // Draws the current frame into the GL texture of that name and size; runs on the engine thread.
    std::function<void(int texture, int width, int height)> fillThumbnailTexture;
};

} // namespace platform

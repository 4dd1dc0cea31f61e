#pragma once

#include <functional>
#include <string>
#include <vector>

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

    // What the desktop shows in place of the Java side's own screens; each runs on the
    // engine thread.
    // A share was written to the file (a path under the writable folder).
    std::function<void(const std::string& file)> showShare;
    // The game services' achievements screen, with the ids unlocked so far in unlock order.
    std::function<void(const std::vector<std::string>& unlocked)> showAchievements;
    // The last recording played back.
    std::function<void()> showReplay;
    // An ad starts; it ends after the seconds, or never when they are negative (its answer
    // is scripted never to come).
    std::function<void(bool video, float seconds)> showAd;
    // The ad's answer is on its way: what showAd showed goes.
    std::function<void()> endAd;
};

} // namespace platform

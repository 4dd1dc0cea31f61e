/*
 * Turns touches into the text of an input script, keeping their order. The solver parses this text
 * back and plays the result, so the rounding done here is part of what gets played.
 */
#include "tools/stage_solver/SolutionScript.h"

#include <cstdio>

namespace {

const char* phaseWord(platform::TouchPhase phase)
{
    switch (phase) {
    case platform::TouchPhase::BEGAN:
        return "down";
    case platform::TouchPhase::MOVED:
        return "move";
    case platform::TouchPhase::ENDED:
        return "up";
    case platform::TouchPhase::CANCELLED:
        break;
    }
    return "cancel";
}

} // namespace

std::string SolutionScript::write(int stageNumber, const std::vector<platform::InputScript::Event>& touches)
{
    const std::string number = std::to_string(stageNumber);
    std::string text = "# stage " + number + ", frames from the play scene's first: plinkora --stage " + number + "\n";
    for (const platform::InputScript::Event& touch : touches) {
        char line[96];
        // A BEGAN touch of id 0 in frame 12 at (100.456, 20) becomes "12 down 0 100.46 20.00".
        std::snprintf(line, sizeof(line), "%u %s %d %.2f %.2f\n", touch.frame, phaseWord(touch.phase), touch.touchId,
                      static_cast<double>(touch.point.x), static_cast<double>(touch.point.y));
        text += line;
    }
    return text;
}

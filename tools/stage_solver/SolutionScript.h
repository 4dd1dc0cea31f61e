#pragma once

#include "platform/desktop/InputScript.h"

#include <string>
#include <vector>

// A stage's solution as an input script: a comment naming the stage, then one touch a line
// with the points to two decimals. Frames count from the play scene's first frame, as the
// program's --stage option starts it.
class SolutionScript {
public:
    static std::string write(int stageNumber, const std::vector<platform::InputScript::Event>& touches);
};

#pragma once

#include <string>

// A user stage's structure text of `objects` tilted boxes in a row, as the editor saves it.
inline std::string stageStructure(int objects)
{
    std::string structure = "[";
    for (int object = 0; object < objects; ++object) {
        structure += (object == 0 ? "" : ",") + std::string(R"({"type":0,"position":[)") + std::to_string(object * 11) +
            R"(,320.5],"size":[120,24],"rotation":15})";
    }
    return structure + "]";
}

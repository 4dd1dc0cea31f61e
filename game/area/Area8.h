#pragma once

#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <vector>

class Level;

// Story area 7: global stages 85 to 96.
class Area8 {
public:
    Area8() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};

// The corners of a rectangle in the order that leaves one side undrawn as a line: open side
// 0 top, 1 bottom, 2 right, 3 left; empty for any other side.
std::vector<platform::Vec2> createOpenBoxVertices(const platform::Vec2& centre, const platform::Size& size,
                                                  int openSide);

#pragma once

#include "tools/assets/Canvas.h"

#include <string>

namespace assets {

// Simple drawn decorations, one routine per kind, in a main and an accent paint,
// drawn into a box of the canvas (stretched to it).
class DecorationPainter {
public:
    // Throws std::invalid_argument for an unknown kind.
    static void draw(Canvas& canvas, const std::string& kind, const Paint& main, const Paint& accent,
                     const Bounds& box);
};

} // namespace assets

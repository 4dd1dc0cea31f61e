#pragma once

#include "tools/assets/Paint.h"

#include <vector>

namespace assets {

// A picture in premultiplied colours, top row first.
struct ColorImage {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

} // namespace assets

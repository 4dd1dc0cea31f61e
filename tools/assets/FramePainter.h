#pragma once

#include "tools/assets/Canvas.h"
#include "tools/assets/Manifest.h"

namespace assets {

// Draws a picture's steps, in order, onto a canvas of its size. Coordinates are
// pixels from the top-left corner.
//   rect <x> <y> <w> <h> [r=<radius>]      circle <cx> <cy> <r>
//   line <x1> <y1> <x2> <y2> <width>       poly <x>,<y> <x>,<y> <x>,<y> ...
//     options: fill=<paint> stroke=<paint>:<width> soft=<pixels>
//   text "<words>" <size> [fill=<paint>] [box=<x>,<y>,<w>,<h>] [align=left|center|right]
//   flag <region>   emoji <hex code point> ...   a picture of the colour emoji font, fitted to the frame
//   decoration <kind> fill=<paint> accent=<paint> [fit=<w>x<h>]   a drawn decoration (DecorationPainter)
// Throws ManifestError for an unknown step or a bad argument.
class FramePainter {
public:
    static Canvas paint(const PictureEntry& picture);
};

} // namespace assets

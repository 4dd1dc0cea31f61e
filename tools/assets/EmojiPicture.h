#pragma once

#include "tools/assets/ColorImage.h"

#include <string>

namespace assets {

// Pictures of the colour emoji font: its colour bitmap of one emoji, cropped to what it shows.
class EmojiPicture {
public:
    // The emoji the code points shape to. Throws std::runtime_error when the font is
    // missing or the code points are not one emoji of it.
    static ColorImage render(const std::u32string& codePoints);
    // A region's flag, given by its two-letter code.
    static ColorImage flag(const std::string& region);
};

} // namespace assets

#pragma once

#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/text/FontChain.h"
#include "platform/text/TextAlignment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct TextLayoutOptions {
    float fontSize = 12.0f;
    // A box dimension of 0 takes the text's own extent. A box width wraps the text.
    Size dimensions;
    // Wraps lines longer than this when the box has no width; 0: no limit.
    float maxLineWidth = 0.0f;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
};

struct PositionedGlyph {
    FontFace* face = nullptr;
    std::uint32_t glyphIndex = 0;
    Vec2 pen; // on the baseline, in box space: origin bottom-left, y up
};

// UTF-8 text shaped, broken into lines and aligned inside its box. Lines break at
// '\n', after spaces, and between any two characters of scripts written without
// spaces (CJK, Thai) or, when a line has no other break, wherever it overflows.
struct TextLayout {
    std::vector<PositionedGlyph> glyphs;
    Size size; // the box: the dimensions, or the text's extent where they are 0
    std::size_t lineCount = 0;
    float lineHeight = 0.0f;

    static TextLayout create(const std::string& text, const FontChain& chain, const TextLayoutOptions& options);
};

} // namespace platform

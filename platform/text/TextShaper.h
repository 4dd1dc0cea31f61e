#pragma once

#include "platform/text/FontChain.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ShapedGlyph {
    std::uint32_t glyphIndex = 0;
    std::size_t cluster = 0; // index of the cluster's first character in the paragraph
    float advance = 0.0f; // pixels
    float offsetX = 0.0f; // pixels
    float offsetY = 0.0f; // pixels, y up
};

// Characters [start, end) of a paragraph in one face, script and direction, with
// their glyphs in visual order (left to right, also for right-to-left runs).
struct ShapedRun {
    FontFace* face = nullptr;
    std::size_t start = 0;
    std::size_t end = 0;
    int bidiLevel = 0; // odd: right to left
    std::vector<ShapedGlyph> glyphs;
};

struct ShapedParagraph {
    std::u32string text;
    bool rightToLeft = false; // paragraph direction, from its first strong character
    std::vector<ShapedRun> runs; // logical order
};

// Splits one paragraph (no line breaks inside) into runs by bidi level, script and
// the fallback face of each character, and shapes every run with HarfBuzz.
class TextShaper {
public:
    static ShapedParagraph shape(std::u32string paragraph, const FontChain& chain, float pixelSize);
};

} // namespace platform

/*
 * Turns a UTF-8 string into positioned glyphs inside a box whose origin is its bottom-left corner.
 * create drops control characters, splits the text at newlines and has each paragraph shaped;
 * layOutParagraph then merges glyphs into clusters, breaks them into lines and puts each line's
 * runs in visual order. Once all lines are known, create fixes the box size and shifts the lines
 * to their alignment. Line breaking works in logical character order, and only afterwards are runs
 * reordered, as bidirectional text requires.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/TextShaper.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform {

namespace {

// The glyphs of one cluster: the smallest piece a line break keeps together.
struct ClusterUnit {
    std::size_t start = 0; // characters [start, end) of the paragraph
    std::size_t end = 0;
    float advance = 0.0f;
};

// A half-open range of unit indices; it still includes the line's trailing spaces, which
// visibleEnd takes off.
struct LineRange {
    std::size_t firstUnit = 0;
    std::size_t endUnit = 0;
};

bool isBreakingSpace(char32_t c)
{
    // The no-break space is absent on purpose of this test: it neither opens a break nor is
    // trimmed at a line end.
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scripts written without spaces between words: a line may break between any two
// of their characters.
bool isWrittenWithoutSpaces(char32_t c)
{
    return (c >= 0x0E00 && c <= 0x0EFF) // Thai, Lao
        || (c >= 0x1100 && c <= 0x11FF) // Hangul Jamo
        || (c >= 0x2E80 && c <= 0x9FFF) // CJK radicals, punctuation, kana, ideographs
        || (c >= 0xAC00 && c <= 0xD7AF) // Hangul syllables
        || (c >= 0xF900 && c <= 0xFAFF) // CJK compatibility ideographs
        || (c >= 0xFF00 && c <= 0xFFEF) // full and half width forms
        || (c >= 0x20000 && c <= 0x3FFFF); // CJK extensions
}

// Characters that must not begin a line (closing marks) or end one (Thai leading vowels).
bool mustNotStartLine(char32_t c)
{
    static constexpr char32_t kClosing[] = {U'、', U'。', U'，', U'．', U'）', U'」', U'』', U'】', U'〉', U'》',
                                            U'！', U'？', U'ー', U'…',  U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ',
                                            U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ',
                                            U'ュ', U'ョ', U',',  U'.',  U'!',  U'?',  U')',  U':',  U';'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool mustNotEndLine(char32_t c)
{
    return (c >= 0x0E40 && c <= 0x0E44) || c == U'（' || c == U'「' || c == U'『' || c == U'(';
}

// Needs an index from 1 to text.size() - 1, as it reads the characters on both sides.
bool canBreakBefore(const std::u32string& text, std::size_t index)
{
    const char32_t before = text[index - 1];
    const char32_t after = text[index];
    // A break falls after a run of spaces, not before or inside it: in "ab  cd" only the index of
    // "c" qualifies. The spaces thus stay on the earlier line, where they are trimmed.
    if (isBreakingSpace(after)) {
        return false;
    }
    if (isBreakingSpace(before) || before == 0x200B) { // zero-width space marks a word boundary
        return true;
    }
    return (isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after)) && !mustNotStartLine(after) &&
        !mustNotEndLine(before);
}

// Lists the clusters in logical order with their total advances. Units are sorted within a run but
// not across runs, so the paragraph's runs must already be in logical order.
std::vector<ClusterUnit> collectUnits(const ShapedParagraph& paragraph)
{
    std::vector<ClusterUnit> units;
    for (const ShapedRun& run : paragraph.runs) {
        const std::size_t firstUnit = units.size();
        for (const ShapedGlyph& glyph : run.glyphs) {
            // The end is filled in below, once the next cluster's start is known.
            units.push_back({glyph.cluster, 0, glyph.advance});
        }
        // Right-to-left runs can hold their glyphs with falling cluster values; sorting also
        // brings glyphs of one cluster together for the merge.
        std::sort(units.begin() + static_cast<std::ptrdiff_t>(firstUnit), units.end(),
                  [](const ClusterUnit& a, const ClusterUnit& b) { return a.start < b.start; });
        // Merge the glyphs of each cluster into one unit.
        std::size_t write = firstUnit;
        for (std::size_t read = firstUnit; read < units.size(); ++read) {
            // A letter and its mark in the same cluster, with advances 10 and 0, become one unit
            // of 10, so no line break can part them.
            if (write > firstUnit && units[write - 1].start == units[read].start) {
                units[write - 1].advance += units[read].advance;
            } else {
                units[write++] = units[read];
            }
        }
        units.resize(write);
        for (std::size_t i = firstUnit; i < units.size(); ++i) {
            // A unit reaches to the next one's start: clusters 4 and 6 in a run ending at 7 become
            // [4, 6) and [6, 7).
            units[i].end = i + 1 < units.size() ? units[i + 1].start : run.end;
        }
    }
    return units;
}

// The unit range of a line without its trailing spaces.
std::size_t visibleEnd(const ShapedParagraph& paragraph, const std::vector<ClusterUnit>& units, LineRange line)
{
    std::size_t end = line.endUnit;
    // Judged by the unit's first character. A line of nothing but spaces shrinks to an empty
    // range.
    while (end > line.firstUnit && isBreakingSpace(paragraph.text[units[end - 1].start])) {
        --end;
    }
    return end;
}

float widthOf(const std::vector<ClusterUnit>& units, std::size_t first, std::size_t end)
{
    float width = 0.0f;
    for (std::size_t i = first; i < end; ++i) {
        width += units[i].advance;
    }
    return width;
}

// Fills lines greedily, going back to the latest break opportunity when a unit does not fit. It
// returns at least one line, even without units, so blank paragraphs keep their height. A wrap
// width of 0 gives a single line.
std::vector<LineRange> breakLines(const ShapedParagraph& paragraph, const std::vector<ClusterUnit>& units,
                                  float wrapWidth)
{
    std::vector<LineRange> lines;
    LineRange line;
    std::size_t lastBreak = 0; // a break opportunity inside the current line, 0 when none
    float width = 0.0f; // of the current line up to its last non-space unit
    float pending = 0.0f; // spaces after that unit
    for (std::size_t u = 0; u < units.size(); ++u) {
        const bool space = isBreakingSpace(paragraph.text[units[u].start]);
        if (u > line.firstUnit && canBreakBefore(paragraph.text, units[u].start)) {
            lastBreak = u;
        }
        // Spaces do not cause a wrap themselves; their advance counts only once a visible unit
        // follows on the same line.
        if (space) {
            pending += units[u].advance;
            continue;
        }
        // With a wrap width of 50, a width of 30, 5 of spaces and a unit of 20 make 55, so the
        // line breaks. Testing against firstUnit keeps at least one unit on a line, which prevents
        // endless empty lines when a single unit is wider than the box.
        if (wrapWidth > 0.0f && u > line.firstUnit && width + pending + units[u].advance > wrapWidth) {
            // A word with no break opportunity is split right before the unit that does not fit.
            const std::size_t breakAt = lastBreak > line.firstUnit ? lastBreak : u;
            lines.push_back({line.firstUnit, breakAt});
            line.firstUnit = breakAt;
            lastBreak = 0;
            // Units between the break and the current one move to the new line, so its running
            // width is measured again from them.
            const std::size_t end = visibleEnd(paragraph, units, {breakAt, u});
            width = widthOf(units, breakAt, end);
            pending = widthOf(units, end, u);
        }
        width += pending + units[u].advance;
        pending = 0.0f;
    }
    // Whatever remains after the last wrap forms the final line.
    lines.push_back({line.firstUnit, units.size()});
    return lines;
}

// One run's glyphs that fall inside a line.
struct LinePiece {
    int level = 0;
    std::vector<const ShapedGlyph*> glyphs;
    FontFace* face = nullptr;
};

// The pieces of a line in visual order (rule L2 of the bidi algorithm).
std::vector<LinePiece> orderLine(const ShapedParagraph& paragraph, std::size_t start, std::size_t end)
{
    std::vector<LinePiece> pieces;
    for (const ShapedRun& run : paragraph.runs) {
        if (run.end <= start || run.start >= end) {
            continue;
        }
        LinePiece piece;
        piece.level = run.bidiLevel;
        piece.face = run.face;
        for (const ShapedGlyph& glyph : run.glyphs) {
            // A run that crosses a line break gives each line just its own glyphs. They keep the
            // run's order, which layOutParagraph treats as left to right.
            if (glyph.cluster >= start && glyph.cluster < end) {
                piece.glyphs.push_back(&glyph);
            }
        }
        pieces.push_back(std::move(piece));
    }
    int highest = 0;
    // Stays at 127 when no level is odd, so purely left-to-right lines skip the reordering loop.
    int lowestOdd = 127;
    for (const LinePiece& piece : pieces) {
        highest = std::max(highest, piece.level);
        if (piece.level % 2 != 0) {
            lowestOdd = std::min(lowestOdd, piece.level);
        }
    }
    // Reverses each stretch at or above the level, from the highest down to the lowest odd one.
    // Pieces P, Q, R with levels 1, 2, 2 become P, R, Q at level 2 and Q, R, P at level 1: the
    // inner left-to-right pieces keep their order inside right-to-left text.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < pieces.size();) {
            if (pieces[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < pieces.size() && pieces[j].level >= level) {
                ++j;
            }
            std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                         pieces.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return pieces;
}

struct LaidOutLine {
    std::vector<PositionedGlyph> glyphs; // pen x from the line's left edge, y 0
    float width = 0.0f;
};

// Appends one entry per line, including lines with nothing visible, because create derives the
// text height and baselines from the number of entries.
void layOutParagraph(const ShapedParagraph& paragraph, float wrapWidth, std::vector<LaidOutLine>& lines)
{
    const std::vector<ClusterUnit> units = collectUnits(paragraph);
    for (const LineRange& range : breakLines(paragraph, units, wrapWidth)) {
        LaidOutLine line;
        // Trimming before the width is summed keeps trailing spaces from pushing centred or
        // right-aligned text aside.
        const std::size_t end = visibleEnd(paragraph, units, range);
        if (end > range.firstUnit) {
            const std::size_t startCharacter = units[range.firstUnit].start;
            const std::size_t endCharacter = units[end - 1].end;
            float pen = 0.0f;
            for (const LinePiece& piece : orderLine(paragraph, startCharacter, endCharacter)) {
                for (const ShapedGlyph* glyph : piece.glyphs) {
                    // The shaper's offsets move only the drawn glyph; the pen advances without
                    // them, so a shifted mark does not displace what follows.
                    line.glyphs.push_back({piece.face, glyph->glyphIndex, Vec2(pen + glyph->offsetX, glyph->offsetY)});
                    pen += glyph->advance;
                }
            }
            line.width = pen;
        }
        lines.push_back(std::move(line));
    }
}

// Tabs draw as spaces; carriage returns and other control characters have no
// picture and are dropped rather than shown as missing-glyph boxes.
std::u32string withoutControls(const std::u32string& text)
{
    std::u32string result;
    result.reserve(text.size());
    for (char32_t c : text) {
        // Runs before shaping, so cluster indices refer to the filtered text. Newlines survive
        // because create splits on them, and "\r\n" is reduced to one newline.
        if (c == U'\t') {
            result.push_back(U' ');
        } else if (c == U'\n' || (c >= 0x20 && c != 0x7F)) {
            result.push_back(c);
        }
    }
    return result;
}

} // namespace

TextLayout TextLayout::create(const std::string& text, const FontChain& chain, const TextLayoutOptions& options)
{
    TextLayout layout;
    FontFace* primary = chain.getPrimaryFace();
    // Without a usable face or size there are no metrics to work with, so the result holds no
    // glyphs and just takes the requested box.
    if (primary == nullptr || options.fontSize <= 0.0f) {
        layout.size = options.dimensions;
        return layout;
    }
    const FontMetrics metrics = primary->getMetrics(options.fontSize);
    layout.lineHeight = metrics.lineHeight;
    // A box width takes precedence over the maximum line width; when both are 0 the text does not
    // wrap.
    const float wrapWidth = options.dimensions.width > 0.0f ? options.dimensions.width : options.maxLineWidth;

    std::vector<LaidOutLine> lines;
    // An empty string yields no lines and so no height of its own, while a string that holds only
    // a newline yields two blank lines.
    if (!text.empty()) {
        const std::u32string characters = withoutControls(decodeUtf8(text));
        std::size_t start = 0;
        // The comparison includes the end so that a trailing newline opens a last blank line: for
        // "a\n" the second pass starts at 2, equal to the size.
        while (start <= characters.size()) {
            std::size_t end = characters.find(U'\n', start);
            if (end == std::u32string::npos) {
                end = characters.size();
            }
            const ShapedParagraph paragraph =
                TextShaper::shape(characters.substr(start, end - start), chain, options.fontSize);
            layOutParagraph(paragraph, wrapWidth, lines);
            start = end + 1;
        }
    }

    float textWidth = 0.0f;
    for (const LaidOutLine& line : lines) {
        textWidth = std::max(textWidth, line.width);
    }
    // Spacing comes from the primary face alone, so lines with fallback glyphs are as high as the
    // others.
    const float textHeight = static_cast<float>(lines.size()) * metrics.lineHeight;
    layout.lineCount = lines.size();
    layout.size.width = options.dimensions.width > 0.0f ? options.dimensions.width : textWidth;
    layout.size.height = options.dimensions.height > 0.0f ? options.dimensions.height : textHeight;

    // The upper edge of the block of lines, measured from the box's bottom. With a box of 100 and
    // a text of 40 it is 100 for TOP, 70 for CENTER and 40 for BOTTOM.
    float top = layout.size.height;
    if (options.vAlignment == TextVAlignment::CENTER) {
        top = (layout.size.height + textHeight) / 2.0f;
    } else if (options.vAlignment == TextVAlignment::BOTTOM) {
        top = textHeight;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LaidOutLine& line = lines[i];
        float left = 0.0f;
        if (options.hAlignment == TextHAlignment::CENTER) {
            // A line wider than the box gets a negative left edge and sticks out equally on both
            // sides.
            left = (layout.size.width - line.width) / 2.0f;
        } else if (options.hAlignment == TextHAlignment::RIGHT) {
            left = layout.size.width - line.width;
        }
        // With a top of 100, an ascender of 16 and a line height of 20, the baselines are 84, 64,
        // 44 and so on.
        const float baseline = top - metrics.ascender - static_cast<float>(i) * metrics.lineHeight;
        for (PositionedGlyph glyph : line.glyphs) {
            glyph.pen += Vec2(left, baseline);
            layout.glyphs.push_back(glyph);
        }
    }
    return layout;
}

} // namespace platform

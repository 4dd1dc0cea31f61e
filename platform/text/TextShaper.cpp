/*
 * Shapes one paragraph in three passes: bidi levels for the whole text, then a script and a face
 * for each character, then one HarfBuzz call for each stretch in which face, script and level all
 * stay equal. The passes share the paragraph's character indices, so levels, properties, run
 * bounds and glyph clusters all index the same text, which the result owns. Runs come out in
 * logical order; no reordering for display happens here.
 */
#include "platform/text/TextShaper.h"

#include <fribidi.h>
#include <hb.h>

namespace platform {

namespace {

struct CharacterProperties {
    FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    int level = 0;
};

// These scripts do not settle how a character is shaped, so itemize borrows one from a neighbour.
bool isScriptNeutral(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Bidi embedding levels of each character; sets the paragraph direction.
std::vector<int> resolveBidiLevels(const std::u32string& text, bool& rightToLeft)
{
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // With ON the first strong character decides the direction; text without one counts as left to
    // right.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    const FriBidiLevel maxLevel =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data());
    rightToLeft = FRIBIDI_IS_RTL(direction);
    std::vector<int> result(text.size(), rightToLeft ? 1 : 0);
    // FriBidi returns the highest level plus one, so zero means failure; each character then keeps
    // the paragraph's own level, 0 or 1.
    if (maxLevel != 0) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            result[i] = levels[i];
        }
    }
    return result;
}

// Neutral characters (spaces, punctuation, marks) join the script and face of the
// character before them when that face has them, so runs do not split at spaces.
std::vector<CharacterProperties> itemize(const std::u32string& text, const FontChain& chain,
                                         const std::vector<int>& levels)
{
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<CharacterProperties> properties(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        CharacterProperties& current = properties[i];
        current.level = levels[i];
        current.script = hb_unicode_script(unicode, c);
        const bool neutral = isScriptNeutral(current.script);
        // The previous entry is already settled, so a row of neutrals passes one script along: in
        // "ab, c" the comma and the space both become Latin.
        if (i > 0 && neutral) {
            current.script = properties[i - 1].script;
        }
        // A neutral that the previous face lacks keeps the borrowed script but is looked up in the
        // chain, and a different face then starts a new run.
        if (i > 0 && neutral && properties[i - 1].face->hasGlyph(c)) {
            current.face = properties[i - 1].face;
        } else {
            current.face = chain.faceFor(c);
        }
    }
    // Leading neutrals take the script of the first strong character.
    std::size_t firstStrong = 0;
    while (firstStrong < text.size() && isScriptNeutral(properties[firstStrong].script)) {
        ++firstStrong;
    }
    // Text made only of neutrals has no script to copy and keeps a neutral one, which shapeRun
    // replaces with Latin. Only the script is filled in here; the faces stay as chosen.
    if (firstStrong < text.size()) {
        for (std::size_t i = 0; i < firstStrong; ++i) {
            properties[i].script = properties[firstStrong].script;
        }
    }
    return properties;
}

// Fills the run's glyphs from its bounds, level and face, which must be set beforehand. The buffer
// is shared by the paragraph's runs, so it is emptied first.
void shapeRun(const std::u32string& text, ShapedRun& run, hb_script_t script, float pixelSize, hb_buffer_t* buffer)
{
    hb_buffer_clear_contents(buffer);
    // The whole paragraph is passed with the run as a window into it. HarfBuzz can then use the
    // characters around the run as context, as Arabic joining needs, and cluster values count from
    // the paragraph's start, not the run's.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned int>(run.start), static_cast<int>(run.end - run.start));
    // Odd levels run right to left: a number inside Hebrew text has level 2 and is shaped left to
    // right.
    hb_buffer_set_direction(buffer, (run.bidiLevel % 2) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, isScriptNeutral(script) ? HB_SCRIPT_LATIN : script);
    hb_shape(run.face->getShapingFont(pixelSize), buffer, nullptr, 0);

    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    run.glyphs.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        // After shaping, this field holds a glyph index of the face, no longer a character.
        glyph.glyphIndex = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        // Positions are integers in 1/64 pixel, so 640 becomes 10 pixels.
        glyph.advance = static_cast<float>(positions[i].x_advance) / 64.0f;
        glyph.offsetX = static_cast<float>(positions[i].x_offset) / 64.0f;
        glyph.offsetY = static_cast<float>(positions[i].y_offset) / 64.0f;
        run.glyphs.push_back(glyph);
    }
}

} // namespace

ShapedParagraph TextShaper::shape(std::u32string paragraph, const FontChain& chain, float pixelSize)
{
    ShapedParagraph result;
    result.text = std::move(paragraph);
    const std::u32string& text = result.text;
    // The result then keeps its text but has no runs, and its direction stays left to right.
    if (text.empty() || chain.getPrimaryFace() == nullptr) {
        return result;
    }
    const std::vector<int> levels = resolveBidiLevels(text, result.rightToLeft);
    const std::vector<CharacterProperties> properties = itemize(text, chain, levels);

    hb_buffer_t* buffer = hb_buffer_create();
    std::size_t start = 0;
    while (start < text.size()) {
        const CharacterProperties& first = properties[start];
        std::size_t end = start + 1;
        while (end < text.size() && properties[end].face == first.face && properties[end].script == first.script &&
               properties[end].level == first.level) {
            ++end;
        }
        ShapedRun run;
        run.face = first.face;
        run.start = start;
        run.end = end;
        run.bidiLevel = first.level;
        shapeRun(text, run, first.script, pixelSize, buffer);
        result.runs.push_back(std::move(run));
        start = end;
    }
    hb_buffer_destroy(buffer);
    return result;
}

} // namespace platform

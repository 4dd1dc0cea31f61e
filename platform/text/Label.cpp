/*
 * Turns a string into textured quads in three cached stages: the layout in design units, the atlas
 * glyphs at the view's pixel scale, and the coloured vertices grouped by atlas page. Changes to
 * text, box or alignment run relayout, which redoes the first two stages and marks the quads
 * dirty; colour and shadow changes only mark them dirty. draw refreshes the glyphs if the view
 * scale moved, rebuilds dirty quads and then hands them to the renderer page by page.
 */
#include "platform/text/Label.h"

#include "platform/render/BlendFunc.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlasTextures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Glyph bitmaps beyond this scale would only fill the atlas.
constexpr float kMaxRasterScale = 4.0f;

// Multiplies two bytes as fractions of 255, rounding to nearest: 200 and 128 give (25600 + 127) /
// 255 = 100. A factor of 255 leaves the value unchanged.
std::uint8_t scaleByte(std::uint8_t value, std::uint8_t factor)
{
    return static_cast<std::uint8_t>((value * factor + 127) / 255);
}

// Frame-buffer pixels per design unit of the director's view; 1 without a view.
float viewRasterScale()
{
    // The larger axis decides, so scales of 1.5 and 2 rasterise at 2. A zero, negative or
    // non-finite scale falls back to 1, because draw and appendQuads divide by or multiply with
    // the result.
    const GLView* view = Director::getInstance()->getOpenGLView();
    const float scale = view != nullptr ? std::max(view->getScaleX(), view->getScaleY()) : 1.0f;
    return std::isfinite(scale) && scale > 0.0f ? std::min(scale, kMaxRasterScale) : 1.0f;
}

// Each option that affects a layout must be compared here, or layoutOf would return a layout made
// for different options.
bool sameOptions(const TextLayoutOptions& a, const TextLayoutOptions& b)
{
    return a.fontSize == b.fontSize && a.dimensions == b.dimensions && a.maxLineWidth == b.maxLineWidth &&
        a.hAlignment == b.hAlignment && a.vAlignment == b.vAlignment;
}

// The layout of the text, shaped once for the labels that repeat one: a stage has many
// labels of the same text, font and box. Font chains live as long as the font library.
const TextLayout& layoutOf(const std::string& text, const FontChain& chain, const TextLayoutOptions& options)
{
    struct Entry {
        std::string text;
        const FontChain* chain;
        TextLayoutOptions options;
        TextLayout layout;
    };
    constexpr std::size_t kEntries = 32;
    // Thread-local storage gives each thread its own cache, so no lock is needed.
    thread_local std::vector<Entry> entries;
    thread_local std::size_t next = 0;
    for (const Entry& entry : entries) {
        if (entry.chain == &chain && entry.text == text && sameOptions(entry.options, options)) {
            return entry.layout;
        }
    }
    // The returned reference holds only until the next call, which may grow the vector or
    // overwrite the slot; relayout copies the layout at once.
    Entry fresh {text, &chain, options, TextLayout::create(text, chain, options)};
    if (entries.size() < kEntries) {
        entries.push_back(std::move(fresh));
        return entries.back().layout;
    }
    // A full cache is overwritten in turn, slot 0 first and back to 0 after slot 31; a hit does
    // not protect an entry from replacement.
    Entry& replaced = entries[next];
    next = (next + 1) % kEntries;
    replaced = std::move(fresh);
    return replaced.layout;
}

} // namespace

Label* Label::createWithChain(const FontChain* chain, const std::string& text, float fontSize, const Size& dimensions,
                              TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new (std::nothrow) Label();
    return autoreleaseIfInitialized(
        label, label != nullptr && label->initWithChain(chain, text, fontSize, dimensions, hAlignment, vAlignment));
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    // A file that cannot be loaded gives a null chain, which initWithChain rejects.
    return createWithChain(FontLibrary::getInstance().getFileFontChain(fontFile), text, fontSize, dimensions,
                           hAlignment, vAlignment);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return createWithChain(FontLibrary::getInstance().getSystemFontChain(fontName), text, fontSize, dimensions,
                           hAlignment, vAlignment);
}

bool Label::initWithChain(const FontChain* chain, const std::string& text, float fontSize, const Size& dimensions,
                          TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (!Node::init() || chain == nullptr || !(fontSize > 0.0f)) {
        return false;
    }
    _chain = chain;
    _text = text;
    _fontSize = fontSize;
    _dimensions = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Comes last because it reads the chain, text, size, box and alignment stored above.
    relayout();
    return true;
}

// Must follow every change to a field copied into the options. It needs a non-null _chain, which
// initWithChain ensures.
void Label::relayout()
{
    TextLayoutOptions options;
    options.fontSize = _fontSize;
    options.dimensions = _dimensions;
    options.maxLineWidth = _maxLineWidth;
    options.hAlignment = _hAlignment;
    options.vAlignment = _vAlignment;
    _layout = layoutOf(_text, *_chain, options);
    // Has to be set before rasterizeGlyphs, which multiplies the font size by it.
    _rasterScale = viewRasterScale();
    rasterizeGlyphs();
    Node::setContentSize(_layout.size);
}

// Keeps _atlasGlyphs index for index in step with _layout.glyphs, which appendQuads relies on. A
// font size of 20 at scale 1.5 fetches 30-pixel bitmaps.
void Label::rasterizeGlyphs()
{
    GlyphAtlas& atlas = GlyphAtlas::getInstance();
    _atlasGlyphs.clear();
    _atlasGlyphs.reserve(_layout.glyphs.size());
    for (const PositionedGlyph& glyph : _layout.glyphs) {
        _atlasGlyphs.push_back(atlas.getGlyph(glyph.face, glyph.glyphIndex, _fontSize * _rasterScale));
    }
    _quadsDirty = true;
}

void Label::setString(const std::string& text)
{
    if (text != _text) {
        _text = text;
        relayout();
    }
}

void Label::setTextColor(const Color4B& color)
{
    // Colour lives in the vertices alone, so neither the layout nor the glyphs need redoing.
    _textColor = color;
    _quadsDirty = true;
}

void Label::setDimensions(float width, float height)
{
    // Clamping before the comparison makes a negative size equal to 0, so setting -5 on a label
    // whose size is already 0 does no work.
    const Size dimensions(std::max(0.0f, width), std::max(0.0f, height));
    if (dimensions != _dimensions) {
        _dimensions = dimensions;
        relayout();
    }
}

void Label::setMaxLineWidth(float maxLineWidth)
{
    maxLineWidth = std::max(0.0f, maxLineWidth);
    if (maxLineWidth != _maxLineWidth) {
        _maxLineWidth = maxLineWidth;
        relayout();
    }
}

void Label::setAlignment(TextHAlignment hAlignment)
{
    // Both one-axis setters end in the two-argument overload, where the change test and the
    // relayout are. An override of setHorizontalAlignment must not call back into this one, or the
    // two would recurse without end.
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (hAlignment != _hAlignment || vAlignment != _vAlignment) {
        _hAlignment = hAlignment;
        _vAlignment = vAlignment;
        relayout();
    }
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    setAlignment(hAlignment, _vAlignment);
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    setAlignment(_hAlignment, vAlignment);
}

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int /*blurRadius*/)
{
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    // The offset is in design units with y upwards, so a negative height moves the shadow down. It
    // does not enlarge the content size.
    _shadowOffset = Vec2(offset.width, offset.height);
    _quadsDirty = true;
}

void Label::updateColor()
{
    // Displayed colour and opacity are baked into the vertices, so a change to either needs new
    // quads.
    _quadsDirty = true;
}

// Adds one quad per visible glyph to the list of its atlas page, in a single colour and shifted by
// the offset. It appends without clearing, which lets rebuildQuads call it once for the shadow and
// once for the text.
void Label::appendQuads(const Color4B& color, const Vec2& offset)
{
    const GlyphAtlas& atlas = GlyphAtlas::getInstance();
    for (std::size_t i = 0; i < _layout.glyphs.size(); ++i) {
        const AtlasGlyph& glyph = _atlasGlyphs[i];
        // Must precede the page lookup, since an empty glyph's page index does not refer to a real
        // placement.
        if (glyph.width == 0 || glyph.height == 0) {
            continue;
        }
        auto pageQuads = std::find_if(_quads.begin(), _quads.end(),
                                      [&](const PageQuads& quads) { return quads.page == glyph.page; });
        if (pageQuads == _quads.end()) {
            _quads.push_back({glyph.page, {}});
            // The push may have moved the vector's storage, so the iterator is taken again.
            pageQuads = _quads.end() - 1;
        }
        const AtlasPage& page = atlas.getPages()[glyph.page];
        // Pen positions snap to whole frame-buffer pixels; bitmaps are in those pixels.
        const Vec2& pen = _layout.glyphs[i].pen;
        const float unit = 1.0f / _rasterScale;
        // At scale 2 a pen x of 10.3 becomes 20.6, rounds to 21, and a glyph left of 1 makes 22
        // pixels, or 11 design units. The offset is added after the rounding and so is not
        // snapped.
        const float left = (std::round(pen.x * _rasterScale) + static_cast<float>(glyph.left)) * unit + offset.x;
        const float top = (std::round(pen.y * _rasterScale) + static_cast<float>(glyph.top)) * unit + offset.y;
        const float right = left + static_cast<float>(glyph.width) * unit;
        // Node space has y upwards while page rows run downwards, so the bottom edge subtracts the
        // height and takes the larger v coordinate.
        const float bottom = top - static_cast<float>(glyph.height) * unit;
        const float u0 = static_cast<float>(glyph.x) / static_cast<float>(page.width);
        const float u1 = static_cast<float>(glyph.x + glyph.width) / static_cast<float>(page.width);
        const float vTop = static_cast<float>(glyph.y) / static_cast<float>(page.height);
        const float vBottom = static_cast<float>(glyph.y + glyph.height) / static_cast<float>(page.height);
        Vertex corners[4];
        corners[0].x = left;
        corners[0].y = bottom;
        corners[0].u = u0;
        corners[0].v = vBottom;
        corners[1].x = right;
        corners[1].y = bottom;
        corners[1].u = u1;
        corners[1].v = vBottom;
        corners[2].x = left;
        corners[2].y = top;
        corners[2].u = u0;
        corners[2].v = vTop;
        corners[3].x = right;
        corners[3].y = top;
        corners[3].u = u1;
        corners[3].v = vTop;
        for (Vertex& corner : corners) {
            corner.setColor(color);
            pageQuads->vertices.push_back(corner);
        }
    }
}

void Label::rebuildQuads()
{
    _quads.clear();
    const std::uint8_t opacity = getDisplayedOpacity();
    // The shadow goes first so that, within a page's list, its quads are drawn before the text's.
    // It fades with the displayed opacity but ignores the displayed colour.
    if (_shadowEnabled) {
        const Color3B shadow(_shadowColor.r, _shadowColor.g, _shadowColor.b);
        appendQuads(vertexColor(shadow, scaleByte(_shadowColor.a, opacity)), _shadowOffset);
    }
    const Color3B& tint = getDisplayedColor();
    const Color3B text(scaleByte(_textColor.r, tint.r), scaleByte(_textColor.g, tint.g),
                       scaleByte(_textColor.b, tint.b));
    appendQuads(vertexColor(text, scaleByte(_textColor.a, opacity)), Vec2::ZERO);
    _quadsDirty = false;
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t /*flags*/)
{
    if (renderer == nullptr || _layout.glyphs.empty() || getDisplayedOpacity() == 0) {
        return;
    }
    const float rasterScale = viewRasterScale();
    // The view scale can change between frames. Only bitmaps and quads depend on it; the layout is
    // in design units and stays.
    if (rasterScale != _rasterScale) {
        _rasterScale = rasterScale;
        rasterizeGlyphs();
    }
    // Comes after the scale check, because rasterizeGlyphs marks the quads dirty.
    if (_quadsDirty) {
        rebuildQuads();
    }
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_LABEL);
    GLProgramState* state = program != nullptr ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr;
    constexpr std::size_t maxQuadsPerCommand = Renderer::MAX_COMMAND_VERTICES / 4;
    for (const PageQuads& quads : _quads) {
        // Asked for after all of this label's glyphs are in the atlas, so the upload includes
        // them.
        Texture2D* texture = GlyphAtlasTextures::getInstance().getTexture(GlyphAtlas::getInstance(), quads.page);
        if (texture == nullptr || state == nullptr) {
            continue;
        }
        const std::size_t quadCount = quads.vertices.size() / 4;
        // Splits long texts to respect the renderer's vertex limit per command: with room for 100
        // quads, 250 go out as 100, 100 and 50.
        for (std::size_t first = 0; first < quadCount; first += maxQuadsPerCommand) {
            renderer->addQuads(getGlobalZOrder(), texture, state, BlendFunc::ALPHA_PREMULTIPLIED,
                               quads.vertices.data() + first * 4, std::min(maxQuadsPerCommand, quadCount - first),
                               transform);
        }
    }
}

} // namespace platform

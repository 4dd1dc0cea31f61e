#pragma once

#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Node.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextAlignment.h"
#include "platform/text/TextLayout.h"

#include <string>
#include <vector>

namespace platform {

// A text node: UTF-8 text shaped over a font fallback chain, broken into lines and
// aligned in its box, drawn from the glyph atlas by the label program. The content
// size is the box: the dimensions, or the text's own extent where they are 0.
// Vertex colour = text colour × displayed colour, alpha = text alpha × displayed opacity.
// Glyphs are rasterised at the view's design-to-pixel scale, so text stays sharp on
// frames larger than the design window; metrics stay in design units.
class Label : public Node {
public:
    // Null when the font file cannot be loaded or the size is not positive.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // Every system font name, the empty one too, is the bundled default typeface.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return _text; }
    float getFontSize() const { return _fontSize; }

    virtual void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }

    // A width wraps the text; 0 takes the text's extent.
    virtual void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    // Wraps lines longer than this when the label has no width of its own; 0: no limit.
    virtual void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _maxLineWidth; }

    virtual void setAlignment(TextHAlignment hAlignment);
    virtual void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    virtual void setHorizontalAlignment(TextHAlignment hAlignment);
    virtual void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // A copy of the glyphs in the shadow colour, moved by the offset, under the text.
    // Only a sharp shadow is drawn: the blur radius is accepted and not applied.
    virtual void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2.0f, -2.0f),
                              int blurRadius = 0);
    bool isShadowEnabled() const { return _shadowEnabled; }

    std::size_t getStringNumLines() const { return _layout.lineCount; }
    const TextLayout& getTextLayout() const { return _layout; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:
    Label() = default;
    bool initWithChain(const FontChain* chain, const std::string& text, float fontSize, const Size& dimensions,
                       TextHAlignment hAlignment, TextVAlignment vAlignment);
    void updateColor() override;

private:
    static Label* createWithChain(const FontChain* chain, const std::string& text, float fontSize,
                                  const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);
    void relayout();
    void rasterizeGlyphs();
    void rebuildQuads();
    void appendQuads(const Color4B& color, const Vec2& offset);

    struct PageQuads {
        std::size_t page = 0;
        std::vector<Vertex> vertices; // four per glyph: bottom-left, bottom-right, top-left, top-right
    };

    const FontChain* _chain = nullptr;
    std::string _text;
    float _fontSize = 0.0f;
    Size _dimensions;
    float _maxLineWidth = 0.0f;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Color4B _textColor = Color4B::WHITE;
    bool _shadowEnabled = false;
    Color4B _shadowColor = Color4B::BLACK;
    Vec2 _shadowOffset;

    TextLayout _layout;
    std::vector<AtlasGlyph> _atlasGlyphs; // one per laid-out glyph, at the raster scale
    float _rasterScale = 1.0f; // frame-buffer pixels per design unit
    std::vector<PageQuads> _quads;
    bool _quadsDirty = true;
};

} // namespace platform

/*
 * Makes a squared-paper node whose picture is one sprite child. initWithSize asks the texture
 * cache for the picture first and, on a miss, picks a render mode from the frame and window sizes,
 * then either fills the pixels on the CPU or renders them into a texture, and hands the result to
 * the cache. Both ways take their rectangles from paperRects, so they agree on the grid. Rendering
 * reads _renderMode, and the circle marks read _textureHeight, so both must be set before they are
 * used.
 */
#include "ui/GraphPaper.h"

#include "platform/render/DrawNode.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "ui/GraphPaperTextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using namespace platform;

namespace {
const Color3B PLAIN_PAPER(255, 255, 255);
const Color3B PLAIN_LINE(218, 240, 252);
// The target-platform code of large tablets of the other mobile system.
constexpr int LARGE_TABLET_PLATFORM = 5;
constexpr float LARGE_TABLET_WIDTH = 2048;
constexpr int CIRCLE_POINTS = 360;
// One degree in radians, so CIRCLE_POINTS steps of it make a full turn.
constexpr float DEGREE = 0.017453292f;
constexpr float INNER_RADIUS_SPACINGS = 5.5f;
constexpr float OUTER_RADIUS_SPACINGS = 9.0f;
// Twice the outer radius of 9 spacings, so the outer circles of neighbouring marks just touch.
constexpr int MARK_DISTANCE_SPACINGS = 18;

// These types count their vertical lines from the left edge and carry no circle marks; the others,
// EDITOR among them, count from the middle and get the marks.
bool hasPlainGrid(GraphPaper::Type type)
{
    return type == GraphPaper::STANDARD || type == GraphPaper::FESTIVAL_0 || type == GraphPaper::FESTIVAL_1 ||
        type == GraphPaper::FESTIVAL_2;
}

// A type missing from the table, such as NONE, gets white for paper and lines alike, so its grid
// does not show.
Color3B colorOf(const std::map<GraphPaper::Type, Color3B>& colors, GraphPaper::Type type)
{
    const auto found = colors.find(type);
    return found != colors.end() ? found->second : Color3B::WHITE;
}

struct PaperRect {
    Color3B color;
    float x, y, width, height;
};

// The opaque rectangles of a w x h paper, bottom-up: the paper, then its grid lines.
std::vector<PaperRect> paperRects(float w, float h, int spacing, GraphPaper::Type type)
{
    std::vector<PaperRect> rects {{colorOf(GraphPaper::PAPER_COLORS, type), 0, 0, w, h}};
    // A step of zero or less would never carry the loops below past their end. Scaling can produce
    // one: spacing 1 at scale 0.4 rounds to 0.
    if (spacing <= 0) {
        return rects;
    }
    const auto s = static_cast<float>(spacing);
    const Color3B line = colorOf(GraphPaper::LINE_COLORS, type);
    // Starts one spacing in, so no line lies on the bottom edge: height 100 at spacing 32 gives
    // lines at 32, 64 and 96.
    for (float y = s; y < h; y += s) {
        rects.push_back({line, 0, y, w, 1});
    }
    if (hasPlainGrid(type)) {
        for (float x = s; x < w; x += s) {
            rects.push_back({line, x, 0, 1, h});
        }
    } else {
        // One line stands on the middle and the rest step outwards from it: width 200 at spacing
        // 32 gives 100, 132, 164 and 196 here, then 68, 36 and 4 below. The second loop starts a
        // step to the left so that the middle line is not listed twice.
        for (float x = w / 2; x < w; x += s) {
            rects.push_back({line, x, 0, 1, h});
        }
        for (float x = w / 2 - s; x > 0; x -= s) {
            rects.push_back({line, x, 0, 1, h});
        }
    }
    return rects;
}
} // namespace

const std::map<GraphPaper::Type, Color3B> GraphPaper::PAPER_COLORS = {
    {STANDARD, PLAIN_PAPER},   {EDITOR, PLAIN_PAPER},     {FESTIVAL_0, Color3B(192, 215, 215)},
    {FESTIVAL_1, PLAIN_PAPER}, {FESTIVAL_2, PLAIN_PAPER},
};
const std::map<GraphPaper::Type, Color3B> GraphPaper::LINE_COLORS = {
    {STANDARD, PLAIN_LINE},   {EDITOR, PLAIN_LINE},     {FESTIVAL_0, Color3B(220, 228, 235)},
    {FESTIVAL_1, PLAIN_LINE}, {FESTIVAL_2, PLAIN_LINE},
};

GraphPaper* GraphPaper::create(const Size& size)
{
    return create(size, DEFAULT_SPACING, STANDARD);
}

GraphPaper* GraphPaper::create(const Size& size, Type type)
{
    return create(size, DEFAULT_SPACING, type);
}

// An int does not convert to Type, so a bare number picks this overload as a spacing, while an
// enumerator picks the one above.
GraphPaper* GraphPaper::create(const Size& size, int spacing)
{
    return create(size, spacing, STANDARD);
}

GraphPaper* GraphPaper::create(const Size& size, int spacing, Type type)
{
    auto* paper = new GraphPaper();
    return autoreleaseIfInitialized(paper, paper->initWithSize(size, spacing, type));
}

bool GraphPaper::initWithSize(const Size& size, int spacing, Type type)
{
    if (!Node::init()) {
        return false;
    }
    _type = type;
    setCascadeOpacityEnabled(true);
    setAnchorPoint(Vec2::ZERO);
    setContentSize(size);

    GraphPaperTextureCache* cache = GraphPaperTextureCache::getInstance();
    // The key takes the size and spacing as asked for, before any scaling below, so a lookup does
    // not depend on the frame size.
    const std::string key = cache->getKey(size, spacing, type);
    Sprite* image = cache->get(key);
    // On a hit this whole block is skipped, so _renderMode keeps FROM_CACHE and _textureHeight
    // stays 0.
    if (image == nullptr) {
        Director* director = Director::getInstance();
        const GLView* view = director->getOpenGLView();
        // Without a view the window size stands in for the frame. The two widths are then equal,
        // which rules out DEVICE_RESOLUTION, whose fitting step reads the frame size from the
        // view.
        const Size frame = view != nullptr ? view->getFrameSize() : director->getWinSize();
        const Size window = director->getWinSize();
        Size drawingSize = size;
        int drawingSpacing = spacing;
        // On a frame narrower than the window the paper is drawn small and enlarged afterwards.
        // With frame 480 and window 960 the scale is 0.5: a 960 x 640 paper is drawn at 480 x 320,
        // and spacing 32 becomes 16.
        if (frame.width < window.width) {
            const float scale = frame.width / window.width;
            drawingSize = Size(std::round(size.width * scale), std::round(size.height * scale));
            drawingSpacing = static_cast<int>(std::lround(static_cast<float>(spacing) * scale));
            _renderMode = DEVICE_RESOLUTION;
        } else if (director->getTargetPlatform() == LARGE_TABLET_PLATFORM && frame.width >= LARGE_TABLET_WIDTH) {
            _renderMode = DESIGN_RESOLUTION_TWICE;
        } else {
            _renderMode = DESIGN_RESOLUTION;
        }
        // A paper drawn small has to be a render texture, since the fitting step takes one, and so
        // does a paper with circle marks, as the CPU fill handles only rectangles.
        if (_renderMode != DEVICE_RESOLUTION && hasPlainGrid(type)) {
            // Opaque rectangles on whole pixels: filled as drawing them would, without drawing.
            image = cache->set(key, createPlainGridImage(drawingSize, drawingSpacing, type));
        } else {
            RenderTexture* texture = createNewGraphPaper(drawingSize, drawingSpacing, type);
            if (_renderMode == DEVICE_RESOLUTION) {
                texture = recreateForFittingResolution(texture, size, type);
            }
            image = cache->set(key, texture);
        }
    }
    // Both set overloads pass a null picture on as null, so a failed fill or drawing also ends
    // here.
    if (image == nullptr) {
        return false;
    }
    // The image is later looked up by this name and no pointer to it is kept, because the cache
    // may replace the sprite once the paper has been saved.
    image->setName(GraphPaperTextureCache::IMAGE_NAME);
    image->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(image);
    return true;
}

Sprite* GraphPaper::getPaperImage() const
{
    return dynamic_cast<Sprite*>(getChildByName(GraphPaperTextureCache::IMAGE_NAME));
}

void GraphPaper::setAdjustedY(float dy)
{
    // The shift is relative, so repeated calls add up. A sprite that later replaces this one
    // copies its position and so keeps the shift.
    if (Sprite* image = getPaperImage()) {
        image->setPositionY(image->getPositionY() + dy);
    }
}

RenderTexture* GraphPaper::createNewGraphPaper(const Size& size, int spacing, Type type)
{
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    RenderTexture* texture = RenderTexture::create(width, height, Texture2D::PixelFormat::RGBA8888);
    if (texture == nullptr) {
        return nullptr;
    }
    // drawCircleAndSegments takes the extent of its diagonals from this, so it must hold the drawn
    // height, not the asked-for one, before the marks are made.
    _textureHeight = static_cast<float>(height);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const auto s = static_cast<float>(spacing);

    texture->beginWithClear(1, 1, 1, 0);
    // The paper comes first in the list, so it covers the clear colour and the lines land on top
    // of it.
    for (const PaperRect& rect : paperRects(w, h, spacing, type)) {
        visitRect(rect.color, rect.x, rect.y, rect.width, rect.height);
    }
    if (spacing > 0 && !hasPlainGrid(type)) {
        const float distance = s * MARK_DISTANCE_SPACINGS;
        // At spacing 32 the side marks are 576 units from the middle, so on a paper narrower than
        // 1152 their centres fall outside and at most parts of them show.
        for (const float x : {w / 2 - distance, w / 2, w / 2 + distance}) {
            visitNode(drawCircleAndSegments(Vec2(x, h / 2), spacing, type));
        }
    }
    texture->end();
    return texture;
}

Image* GraphPaper::createPlainGridImage(const Size& size, int spacing, Type type)
{
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    // Besides empty papers this stops negative sizes, which would turn into an enormous buffer
    // length when cast to std::size_t below.
    if (width <= 0 || height <= 0 || !hasPlainGrid(type)) {
        return nullptr;
    }
    // The buffer starts as zeros, but the first rectangle spans the whole paper, so each texel
    // ends up opaque.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The pixels whose centres a rectangle covers, as the rasteriser fills them.
    const auto covered = [](float from, float length, int limit) {
        // The range is half-open. A line from 32 with length 1 gives ceil(31.5) = 32 and
        // ceil(32.5) = 33, so it fills pixel 32 alone. The clamp keeps the writes inside the
        // buffer.
        return std::pair<int, int>(std::clamp(static_cast<int>(std::ceil(from - 0.5f)), 0, limit),
                                   std::clamp(static_cast<int>(std::ceil(from + length - 0.5f)), 0, limit));
    };
    for (const PaperRect& rect : paperRects(static_cast<float>(width), static_cast<float>(height), spacing, type)) {
        const auto [x0, x1] = covered(rect.x, rect.width, width);
        const auto [y0, y1] = covered(rect.y, rect.height, height);
        for (int y = y0; y < y1; ++y) {
            // Top row first: the rectangles count rows from the bottom.
            std::uint8_t* row = pixels.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* texel = row + static_cast<std::size_t>(x) * 4;
                texel[0] = rect.color.r;
                texel[1] = rect.color.g;
                texel[2] = rect.color.b;
                texel[3] = 255;
            }
        }
    }
    auto* image = new Image();
    return autoreleaseIfInitialized(image, image->initWithRawData(std::move(pixels), width, height, true));
}

void GraphPaper::visitRect(const Color3B& color, float x, float y, float width, float height)
{
    LayerColor* rect = LayerColor::create(Color4B(color.r, color.g, color.b, 255), width, height);
    rect->setPosition(Vec2(x, y));
    visitNode(rect);
}

DrawNode* GraphPaper::drawCircleAndSegments(const Vec2& centre, int spacing, Type type)
{
    DrawNode* mark = DrawNode::create();
    const Color3B line = colorOf(LINE_COLORS, type);
    const Color4F color(line.r / 255.0f, line.g / 255.0f, line.b / 255.0f, 0.5f);
    const auto s = static_cast<float>(spacing);
    std::vector<Vec2> points(CIRCLE_POINTS);
    for (const float radius : {s * INNER_RADIUS_SPACINGS, s * OUTER_RADIUS_SPACINGS}) {
        for (int j = 0; j < CIRCLE_POINTS; ++j) {
            const float angle = static_cast<float>(j) * DEGREE;
            points[j] = centre + Vec2(radius * std::cos(angle), radius * std::sin(angle));
        }
        // The fill is fully transparent, so only the outline is drawn and the grid stays visible
        // inside the circle.
        mark->drawPolygon(points.data(), CIRCLE_POINTS, Color4F(0, 0, 0, 0), 1, color);
    }
    const float h = _textureHeight;
    // Each diagonal runs h sideways over the full height h, so it slopes at 45 degrees. It passes
    // through the centre only because the marks stand at half height.
    mark->drawSegment(Vec2(centre.x - h / 2, 0), Vec2(centre.x + h / 2, h), 1, color);
    mark->drawSegment(Vec2(centre.x - h / 2, h), Vec2(centre.x + h / 2, 0), 1, color);
    return mark;
}

RenderTexture* GraphPaper::recreateForFittingResolution(RenderTexture* texture, const Size& size, Type)
{
    if (texture == nullptr) {
        return nullptr;
    }
    RenderTexture* fitted = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                  Texture2D::PixelFormat::RGBA8888);
    if (fitted == nullptr) {
        return nullptr;
    }
    Director* director = Director::getInstance();
    // The inverse of the scale the paper was drawn at: window 960 over frame 480 gives 2, so a 480
    // wide drawing fills 960 again.
    const float scale = director->getWinSize().width / director->getOpenGLView()->getFrameSize().width;
    texture->getTexture()->setAntiAliasTexParameters();
    Sprite* small = Sprite::createWithTexture(texture->getTexture());
    // A render texture's picture stands upside down in a sprite unless it is flipped.
    small->setFlippedY(true);
    small->setAnchorPoint(Vec2::ZERO);
    small->setScale(scale);
    // Cleared to opaque white, since the drawn size was rounded and the enlarged paper can fall
    // slightly short of the full size; such an edge then shows white instead of a gap.
    fitted->beginWithClear(1, 1, 1, 1);
    visitNode(small);
    fitted->end();
    return fitted;
}

// The node is visited with an identity transform, so its own position and scale alone place it in
// the texture. A second visit changes nothing for opaque rectangles, but with ordinary alpha
// blending it makes the half-transparent marks denser: 0.5 laid over 0.5 covers 0.75.
void GraphPaper::visitNode(Node* node)
{
    Renderer* renderer = Renderer::getInstance();
    const int times = _renderMode == DESIGN_RESOLUTION_TWICE ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        node->visit(renderer, AffineTransform::IDENTITY, FLAGS_TRANSFORM_DIRTY);
    }
}

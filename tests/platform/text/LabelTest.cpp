/*
 * Tests text labels on two levels. The LabelTest cases work without a rendered frame: they create
 * labels, change them and check the resulting layout and content size. The LabelRenderTest cases
 * draw labels into a headless GL frame and compare the captured pixels with the same layout
 * rendered on the CPU. That context and its render host serve the whole suite, while the labels
 * belong to the autorelease pool, which is drained once a test is done with them.
 */
#include "platform/text/Label.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/storage/FileUtils.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlasTextures.h"
#include "platform/text/TextImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace platform {
namespace {

constexpr int kFrameWidth = 400;
constexpr int kFrameHeight = 200;

TEST(LabelTest, CreationFollowsTheFontAndTakesItsTextSize)
{
    Label* label = Label::createWithSystemFont("Tap to start", "", 34);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(label->getContentSize(), label->getTextLayout().size);
    EXPECT_GT(label->getContentSize().width, 100.0f);

    EXPECT_NE(Label::createWithTTF("T", "/system/fonts/DroidSans.ttf", 50), nullptr);
    EXPECT_NE(Label::createWithTTF("T", "NotoSans-Regular.ttf", 50), nullptr);
    // A font that cannot be found gives null, and so does a font size of zero; no empty label is
    // returned.
    EXPECT_EQ(Label::createWithTTF("T", "missing.ttf", 50), nullptr);
    EXPECT_EQ(Label::createWithSystemFont("T", "", 0), nullptr);
    // The labels were not retained, so the pool holds the last reference and the pointers above
    // must not be used after this.
    AutoreleasePool::getInstance().drain();
}

TEST(LabelTest, SettersLayOutAgain)
{
    Label* label = Label::createWithSystemFont("one", "", 28);
    ASSERT_NE(label, nullptr);
    const Size one = label->getContentSize();
    label->setString("one two three four");
    EXPECT_GT(label->getContentSize().width, one.width);
    EXPECT_EQ(label->getStringNumLines(), 1u);

    // Three times the width of "one" is too narrow for all four words, so the text has to break
    // into at least two lines.
    label->setMaxLineWidth(one.width * 3.0f);
    EXPECT_GE(label->getStringNumLines(), 2u);
    EXPECT_LE(label->getContentSize().width, one.width * 3.0f);

    label->setDimensions(300.0f, 200.0f);
    // With fixed dimensions the content size is that of the box, not the extent of the text in it.
    EXPECT_EQ(label->getContentSize(), Size(300.0f, 200.0f));
    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    // In a box 300 wide, right alignment puts the last pen position near x 300. Pen y counts
    // upwards, so bottom alignment gives a small value.
    const PositionedGlyph& last = label->getTextLayout().glyphs.back();
    EXPECT_GT(last.pen.x, 250.0f);
    EXPECT_LT(last.pen.y, 30.0f);

    // Zero switches the box and the line limit off again; with the box still set, an empty text
    // would not report a zero size.
    label->setDimensions(0.0f, 0.0f);
    label->setMaxLineWidth(0.0f);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    AutoreleasePool::getInstance().drain();
}

// Labels that repeat a text may share its layout, but only where font, size and box agree too.
TEST(LabelTest, ARepeatedTextKeepsTheLayoutOfItsOwnFontSizeAndBox)
{
    // Compares size, line count, and the index and pen position of each glyph. The glyph counts
    // are compared first, so the loop can use one index for both layouts.
    const auto sameLayout = [](const TextLayout& a, const TextLayout& b) {
        if (a.size != b.size || a.lineCount != b.lineCount || a.glyphs.size() != b.glyphs.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
            if (a.glyphs[i].pen != b.glyphs[i].pen || a.glyphs[i].glyphIndex != b.glyphs[i].glyphIndex) {
                return false;
            }
        }
        return true;
    };
    const std::string text = "Press here now";
    const FontChain* systemChain = FontLibrary::getInstance().getSystemFontChain("");
    const FontChain* fileChain = FontLibrary::getInstance().getFileFontChain("NotoSans-Regular.ttf");
    ASSERT_NE(systemChain, nullptr);
    ASSERT_NE(fileChain, nullptr);
    struct Case {
        const char* name;
        const FontChain* chain;
        std::string text;
        float fontSize;
        Size dimensions;
        TextHAlignment hAlignment;
    };
    // The order matters. The second case may reuse the first layout, the later ones change text,
    // size, box, alignment or font in turn, and the last returns to the first case to show that
    // its layout was not disturbed by the others.
    const Case cases[] = {
        {"first", systemChain, text, 28.0f, Size::ZERO, TextHAlignment::LEFT},
        {"repeated", systemChain, text, 28.0f, Size::ZERO, TextHAlignment::LEFT},
        {"other text", systemChain, text + " please", 28.0f, Size::ZERO, TextHAlignment::LEFT},
        {"other size", systemChain, text, 40.0f, Size::ZERO, TextHAlignment::LEFT},
        {"other box", systemChain, text, 28.0f, Size(120.0f, 300.0f), TextHAlignment::LEFT},
        {"other alignment", systemChain, text, 28.0f, Size(120.0f, 300.0f), TextHAlignment::RIGHT},
        {"other font", fileChain, text, 28.0f, Size::ZERO, TextHAlignment::LEFT},
        {"first again", systemChain, text, 28.0f, Size::ZERO, TextHAlignment::LEFT},
    };
    for (const Case& c : cases) {
        // The reference below is laid out with c.chain, so the label has to be created through the
        // call that resolves to that same chain.
        Label* label = c.chain == fileChain
            ? Label::createWithTTF(c.text, "NotoSans-Regular.ttf", c.fontSize, c.dimensions, c.hAlignment)
            : Label::createWithSystemFont(c.text, "", c.fontSize, c.dimensions, c.hAlignment);
        ASSERT_NE(label, nullptr) << c.name;
        TextLayoutOptions options;
        options.fontSize = c.fontSize;
        options.dimensions = c.dimensions;
        options.hAlignment = c.hAlignment;
        // The cases do not set the vertical alignment, so it is taken from the label to give the
        // reference the same options.
        options.vAlignment = label->getVerticalAlignment();
        // The reference is laid out directly from the case's own values, so a layout wrongly taken
        // over from another label would differ from it.
        EXPECT_TRUE(sameLayout(label->getTextLayout(), TextLayout::create(c.text, *c.chain, options))) << c.name;
        EXPECT_EQ(label->getContentSize(), label->getTextLayout().size) << c.name;
    }
    AutoreleasePool::getInstance().drain();
}

// One headless GL context for the rendering tests; frames show design units 1:1.
class LabelRenderTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the host and its settings carry over from test to test; a test
    // that changes the design size has to set it back.
    static void SetUpTestSuite()
    {
        std::string error;
        context = HeadlessGLContext::create(kFrameWidth, kFrameHeight, &error);
        ASSERT_NE(context, nullptr) << error;
        FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
        host = new GLRenderHost(context.get());
        host->setDesignSize(Size(kFrameWidth, kFrameHeight));
        std::filesystem::create_directories(PLINKORA_TEST_OUTPUT_DIR);
    }

    // Everything made in the context goes before the context does.
    static void TearDownTestSuite()
    {
        delete host;
        host = nullptr;
        GlyphAtlasTextures::getInstance().purge();
        GLProgramState::purgeSharedStates();
        GLProgramCache::destroyInstance();
        Renderer::destroyInstance();
        context.reset();
    }

    // Runs after each test, so labels stay alive while their frame is checked and are released
    // while the GL context still exists.
    void TearDown() override { AutoreleasePool::getInstance().drain(); }

    // Renders the nodes and keeps the frame as <name>.png for a person to look at.
    static Image* render(const std::string& name, std::initializer_list<Node*> nodes)
    {
        // The steps depend on each other: beginFrame supplies the renderer that the visits draw
        // into, and the capture follows endFrame so that it sees the finished frame.
        Renderer* renderer = host->beginFrame();
        for (Node* node : nodes) {
            node->visit(renderer, AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
        }
        host->endFrame();
        Image* frame = host->captureFrame();
        frame->saveToFile(std::string(PLINKORA_TEST_OUTPUT_DIR) + "/" + name + ".png");
        return frame;
    }

    // Image rows count from the top, labels from the bottom: in a frame 200 high, yFromBottom 0 is
    // row 199. Red is in the highest byte and alpha in the lowest, so 0xFF8000FF becomes (255,
    // 128, 0, 255).
    static Color4B pixel(const Image* frame, int x, int yFromBottom)
    {
        const std::uint32_t rgba = frame->getPixel(x, frame->getHeight() - 1 - yFromBottom);
        return Color4B(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                       static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
    }

    static Label* labelAt(const std::string& text, float size, float x, float y)
    {
        Label* label = Label::createWithSystemFont(text, "", size);
        // With this anchor the position is the corner of the text box, so at a scale of 1 the same
        // x and y serve as the origin for expectGlyphPixels.
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(x, y);
        return label;
    }

    // Compares the frame with the label's text drawn on the CPU (at `scale` frame pixels
    // per design unit): full coverage must show `ink`, no coverage the black background.
    // The origin is in frame pixels. Returns the full-coverage pixels.
    static int expectGlyphPixels(const Image* frame, const Label* label, int originX, int originY, const Color4B& ink,
                                 float scale = 1.0f)
    {
        // Works on a copy, so the label keeps its layout. At scale 2 a pen at (5, 8) moves to (10,
        // 16) and a font size of 24 becomes 48, so the reference is rasterised at the larger size
        // instead of being stretched.
        TextLayout layout = label->getTextLayout();
        layout.size = layout.size * scale;
        for (PositionedGlyph& glyph : layout.glyphs) {
            glyph.pen *= scale;
        }
        const TextImage reference = TextImage::render(layout, label->getFontSize() * scale);
        EXPECT_LE(originX + reference.width, frame->getWidth());
        EXPECT_LE(originY + reference.height, frame->getHeight());
        int inked = 0;
        int mismatches = 0;
        for (int y = 0; y < reference.height; ++y) {
            for (int x = 0; x < reference.width; ++x) {
                const std::uint8_t coverage = reference.at(x, y);
                // Partly covered edge pixels are skipped, as their colour depends on blending;
                // only the two extremes have a plain expected colour.
                if (coverage != 0 && coverage != 255) {
                    continue;
                }
                const Color4B expected = coverage == 255 ? ink : Color4B(0, 0, 0, 255);
                // Reference rows run downwards and pixel() counts upwards: with a height of 40 and
                // an origin of 10, row 0 lies at 10 + 40 - 1 = 49.
                const Color4B actual = pixel(frame, originX + x, originY + reference.height - 1 - y);
                inked += coverage == 255 ? 1 : 0;
                // A difference of up to 8 per channel leaves room for rounding; alpha is not
                // compared.
                const bool same = std::abs(actual.r - expected.r) <= 8 && std::abs(actual.g - expected.g) <= 8 &&
                    std::abs(actual.b - expected.b) <= 8;
                // Each mismatch is counted, but only the first five are printed, so a misplaced
                // text does not flood the output.
                if (!same && ++mismatches <= 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " of the text: (" << int(actual.r) << ","
                                  << int(actual.g) << "," << int(actual.b) << ")";
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
        // Callers require a minimum count, because a reference without ink would match a black
        // frame and prove nothing.
        return inked;
    }

    static std::unique_ptr<HeadlessGLContext> context;
    static GLRenderHost* host;
};

std::unique_ptr<HeadlessGLContext> LabelRenderTest::context;
GLRenderHost* LabelRenderTest::host = nullptr;

TEST_F(LabelRenderTest, GlyphsOfEveryScriptLandWhereTheLayoutPutsThem)
{
    // Together the labels mix Latin, Vietnamese, Cyrillic, Chinese, Japanese, Korean, Thai,
    // Devanagari and Arabic, so combining marks, joined letters and right-to-left text are covered
    // too.
    Label* latin = labelAt("Hg Việt Pусский", 40, 10, 130);
    latin->setTextColor(Color4B(255, 0, 0, 255));
    Label* cjk = labelAt("日本語 简体 繁體 한국어", 28, 10, 75);
    Label* others = labelAt("ไทย हिन्दी العربية", 28, 10, 10);
    Image* frame = render("label_scripts", {latin, cjk, others});
    EXPECT_GT(expectGlyphPixels(frame, latin, 10, 130, Color4B(255, 0, 0, 255)), 300);
    EXPECT_GT(expectGlyphPixels(frame, cjk, 10, 75, Color4B(255, 255, 255, 255)), 300);
    EXPECT_GT(expectGlyphPixels(frame, others, 10, 10, Color4B(255, 255, 255, 255)), 300);
}

TEST_F(LabelRenderTest, TintOpacityAndShadowReachThePixels)
{
    Label* tinted = labelAt("HHH", 48, 10, 120);
    tinted->setColor(Color3B(0, 255, 0));
    tinted->setOpacity(128);
    Label* hidden = labelAt("HHH", 48, 200, 120);
    hidden->setOpacity(0);
    Label* shadowed = labelAt("HHH", 48, 10, 20);
    shadowed->setTextColor(Color4B(0, 0, 255, 255));
    shadowed->enableShadow(Color4B::WHITE, Size(3.0f, -3.0f), 0);
    Image* frame = render("label_effects", {tinted, hidden, shadowed});

    // White text tinted green at opacity 128 over black gives 255 * 128 / 255 = 128 in the green
    // channel and 0 in the others.
    EXPECT_GT(expectGlyphPixels(frame, tinted, 10, 120, Color4B(0, 128, 0, 255)), 300);
    const TextImage reference = TextImage::render(hidden->getTextLayout(), hidden->getFontSize());
    // Here the whole text box must be black, including the edge pixels that expectGlyphPixels
    // skips.
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            ASSERT_EQ(pixel(frame, 200 + x, 120 + y), Color4B(0, 0, 0, 255));
        }
    }
    // Shadow pixels: covered once moved by (3, -3), not covered by the text itself.
    const TextImage text = TextImage::render(shadowed->getTextLayout(), shadowed->getFontSize());
    int shadowPixels = 0;
    // Rows run downwards, so the offset (3, -3) moves text pixel (x - 3, y) to (x, y + 3): pixel
    // (0, 0) casts its shadow at (3, 3). The loop bounds keep both positions inside the image.
    for (int y = 0; y + 3 < text.height; ++y) {
        for (int x = 3; x < text.width; ++x) {
            if (text.at(x - 3, y) == 255 && text.at(x, y + 3) == 0 && text.at(x, y) == 0) {
                ++shadowPixels;
                const Color4B actual = pixel(frame, 10 + x, 20 + text.height - 1 - (y + 3));
                // Red and blue together identify the white shadow: the text is pure blue and the
                // background is black.
                EXPECT_GT(actual.r, 240);
                EXPECT_GT(actual.b, 240);
            }
        }
    }
    // Without this the test would pass even if the loop had found no shadow pixel to check.
    EXPECT_GT(shadowPixels, 20);
}

TEST_F(LabelRenderTest, ChangesAfterAFrameShowInTheNext)
{
    Label* label = labelAt("HHH", 40, 10, 60);
    Node* parent = Node::create();
    parent->setCascadeColorEnabled(true);
    parent->addChild(label);
    // Drawing once before the change gives the label a chance to keep state from that frame; stale
    // text or colour would then show in the next one.
    render("label_before_change", {parent});

    label->setString("Hello 世界");
    label->setTextColor(Color4B(255, 255, 0, 255));
    Image* frame = render("label_after_change", {parent});
    EXPECT_GT(expectGlyphPixels(frame, label, 10, 60, Color4B(255, 255, 0, 255)), 300);

    parent->setColor(Color3B(255, 0, 255)); // cascades: yellow x magenta = red
    frame = render("label_after_tint", {parent});
    EXPECT_GT(expectGlyphPixels(frame, label, 10, 60, Color4B(255, 0, 0, 255)), 300);
}

// A view whose frame is twice the design window (square: no bands at the sides).
class DoubleScaleView : public GLView {
public:
    // A frame 400 pixels wide over a design 200 units wide gives a scale of 2.
    DoubleScaleView()
    {
        setFrameSize(kFrameWidth, kFrameWidth);
        setDesignResolutionSize(kFrameWidth / 2.0f, kFrameWidth / 2.0f, ResolutionPolicy::FIXED_WIDTH);
    }
};

TEST_F(LabelRenderTest, GlyphsAreRasterisedAtTheFramePixelScale)
{
    auto* view = new DoubleScaleView();
    ASSERT_FLOAT_EQ(view->getScaleX(), 2.0f);
    Director::getInstance()->setOpenGLView(view);
    // The director holds the view from here on, so the reference that came from new is given up.
    view->release();
    // Matches the host to the view: the frame stays 400 x 200 for a design of 200 x 100, so one
    // design unit covers two pixels.
    host->setDesignSize(Size(kFrameWidth / 2.0f, kFrameHeight / 2.0f));

    Label* label = labelAt("Sharp 文字", 24, 10, 30);
    Image* frame = render("label_double_scale", {label});
    // The label's position (10, 30) in design units becomes the pixel origin (20, 60), and its
    // glyphs must look as if drawn at size 48.
    EXPECT_GT(expectGlyphPixels(frame, label, 20, 60, Color4B::WHITE, 2.0f), 300);

    // The host and the director outlive this test, so both are reset for the ones that follow.
    host->setDesignSize(Size(kFrameWidth, kFrameHeight));
    Director::destroyInstance();
}

TEST_F(LabelRenderTest, LabelsShareOneDrawCall)
{
    std::vector<Node*> labels;
    Node* root = Node::create();
    for (int i = 0; i < 20; ++i) {
        // Places the labels in four columns 90 apart and five rows 35 apart: label 7 lands at x 10
        // + 3 * 90 = 280 and y 10 + 1 * 35 = 45.
        Label* label = labelAt("Label " + std::to_string(i), 20, static_cast<float>(10 + (i % 4) * 90),
                               static_cast<float>(10 + (i / 4) * 35));
        root->addChild(label);
    }
    render("label_batch", {root});
    // Draws can be merged only while they use the same texture and state, so anything kept
    // separately per label would raise this count.
    EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), 1u);
}

} // namespace
} // namespace platform

/*
 * Times text work at three depths: laying out strings, changing the string of a label, and drawing
 * a screen of labels through a headless GL context. The layout benchmarks share one timed loop and
 * differ only in the text and line width they hand to it. The drawing benchmark sets up its own
 * context, host and node tree, and takes them down so that the context goes last.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileUtils.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Label.h"
#include "platform/text/TextLayout.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace platform;

// The language popup: every language named in its own script.
const char* const kLanguageNames[] = {"English",
                                      "日本語",
                                      "简体中文",
                                      "繁體中文",
                                      "한국어",
                                      "Español",
                                      "Français",
                                      "Deutsch",
                                      "Bahasa Indonesia",
                                      "Svenska",
                                      "Pусский",
                                      "Italiano",
                                      "Nederlands",
                                      "Tiếng Việt",
                                      "Suomi",
                                      "Türkçe",
                                      "Português (Brasil)",
                                      "Bahasa Melayu",
                                      "ไทย",
                                      "हिन्दी",
                                      "العربية"};

void layOut(benchmark::State& state, const std::string& text, float maxLineWidth)
{
    // The font chain is looked up once outside the loop, so the timing covers layout with a chain
    // already at hand, not the lookup.
    const FontChain* chain = FontLibrary::getInstance().getSystemFontChain("");
    TextLayoutOptions options;
    options.fontSize = 28.0f;
    options.maxLineWidth = maxLineWidth;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextLayout::create(text, *chain, options));
    }
}

void BM_LayoutButtonTitle(benchmark::State& state)
{
    layOut(state, "Tap to start", 0.0f);
}
BENCHMARK(BM_LayoutButtonTitle);

void BM_LayoutEveryLanguageName(benchmark::State& state)
{
    std::string all;
    for (const char* name : kLanguageNames) {
        // The separating space keeps neighbouring names apart while still putting all the scripts
        // into one string, so a single layout has to deal with every one of them.
        all += std::string(name) + " ";
    }
    layOut(state, all, 0.0f);
}
BENCHMARK(BM_LayoutEveryLanguageName);

void BM_LayoutWrappedParagraph(benchmark::State& state)
{
    // Latin and Japanese text are mixed on purpose of the measurement: one has spaces between
    // words and the other has none, and both must fit the width of 600.
    layOut(state,
           "Draw a line with your finger. When you let go it falls, and every stage is cleared when the blue "
           "ball and the pink ball touch each other. ステージをクリアするとコインがもらえます。",
           600.0f);
}
BENCHMARK(BM_LayoutWrappedParagraph);

// A counter label changing every frame.
void BM_LabelSetString(benchmark::State& state)
{
    Label* label = Label::createWithSystemFont("0", "", 30);
    // The label has no parent, so this reference is what keeps it alive until the release after
    // the loop.
    label->retain();
    int value = 0;
    for (auto _ : state) {
        // Consecutive values differ, even at the wrap from 999 to 0, so no iteration sets the
        // string the label already holds. The text is one to three digits long.
        label->setString(std::to_string(value++ % 1000));
    }
    label->release();
    AutoreleasePool::getInstance().drain();
}
BENCHMARK(BM_LabelSetString);

// A headless 1136x640 frame of the 21 language labels plus the time to draw them.
void BM_RenderLanguageLabels(benchmark::State& state)
{
    std::string error;
    std::unique_ptr<HeadlessGLContext> context = HeadlessGLContext::create(1136, 640, &error);
    // Without a context the benchmark reports the creation error and returns before its loop, so
    // no time is recorded.
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
    {
        // The inner block ends the host's life before the renderer is destroyed below, while the
        // context, declared outside the block, still exists.
        GLRenderHost host(context.get());
        host.setDesignSize(Size(1136, 640));
        Node* root = Node::create();
        root->retain();
        int index = 0;
        for (const char* name : kLanguageNames) {
            Label* label = Label::createWithSystemFont(name, "", 28);
            // Three columns 400 apart and rows 80 apart, going down: index 0 lands at (150, 600),
            // and index 20, the last, at (950, 120).
            label->setPosition(static_cast<float>(150 + (index % 3) * 400), static_cast<float>(600 - (index / 3) * 80));
            root->addChild(label);
            ++index;
        }
        for (auto _ : state) {
            Renderer* renderer = host.beginFrame();
            // The root is visited directly, without a scene or director, and the dirty flag is
            // passed on each frame although nothing moves between frames.
            root->visit(renderer, AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
            host.endFrame();
            host.present();
        }
        state.counters["draw_calls"] = static_cast<double>(Renderer::getInstance()->getDrawnBatches());
        root->release();
        AutoreleasePool::getInstance().drain();
    }
    Renderer::destroyInstance();
}
BENCHMARK(BM_RenderLanguageLabels)->Unit(benchmark::kMillisecond);

} // namespace

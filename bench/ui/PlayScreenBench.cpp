// A play-scene-like screen: 200 sprites from one atlas, 20 labels and 10 widgets,
// drawn through the director's whole frame. Fails when it takes more than 25 draw calls.
#include "core/localize/LabelUtils.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"
#include "platform/text/Label.h"
#include "ui/Card.h"
#include "ui/effect/RippleEffect.h"
#include "ui/effect/StarEffect.h"
#include "ui/table/PKScrollView.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

using namespace platform;

namespace {

constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;
// Exactly 25 still passes, since only a greater count is reported as an error.
constexpr std::size_t DRAW_CALL_BUDGET = 25;

class HeadlessView : public GLView {};

// The host keeps a raw pointer to the context, so it is declared after it: members are destroyed
// in reverse order and the host goes first.
struct Screen {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<GLRenderHost> host;
};

// Built on the first call and kept until the process ends, so repeated runs share one GL context,
// atlas and font.
Screen& screen()
{
    static Screen instance;
    // The context doubles as the mark that set-up is done; later calls skip the whole block.
    if (!instance.context) {
        instance.context = HeadlessGLContext::create(WIDTH, HEIGHT);
        if (!instance.context) {
            std::abort();
        }
        instance.host = std::make_unique<GLRenderHost>(instance.context.get());
        FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
        if (!SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(PLINKORA_RES_DIR) +
                                                                      "/texture/ui.plist")) {
            std::abort();
        }
        // The labels of buildPlayScreen name no language, so the font and the default language
        // must be registered before it runs.
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           std::string(PLINKORA_RES_DIR) + "/fonts/DejaVuSans.ttf");
        zf::core::LabelUtils::registerDefaultLanguage(zf::core::Language::ENGLISH);
    }
    return instance;
}

// Places and angles are worked out from loop indexes, not random numbers, so each run lays out the
// same nodes. The z-orders 1 to 4 put labels, cards, scroll views and effects in separate layers.
Scene* buildPlayScreen()
{
    Scene* scene = Scene::create();
    const std::array<const char*, 5> frames = {"effect_star.png", "ui_check_icon_s.png", "home_lock_icon_s.png",
                                               "ui_rect.png", "effect_ray.png"};
    for (int i = 0; i < 200; ++i) {
        // The five frames take turns, 40 sprites each: sprite 7 gets frames[2], the lock icon.
        Sprite* sprite = Sprite::createWithSpriteFrameName(frames[static_cast<std::size_t>(i) % frames.size()]);
        // The remainders scatter the sprites but keep their positions within 20..1119 by 20..619,
        // inside the 1136 by 640 screen. Sprite 21 lands at (33, 29), as 1113 % 1100 is 13 and 609
        // % 600 is 9.
        sprite->setPosition(Vec2(static_cast<float>(20 + (i * 53) % 1100), static_cast<float>(20 + (i * 29) % 600)));
        sprite->setRotation(static_cast<float>(i * 7 % 360));
        scene->addChild(sprite);
    }
    for (int i = 0; i < 20; ++i) {
        Label* label = zf::core::LabelUtils::createLabel("Stage " + std::to_string(i + 1), 28, Color3B(80, 80, 80));
        // Five labels a row, each row 40 lower: i = 7 is column 2 of row 1, at (500, 520).
        label->setPosition(Vec2(static_cast<float>(60 + (i % 5) * 220), static_cast<float>(560 - (i / 5) * 40)));
        scene->addChild(label, 1);
    }

    // Ten widgets: four cards, two scroll views with their bars, two ripples revealing a
    // picture, two bursts of stars; the effects last longer than any run.
    for (int i = 0; i < 4; ++i) {
        Card* card = Card::create(Size(284, 160));
        card->setPosition(Vec2(static_cast<float>(170 + i * 270), 200));
        scene->addChild(card, 2);
    }
    for (int i = 0; i < 2; ++i) {
        PKScrollView* view = PKScrollView::create(Size(200, 300));
        // The content is three times as tall as the view and its rows lie at 60 to 760, so they
        // cannot all be in sight at once.
        view->setContentSize(Size(200, 900));
        for (int row = 0; row < 6; ++row) {
            Sprite* item = Sprite::createWithSpriteFrameName("ui_rect.png");
            item->setPosition(Vec2(100, static_cast<float>(60 + row * 140)));
            view->getContainer()->addChild(item);
        }
        view->setPosition(Vec2(static_cast<float>(100 + i * 700), 300));
        scene->addChild(view, 3);
    }
    for (int i = 0; i < 2; ++i) {
        RippleEffect* ripple = RippleEffect::create();
        Sprite* picture = Sprite::createWithSpriteFrameName("ui_rect.png");
        picture->setScale(3);
        picture->setPosition(Vec2(static_cast<float>(400 + i * 300), 450));
        // The picture is handed to the ripple and not to the scene, so it is drawn as part of the
        // effect.
        ripple->addNode(picture);
        scene->addChild(ripple, 4);
        ripple->start(Color3B(255, 120, 180), picture->getPosition(), 1000.0f, nullptr);
        StarEffect* stars = StarEffect::create(1000.0f, 30, Size(200, 120));
        stars->setPosition(Vec2(static_cast<float>(500 + i * 300), 450));
        scene->addChild(stars, 4);
        stars->start(nullptr);
    }
    return scene;
}

// The benchmark library may call this several times, so each call builds its own director, view
// and scene and takes them down at the end.
void BM_PlayScreenFrame(benchmark::State& state)
{
    screen();
    Director::destroyInstance();
    Director* director = Director::getInstance();
    auto* view = new HeadlessView();
    view->setFrameSize(WIDTH, HEIGHT);
    view->setDesignResolutionSize(WIDTH, HEIGHT, ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
    // Gives up the reference that came from new; from here the view is left to the director.
    view->release();
    director->setRenderHost(screen().host.get());
    director->runWithScene(buildPlayScreen());
    // One frame before the loop keeps the work of a first frame out of the figures.
    director->runFrame(1.0f / 60.0f);

    Renderer* renderer = Renderer::getInstance();
    for (auto _ : state) {
        director->runFrame(1.0f / 60.0f);
        // Waits until GL has carried out the frame's commands; without it the time could cover
        // little more than queuing them.
        glFinish();
    }
    const std::size_t drawCalls = renderer->getDrawnBatches();
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    if (drawCalls > DRAW_CALL_BUDGET) {
        state.SkipWithError(("draw calls over budget: " + std::to_string(drawCalls)).c_str());
    }
    // The host belongs to screen() and serves the next run too, so it is detached before the
    // director goes.
    director->setRenderHost(nullptr);
    Director::destroyInstance();
    // Releases what still waits in the pool, so that this run's nodes do not linger into the next.
    AutoreleasePool::getInstance().drain();
}

} // namespace

// Real time also counts the waiting in glFinish, which may use no CPU on this thread.
BENCHMARK(BM_PlayScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

#include "platform/base/AutoreleasePool.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/LayerColor.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"
#include "platform/transition/TransitionCrossFade.h"
#include "platform/transition/TransitionFlip.h"
#include "platform/transition/TransitionMoveIn.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace platform;

namespace {

constexpr float FRAME_DT = 1.0f / 60.0f;
// Long enough that no measured frame finishes the transition.
constexpr float ENDLESS = 1.0e6f;
constexpr int NODES_PER_SCENE = 5000;

using Factory = std::function<TransitionScene*(Scene* incoming)>;

// A scene of a coloured layer and a flat crowd of nodes.
Scene* crowdedScene(const Color4B& color, int nodes)
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(color));
    for (int i = 0; i < nodes; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 1136), static_cast<float>(i % 640));
        scene->addChild(node);
    }
    return scene;
}

// Frames of the director while the transition plays (or, without a factory, while the
// first scene runs), through the render host or without one.
void playTransition(benchmark::State& state, const Factory& create, RenderHost* host, int nodes)
{
    Director* director = Director::getInstance();
    director->setRenderHost(host);
    director->runWithScene(crowdedScene(Color4B(255, 0, 0, 255), nodes));
    director->runFrame(FRAME_DT);
    if (create) {
        director->replaceScene(create(crowdedScene(Color4B(0, 0, 255, 255), nodes)));
        director->runFrame(FRAME_DT);
    }
    for (auto _ : state) {
        director->runFrame(FRAME_DT);
    }
    director->setRenderHost(nullptr);
    Director::destroyInstance();
    AutoreleasePool::getInstance().drain();
}

TransitionScene* moveIn(Scene* incoming)
{
    return TransitionMoveIn::create(ENDLESS, incoming, TransitionEdge::LEFT);
}

TransitionScene* crossFade(Scene* incoming)
{
    return TransitionCrossFade::create(ENDLESS, incoming);
}

TransitionScene* flip(Scene* incoming)
{
    return TransitionFlip::create(ENDLESS, incoming, TransitionFlip::Axis::VERTICAL,
                                  TransitionScene::Orientation::RIGHT_OVER, false);
}

GLRenderHost* glHost()
{
    static std::unique_ptr<HeadlessGLContext> context = [] {
        FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
        return HeadlessGLContext::create(1136, 640);
    }();
    if (!context) {
        std::abort();
    }
    static GLRenderHost host(context.get());
    return &host;
}

void BM_MoveInFrameWithoutGL(benchmark::State& state)
{
    playTransition(state, moveIn, nullptr, NODES_PER_SCENE);
}
BENCHMARK(BM_MoveInFrameWithoutGL)->Unit(benchmark::kMicrosecond);

void BM_CrossFadeFrameWithoutGL(benchmark::State& state)
{
    playTransition(state, crossFade, nullptr, NODES_PER_SCENE);
}
BENCHMARK(BM_CrossFadeFrameWithoutGL)->Unit(benchmark::kMicrosecond);

// The same frame with no transition running, for comparison.
void BM_PlainFrameHeadlessGL(benchmark::State& state)
{
    playTransition(state, nullptr, glHost(), NODES_PER_SCENE);
}
BENCHMARK(BM_PlainFrameHeadlessGL)->Unit(benchmark::kMicrosecond);

// Both scenes drawn into render textures and blended, at the design size.
void BM_CrossFadeFrameHeadlessGL(benchmark::State& state)
{
    playTransition(state, crossFade, glHost(), NODES_PER_SCENE);
}
BENCHMARK(BM_CrossFadeFrameHeadlessGL)->Unit(benchmark::kMicrosecond);

// One scene drawn into a render texture and shown on a 16 x 12 perspective grid.
void BM_FlipFrameHeadlessGL(benchmark::State& state)
{
    playTransition(state, flip, glHost(), NODES_PER_SCENE);
}
BENCHMARK(BM_FlipFrameHeadlessGL)->Unit(benchmark::kMicrosecond);

} // namespace

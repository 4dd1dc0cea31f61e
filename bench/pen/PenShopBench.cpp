// The pen shop with every one of the 71 categories in its showcase: opening it (the
// thumbnail sheets of the cells shown loaded, the table built, the first layout), the
// worst frame of its opening, and one step of its carousel (the scale rule on the front
// cell and its neighbours and a menu rebuild).
#include "bench/support/HeadlessBenchWindow.h"
#include "bench/support/ThreadClock.h"

#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "app/popup/CardPopupAction.h"
#include "app/popup/PopupManager.h"
#include "core/localize/LabelUtils.h"
#include "pen/PenFactory.h"
#include "pen/shop/PenSelectPopup.h"
#include "pen/shop/PenSelector.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"
#include "platform/ui/TableView.h"
#include "player/data/UserDataManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int ALL_CATEGORIES = 71;
constexpr double OPEN_GOAL_MS = 30.0;
constexpr double SCROLL_GOAL_MS = 0.1;
constexpr double FRAME_GOAL_MS = 16.0;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;
// The card's swing in, and two frames after it.
const int OPENING_FRAMES = static_cast<int>(CardPopupAction::OPEN_SECONDS / FRAME_SECONDS) + 2;

// A running scene in a headless window with the shared sheets, the catalogue and a
// player for whom every category is available; every other one is owned.
class ShopWorld {
public:
    ShopWorld() : _window("pen")
    {
        platform::FileUtils::getInstance()->setResourceRoot(PLINKORA_RESOURCE_ROOT);
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           std::string(PLINKORA_RESOURCE_ROOT) + "/res/fonts/NotoSans-Regular.ttf");

        platform::Director* director = platform::Director::getInstance();
        for (sprite::Type sheet : {sprite::COMMON, sprite::UI, sprite::POPUP}) {
            SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
        }
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
        UserDataManager* user = UserDataManager::getInstance();
        user->restoreUserData();
        for (int category = 1; category <= ALL_CATEGORIES; ++category) {
            user->setAvailable(category);
            if (category % 2 == 1) {
                user->ownCategory(category);
            }
        }
        user->addCoin(1000);
        director->runWithScene(platform::Scene::create());
        director->runFrame(0.0f);
    }

    // Opens a shop on the running scene; its entering step lays it out at once.
    static PenSelectPopup* openShop()
    {
        PenSelectPopup* shop = PenSelectPopup::create(nullptr);
        if (shop != nullptr) {
            PopupManager::getInstance()->open(shop, nullptr);
        }
        return shop;
    }

    static void closeShop(PenSelectPopup* shop)
    {
        PopupManager::getInstance()->closeAll();
        shop->removeFromParent();
        platform::AutoreleasePool::getInstance().drain();
    }

private:
    HeadlessBenchWindow _window;
};

ShopWorld& world()
{
    static ShopWorld instance;
    return instance;
}

void BM_OpenShopWithEveryCategory(benchmark::State& state)
{
    world();
    std::size_t shown = 0;
    for (auto _ : state) {
        PenSelectPopup* shop = ShopWorld::openShop();
        if (shop == nullptr) {
            state.SkipWithError("the shop could not be made");
            return;
        }
        shown = shop->getSelector()->getCategories().size();
        state.PauseTiming();
        ShopWorld::closeShop(shop);
        state.ResumeTiming();
    }
    if (shown != ALL_CATEGORIES) {
        state.SkipWithError(("the showcase held " + std::to_string(shown) + " categories").c_str());
        return;
    }
    state.counters["goal_ms"] = OPEN_GOAL_MS;
}
BENCHMARK(BM_OpenShopWithEveryCategory)->Unit(benchmark::kMillisecond);

// The opening as a player sees it: the frame in which the shop is made and opened, then
// the frames of its card swinging in, each drawn. The figure is the worst frame's CPU.
void BM_ShopOpeningWorstFrame(benchmark::State& state)
{
    world();
    platform::Director* director = platform::Director::getInstance();
    double worstSeconds = 0.0;
    int frames = 0;
    for (auto _ : state) {
        double start = threadSeconds();
        PenSelectPopup* shop = ShopWorld::openShop();
        if (shop == nullptr) {
            state.SkipWithError("the shop could not be made");
            return;
        }
        for (int frame = 0; frame < OPENING_FRAMES; ++frame) {
            director->runFrame(FRAME_SECONDS);
            const double end = threadSeconds();
            worstSeconds = std::max(worstSeconds, end - start);
            start = end;
            ++frames;
        }
        state.PauseTiming();
        ShopWorld::closeShop(shop);
        director->runFrame(FRAME_SECONDS);
        state.ResumeTiming();
    }
    if (frames == 0) {
        state.SkipWithError("no frame was drawn");
        return;
    }
    state.counters["worst_frame_ms"] = worstSeconds * 1e3;
    state.counters["goal_ms"] = FRAME_GOAL_MS;
}
BENCHMARK(BM_ShopOpeningWorstFrame)->Unit(benchmark::kMillisecond);

// The carousel moves one cell back and forth, so every step changes the front category,
// one owned and one to buy.
void BM_CarouselScrollStep(benchmark::State& state)
{
    world();
    PenSelectPopup* shop = ShopWorld::openShop();
    if (shop == nullptr) {
        state.SkipWithError("the shop could not be made");
        return;
    }
    platform::TableView* table = shop->getSelector()->getTableView();
    const float first = table->getContentOffset().x - 160.0f * 10.0f;
    table->setContentOffset(platform::Vec2(first, 0.0f));
    int changes = 0;
    int step = 0;
    for (auto _ : state) {
        ++step;
        const int before = shop->getSelector()->getFocusedCategory();
        table->setContentOffset(platform::Vec2(first - 160.0f * static_cast<float>(step % 2), 0.0f));
        changes += shop->getSelector()->getFocusedCategory() != before ? 1 : 0;
    }
    ShopWorld::closeShop(shop);
    if (changes == 0) {
        state.SkipWithError("the front category never changed");
        return;
    }
    state.counters["goal_ms"] = SCROLL_GOAL_MS;
}
BENCHMARK(BM_CarouselScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace

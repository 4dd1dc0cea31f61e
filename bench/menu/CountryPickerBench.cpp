// The country picker: building its 249 boards (a flag and a name each), opening it and
// drawing its first frame.
#include "bench/support/HeadlessBenchWindow.h"

#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "app/popup/PopupManager.h"
#include "core/localize/LabelUtils.h"
#include "menu/profile/CountrySelectPopup.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The count is checked once, after the loop, against the last iteration's picker; a mismatch turns
// the run into an error, so a time is not reported for a partly filled picker.
constexpr std::size_t COUNTRIES = 249;
// Reported as a counter beside the measured time; the run does not fail when it takes longer.
constexpr double FIRST_FRAME_GOAL_MS = 100.0;

// A running scene in a headless window with the popup, flag and shared sheets.
class PickerWorld {
public:
    PickerWorld() : _window("menu")
    {
        platform::FileUtils::getInstance()->setResourceRoot(PLINKORA_RESOURCE_ROOT);
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           std::string(PLINKORA_RESOURCE_ROOT) + "/res/fonts/NotoSans-Regular.ttf");
        for (sprite::Type sheet : {sprite::COMMON, sprite::UI, sprite::POPUP, sprite::COUNTRIES}) {
            SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
        }
        platform::Director::getInstance()->runWithScene(platform::Scene::create());
        // A first frame with a zero step is spent here, so the scene's own start does not count in
        // the first timed opening.
        platform::Director::getInstance()->runFrame(0.0f);
    }

private:
    // As a member it is built before the constructor's body, so the window stands before the
    // sheets load and the scene runs.
    HeadlessBenchWindow _window;
};

void BM_OpenCountryPickerToItsFirstFrame(benchmark::State& state)
{
    // Static, so the setup happens once, before the timed loop, even when the library calls this
    // function again to settle its iteration count.
    static PickerWorld world;
    std::size_t boards = 0;
    for (auto _ : state) {
        CountrySelectPopup* picker = CountrySelectPopup::create("JP", nullptr);
        if (picker == nullptr) {
            state.SkipWithError("the picker could not be made");
            return;
        }
        PopupManager::getInstance()->open(picker, nullptr);
        platform::Director::getInstance()->runFrame(1.0f / 60.0f);
        // Read while the picker is still open, before the untimed teardown below lets go of it.
        boards = picker->getBoards().size();
        state.PauseTiming();
        PopupManager::getInstance()->closeAll();
        picker->removeFromParent();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    if (boards != COUNTRIES) {
        state.SkipWithError(("the picker held " + std::to_string(boards) + " boards").c_str());
        return;
    }
    state.counters["goal_ms"] = FIRST_FRAME_GOAL_MS;
}
BENCHMARK(BM_OpenCountryPickerToItsFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

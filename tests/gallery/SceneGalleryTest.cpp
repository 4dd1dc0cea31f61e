// Every scene of the game, and each screen of the hub, run by the director, pictured and
// pressed by touch.
#include "app/common/UserDefaultUtil.h"
#include "app/title/SplashScene.h"
#include "app/title/SplashSceneData.h"
#include "app/title/TitleScene.h"
#include "app/title/TitleSceneData.h"
#include "craft/editor/CraftTemplateSelectScene.h"
#include "craft/editor/CraftTemplateSelectSceneData.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/play/CraftGameResultScene.h"
#include "craft/play/CraftGameResultSceneData.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/scene/FestivalGameResultScene.h"
#include "festival/scene/FestivalGameResultSceneData.h"
#include "festival/scene/FestivalGameScene.h"
#include "festival/scene/FestivalGameSceneData.h"
#include "game/area/LevelManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "game/scene/result/GameResultScene.h"
#include "game/scene/result/GameResultSceneData.h"
#include "game/scene/result/ResultEventData.h"
#include "game/system/Level.h"
#include "select/HomeMenuLayer.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "tests/gallery/DerivedClasses.h"
#include "tests/gallery/GalleryFixture.h"
#include "tools/game_service/FestivalRoutes.h"

#include <rapidjson/document.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// One shown state of a scene class: the class, the state's name, how it is made, how long it
// runs before it is looked at and the button, if any, pressed once it runs.
struct Scenery {
    // The coverage test compares this text with the names from derivedClasses(), so it has to be
    // the exact class name. Several entries may share it.
    std::string className;
    std::string state;
    // Called only when showEach() reaches the entry, so its side effects, such as announcing a
    // festival, happen in list order and with the fixture set up.
    std::function<PlinkoraScene*()> make;
    // Counted from after the first two frames and settle(), not from the moment the scene is made.
    float seconds;
    // Null by default, so an entry without a button can leave it out. It is given the scene that
    // make returned.
    std::function<platform::MenuItem*(PlinkoraScene*)> press = nullptr;

    // "GameResultScene" with "cleared" gives "GameResultScene_cleared"; an empty state gives the
    // class name alone. The result labels both the failure trace and the inspected picture, so two
    // entries of one class need different states.
    std::string name() const { return state.empty() ? className : className + "_" + state; }
};

// The two raw literals join into one JSON array of three objects: the split falls after a comma,
// so neither half parses alone.
const char* const USER_STAGE = R"([{"type":12,"position":[300,500]},{"type":13,"position":[830,500]},)"
                               R"({"type":0,"position":[568,200],"size":[700,40],"rotation":0}])";

// Makes a new StageData on each call from the same fixed values, so the editor, the craft game and
// its result all show the same stage.
StageData* userStage()
{
    const player::Information builder("B", "Builder", "JP", 12, 340, 56);
    return StageData::create(stage::remote::Information("42", stage::remote::PUBLISHED, 120, false, false, 3600, 30, 90,
                                                        USER_STAGE, builder),
                             0);
}

// The festival announced now, with its first two stages open.
FestivalPackData* currentFestival()
{
    rapidjson::Document document;
    document.Parse(game_service::FestivalRoutes::pack({"1", "2"}).c_str());
    FestivalPackData* pack = FestivalPackData::create(document);
    // The hub's data has no place for a pack, so the festival table can get it only through the
    // manager. The manager keeps it after the scene is gone, until the next call here or
    // TearDown().
    FestivalManager::getInstance()->setCurrentPackData(pack);
    return pack;
}

// Only the story stage list passes an index; the other hub entries leave it at its default.
PlinkoraScene* hub(Folder::Type folder, LevelSelect::Mode mode, const stage::Index& index = stage::Index())
{
    return LevelSelectScene::create(LevelSelectSceneData::create(folder, mode, index));
}

const std::vector<Scenery>& startSceneries()
{
    // Holds functions, not scenes. Building the list therefore makes no scene, and the coverage
    // test can read it without the fixture.
    static const std::vector<Scenery> sceneries = {
        {"SplashScene", "", [] { return SplashScene::create(SplashSceneData::create()); }, 0.5f},
        {"TitleScene", "", [] { return TitleScene::create(TitleSceneData::create()); }, 3.0f},
    };
    return sceneries;
}

const std::vector<Scenery>& hubSceneries()
{
    // The entries share one test and its records, so what one of them changes is still there for
    // those after it.
    static const std::vector<Scenery> sceneries = {
        {"LevelSelectScene", "folders", [] { return hub(Folder::BASIC, LevelSelect::FOLDER_SELECT); }, 1.5f},
        {"LevelSelectScene", "areas", [] { return hub(Folder::BASIC, LevelSelect::AREA_SELECT); }, 1.5f},
        {"LevelSelectScene", "story_stages",
         [] { return hub(Folder::BASIC, LevelSelect::STAGE_SELECT, stage::Index(0, 0)); }, 1.5f},
        {"LevelSelectScene", "pickup", [] { return hub(Folder::PICKUP, LevelSelect::AREA_SELECT); }, 1.5f},
        {"LevelSelectScene", "hot", [] { return hub(Folder::HOT, LevelSelect::AREA_SELECT); }, 1.5f},
        {"LevelSelectScene", "my_stages", [] { return hub(Folder::MYSTAGE, LevelSelect::STAGE_SELECT); }, 1.5f},
        {"LevelSelectScene", "favourites", [] { return hub(Folder::FAVORITE, LevelSelect::STAGE_SELECT); }, 1.5f},
        {"LevelSelectScene", "festival",
         [] {
             // Called for its effect on the manager; the returned pack is not needed here.
             currentFestival();
             return hub(Folder::BASIC, LevelSelect::FESTIVAL_TABLE);
         },
         1.5f},
        // Last, as it leaves the tutorial: the tutorial's hub takes no touch on its menu.
        {"LevelSelectScene", "share",
         [] {
             // Recorded before the hub is made, so that the new scene already starts outside the
             // tutorial.
             LevelManager::getInstance()->setLevelCleared(stage::Information(0, 0));
             return hub(Folder::BASIC, LevelSelect::AREA_SELECT);
         },
         1.5f,
         [](PlinkoraScene* shown) {
             // The static_cast relies on make above returning a LevelSelectScene. The dynamic_cast
             // gives null if no child has the tag or the child is not a menu item.
             return dynamic_cast<platform::MenuItem*>(
                 static_cast<LevelSelectScene*>(shown)->getHomeMenu()->getChildByTag(HomeMenuLayer::SHARE));
         }},
    };
    return sceneries;
}

const std::vector<Scenery>& playSceneries()
{
    static const std::vector<Scenery> sceneries = {
        {"GameScene", "",
         [] {
             // Area and stage count from 0, so {0, 4} is the fifth stage of the first area.
             return GameScene::create(GameSceneData::create(StageData::create({0, 4}), 0));
         },
         1.0f},
        {"GameResultScene", "cleared",
         [] {
             // The outcome is passed twice, to the scene data and to the event data; keep the two
             // flags equal when changing an entry.
             return GameResultScene::create(GameResultSceneData::create(Level::create(), GraphPaper::STANDARD,
                                                                        StageData::create({0, 4}), true,
                                                                        ResultEventData::create(true, 0)));
         },
         3.0f},
        {"GameResultScene", "failed",
         [] {
             return GameResultScene::create(GameResultSceneData::create(Level::create(), GraphPaper::STANDARD,
                                                                        StageData::create({0, 4}), false,
                                                                        ResultEventData::create(false, 2)));
         },
         3.0f},
        {"FestivalGameScene", "",
         [] {
             // The pack goes to the scene data as well as to the manager, so both refer to the
             // same object. "1" is one of the two ids currentFestival() asks for.
             FestivalPackData* pack = currentFestival();
             return FestivalGameScene::create(FestivalGameSceneData::create(pack, pack->getStageData("1"), false));
         },
         1.0f},
        {"FestivalGameResultScene", "",
         [] {
             // Announces a festival of its own instead of reusing the one above, so this entry
             // does not depend on the order of the list.
             FestivalPackData* pack = currentFestival();
             return FestivalGameResultScene::create(
                 FestivalGameResultSceneData::create(Level::create(), GraphPaper::STANDARD, pack,
                                                     pack->getStageData("1"), festival::stage::FIRST_CLEAR, nullptr));
         },
         3.0f},
    };
    return sceneries;
}

const std::vector<Scenery>& craftSceneries()
{
    static const std::vector<Scenery> sceneries = {
        {"CraftTemplateSelectScene", "",
         [] { return CraftTemplateSelectScene::create(CraftTemplateSelectSceneData::create()); }, 1.0f},
        {"EditorScene", "", [] { return EditorScene::create(EditorSceneData::create(userStage())); }, 1.0f},
        {"CraftGameScene", "",
         [] {
             return CraftGameScene::create(
                 CraftGameSceneData::create(userStage(), Folder::PICKUP, craft::source::STAGE_SELECT, false));
         },
         1.0f},
        {"CraftGameResultScene", "",
         [] {
             return CraftGameResultScene::create(CraftGameResultSceneData::create(Level::create(), GraphPaper::STANDARD,
                                                                                  true, userStage(), Folder::PICKUP,
                                                                                  craft::source::STAGE_SELECT));
         },
         3.0f},
    };
    return sceneries;
}

class SceneGalleryTest : public gallery_test::GalleryFixture {
protected:
    void SetUp() override
    {
        GalleryFixture::SetUp();
        store.seedSamples();
        // Stored before a scene is made, so each one finds the craft tutorial already marked as
        // finished.
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
    }
    void TearDown() override
    {
        // The manager is a singleton, so a pack set by currentFestival() would otherwise reach the
        // next test. It goes before the base fixture is taken down, the reverse of the order in
        // SetUp().
        FestivalManager::destroyInstance();
        GalleryFixture::TearDown();
    }

    // Each scene run in place of the last, looked at once its answers came and its opening ran;
    // a popup it opened is looked at instead, as it takes the touches.
    void showEach(const std::vector<Scenery>& sceneries)
    {
        for (const Scenery& scenery : sceneries) {
            SCOPED_TRACE(scenery.name());
            PlinkoraScene* shown = scenery.make();
            // A failed ASSERT returns from showEach(), so the remaining sceneries of the list are
            // not shown.
            ASSERT_NE(shown, nullptr);
            director->replaceScene(shown);
            // Keeps the fixture's pointer on the running scene; otherwise it would still point at
            // the one just replaced.
            scene = shown;
            runFrames(2);
            settle();
            runFor(scenery.seconds);
            // An empty std::function tests as false, so entries without a press go straight to the
            // inspection.
            if (scenery.press) {
                platform::MenuItem* button = scenery.press(shown);
                press(button);
                // Gives whatever the press opens time to appear before the popups are read below.
                runFor(0.8f);
            }
            const auto& open = popups()->getOpenPopups();
            // The last popup in the list is taken when several are open. The cast gives both
            // branches of the conditional a common pointer type.
            inspect(scenery.name(), open.empty() ? static_cast<platform::Node*>(shown) : open.back());
        }
    }
};

// One test for each list, so an assertion that stops one list leaves the others to run.
TEST_F(SceneGalleryTest, StartScenes)
{
    showEach(startSceneries());
}

TEST_F(SceneGalleryTest, HubScreens)
{
    showEach(hubSceneries());
}

TEST_F(SceneGalleryTest, PlayAndResultScenes)
{
    showEach(playSceneries());
}

TEST_F(SceneGalleryTest, CraftScenes)
{
    showEach(craftSceneries());
}

// A scene class the sources gain must join the gallery; the bases are shown through theirs.
TEST(SceneGalleryCoverageTest, EverySceneClassIsShown)
{
    std::set<std::string> shown;
    // A new list has to be added here as well as shown by a test, or its classes are reported as
    // missing.
    for (const auto* sceneries : {&startSceneries(), &hubSceneries(), &playSceneries(), &craftSceneries()}) {
        for (const Scenery& scenery : *sceneries) {
            shown.insert(scenery.className);
        }
    }
    const std::set<std::string> bases = {"AbstractGameScene", "AbstractGameResultScene"};
    // The check runs one way: a listed class that derivedClasses() does not return goes unnoticed.
    for (const std::string& scene : gallery_test::derivedClasses("PlinkoraScene")) {
        if (bases.count(scene) == 0) {
            // EXPECT rather than ASSERT, so one run names every missing class.
            EXPECT_EQ(shown.count(scene), 1u) << scene << " is not in the gallery";
        }
    }
}

} // namespace
